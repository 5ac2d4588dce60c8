/*
 * Lists every group of talk lines it finds and plays the one that is clicked. The keys are
 * gathered before the menu is built, because their number decides the grid's height. Each key
 * holds a type name and a group number, and a click splits it again to call the talk node.
 */
#include "app/core/debug/TestTalkMenu.h"

#include <cmath>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/TalkNode.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

using enum TalkNode::TalkType;

// These names serve twice, as prefixes of the table's keys and to find the type again on a click,
// so they must match the table.
constexpr std::pair<const char*, TalkNode::TalkType> kTalkTypes[] = {{"FirstInGame", FirstInGame},
                                                                     {"FirstFollowMenu", FirstFollowMenu},
                                                                     {"FirstFinishingGame", FirstFinishingGame},
                                                                     {"FirstInDeco", FirstInDeco},
                                                                     {"Upgrade", Upgrade},
                                                                     {"EveryDay", EveryDay},
                                                                     {"OpenGame", OpenGame},
                                                                     {"FirstFinishingDeco", FirstFinishingDeco}};

constexpr float kSpotlitOffset = 200;
constexpr float kCountFontSize = 20;

}

std::vector<std::string> TestTalkMenu::getAllTalkKey() {
    TalkTemplate::Release();
    std::vector<std::string> keys;
    for (const auto& [name, type] : kTalkTypes) {
        // Counts up from 01 and stops at the first empty group, so with 01, 02 and 04 in the
        // table, 04 is not listed.
        for (int group = 1; !TalkTemplate::Lis(format("%s:%02d", name, group)).empty(); ++group) {
            keys.push_back(format("%s:%02d", name, group));
        }
    }
    return keys;
}

TestTalkMenu::TestTalkMenu(const std::vector<std::string>& keys)
    : TestMenu("Test Talk Menu", kRowHeight * std::ceil(static_cast<float>(keys.size()) / kColumns)),
      spotlit_(QoSprite::create("button/uiButton014.png")),
      talk_(TalkNode::create()) {
    // The gift of hearts counts up a child "num" of its target.
    auto* count = make<Label>("1", "fonts/system.ttf", kCountFontSize);
    count->setName("num");
    spotlit_->addChild(count, 0, 1);
    spotlit_->setPosition({getContentSize().width / 2 + kSpotlitOffset, getCell(0).y});
    addChild(spotlit_, -1);

    int index = 0;
    // The key is captured by value, since the list may be a temporary that is gone by the time of
    // the click.
    for (const std::string& key : keys) addItem(key, getCell(index++), [this, key] { onMenuItemClick(key); });
    // By now `index` equals the number of keys, which is the count that addBackItem expects.
    addBackItem(index);
    addChild(talk_, 1);
}

void TestTalkMenu::onMenuItemClick(const std::string& key) {
    const std::vector<std::string> parts = QoUtils::split(key, ":");
    for (const auto& [name, type] : kTalkTypes) {
        // For "FirstInGame:02" the front part picks the type and the back part becomes group 2;
        // std::stoi accepts the leading zero.
        if (parts.front() == name) talk_->show(type, spotlit_, {}, std::stoi(parts.back()));
    }
}

}
