// Hooks that a step keeps in the shape of the scenes' own, though nothing calls them: the keyboard and the end of the
// game do nothing, and the step counter is kept but not read.
#pragma once

namespace pellora {

class EmptyStepHooks {
protected:
    void initKeyBoard() {}
    void onFinishedGame() {}
    void setGameStep(int step) { gameStep_ = step; }

private:
    int gameStep_ = 0;
};

}
