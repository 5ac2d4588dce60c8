// What a layout or a skeleton needs loaded before it can be built without a stall. The preload scans fill it in.
#pragma once

#include <map>
#include <set>
#include <string>

namespace pellora {

struct PreloadJsonResourceInfo {
    std::set<std::string> pictures;
    /// The atlas file of each skeleton file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedLayouts;
};

}
