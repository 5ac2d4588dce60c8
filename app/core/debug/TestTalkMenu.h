// A developer's menu that plays any group of lines of the talk table. Debug builds lead here.
#pragma once

#include "app/core/debug/TestMenu.h"

namespace pellora {

class QoSprite;
class TalkNode;

class TestTalkMenu : public TestMenu {
public:
    static void show() { make<TestTalkMenu>(getAllTalkKey())->showInDialog(); }
    /// "FirstInGame:01" and so on, read afresh from the table.
    static std::vector<std::string> getAllTalkKey();
    explicit TestTalkMenu(const std::vector<std::string>& keys);

private:
    void onMenuItemClick(const std::string& key);

    RefPtr<QoSprite> spotlit_;
    RefPtr<TalkNode> talk_;
};

}
