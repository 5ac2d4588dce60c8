// The hooks that the fridge steps share with the scenes' family and that nothing in them calls: the keyboard and
// the end of the game do nothing, and the step counter is kept but not read.
#pragma once

namespace pellora {

class FridgeStepHooks {
protected:
    void initKeyBoard() {}
    void onFinishedGame() {}
    void setGameStep(int step) { gameStep_ = step; }

private:
    int gameStep_ = 0;
};

}
