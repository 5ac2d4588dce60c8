// A developer's menu that starts any scene or module, with a record prepared to suit it. Debug builds lead here.
#pragma once

#include "app/core/GameNumber.h"
#include "app/core/debug/TestMenu.h"

namespace pellora {

class TestGameMenu : public TestMenu {
public:
    static void show() { make<TestGameMenu>()->showInDialog(); }
    TestGameMenu();

private:
    static void onMenuItemClick(GameNumber entry);
};

}
