// Writes small layout files among a test's assets.
#pragma once

#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "tests/support/BuiltLayout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {

class LayoutFixture : public EngineTest {
protected:
    LayoutFixture() {
        writePicture("base/none.png", 1, 1, kClearPixel);
        writePicture("red.png", 40, 20, kRedPixel);
        writePicture("blue.png", 10, 10, kBluePixel);
    }
    ~LayoutFixture() override {
        scene().removeAllChildren();
        Object::deleteUnheld();
        QoSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    }

    /// `children` are the root's node objects; `rest` are further items of the content, each after a comma. Each node
    /// is completed with the keys that the builder writes for every node of its kind (see `asBuilt`).
    std::string writeLayout(const std::string& file, const std::string& children, const std::string& rest = {}) const {
        return writeLayoutAsGiven(file, asBuilt(children), rest);
    }
    /// The same without completing the nodes, for a layout that lacks a key.
    std::string writeLayoutAsGiven(const std::string& file, const std::string& children,
                                   const std::string& rest = {}) const {
        assets_.write(file, R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Name": "root",
                               "Size": {"X": 800, "Y": 600}, "Position": {"X": 0, "Y": 0},
                               "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}, "Children": [)" +
                                children + "]}" + rest + "}}}");
        return file;
    }
    QoLayerJson* show(const std::string& children, const std::string& rest = {}) {
        return add(QoLayerJson::create(writeLayout("screen.json", children, rest)));
    }

    /// "cub.json" with the animation "wave", and the bitmap font "digits.fnt" with a 1 that is 10 wide.
    void writeSkeletonAndFont() const {
        writePicture("page.png", 8, 8);
        assets_.write("cub.atlas", "\npage.png\nbody\n  size: 8, 8\n");
        assets_.write("cub.json", R"({"bones": [{"name": "root"}], "animations": [{"name": "wave", "duration": 1}]})");
        writePicture("digits.png", 10, 10);
        assets_.write("digits.fnt",
                      "common lineHeight=10\npage file=\"digits.png\"\nchars count=1\n"
                      "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n");
    }

    std::vector<std::string> getMissing() const {
        std::vector<std::string> missing;
        for (const LogLine& line : log_) {
            if (line.level != LogLevel::Debug) missing.push_back(line.tag + ' ' + line.text);
        }
        return missing;
    }
};

}
