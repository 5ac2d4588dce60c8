// The fixture of the services' tests: no table loaded, no key press remembered, and a controller on the sound seam.
#pragma once

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/SoundSeam.h"
#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/Wave.h"

namespace pellora {

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        // These singletons and static fields outlive a test, so they are cleared before each one.
        // Otherwise a table or a key time from the last test would leak in.
        ConfigLanguageSetting::release();
        SoundTemplate::Release();
        TalkTemplate::Release();
        MessageTemplate::Release();
        ZuToolbar::setBackKeyEnabled(true);
        ZuToolbar::s_keyBackClickedTime = ZuToolbar::s_keyMenuClickedTime = 0;
        SoundSeam::connect(&sound_);
    }
    // Runs before sound_ is destroyed, so the seam is not left pointing at a dead controller.
    ~ServicesTest() override { SoundSeam::connect(nullptr); }

    void writeTable(const std::string& name, const std::string& rows) {
        // Rows go in as raw XML, so the caller escapes them. An empty string gives a table without
        // rows.
        assets_.write("configXml/" + name + ".xml", "<XML_TABLE>" + rows + "</XML_TABLE>");
    }

    /// Gives each key a sound of one second.
    void writeSounds(const std::vector<std::string>& keys) {
        assets_.write("one.wav", makeWave(1));
        std::string rows;
        for (const std::string& key : keys) rows += "<R Key='" + key + "' Name='one.wav'/>";
        writeTable("SoundTemplate", rows);
    }

    QoSprite* makeSquare(int side, Vec2 position) {
        // The side is in the name, so squares of different sizes get files of their own.
        QoSprite* square = QoSprite::create(writePicture("square" + std::to_string(side) + ".png", side, side));
        square->setPosition(position);
        return square;
    }

    RecordingBridge bridge_;
    ZuAudioControllerT<SoundTemplate> sound_;
};

}
