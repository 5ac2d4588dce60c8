// Particle files for tests, with every key that the content builder writes.
#pragma once

#include <map>
#include <string>

namespace pellora {

/// A particle file whose keys hold the format's defaults, but for those in `elements`: each maps a key to the
/// element that it holds, such as "<integer>5</integer>", and an empty element leaves the key out.
inline std::string particleList(const std::string& picture, const std::map<std::string, std::string>& elements = {}) {
    std::map<std::string, std::string> keys = {
        {"burst", "<integer>0</integer>"},
        {"rate", "<real>0</real>"},
        {"duration", "<real>0</real>"},
        {"life", "<real>1</real>"},
        {"x", "<real>0</real>"},
        {"y", "<real>0</real>"},
        {"radius", "<real>0</real>"},
        {"speed", "<real>0</real>"},
        {"gravityX", "<real>0</real>"},
        {"gravityY", "<real>0</real>"},
        {"drag", "<real>0</real>"},
        {"endScale", "<real>1</real>"},
        {"rotation", "<real>0</real>"},
        {"spin", "<real>0</real>"},
        {"colors", "<array/>"},
        {"opacity", "<real>1</real>"},
        {"fadeIn", "<real>0</real>"},
        {"fadeOut", "<real>0.3</real>"},
        {"additive", "<false/>"},
        {"angle", "<array><real>0</real><real>360</real></array>"},
        {"picture", "<string>" + picture + "</string>"},
    };
    for (const auto& [key, element] : elements) keys[key] = element;
    std::string list = "<plist><dict>";
    for (const auto& [key, element] : keys) {
        if (!element.empty()) list.append("<key>").append(key).append("</key>").append(element);
    }
    return list + "</dict></plist>";
}

}
