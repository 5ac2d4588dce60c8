// Where the monkey finds itself, as far as the screen tells.
#pragma once

#include <string>

#include "app/core/GameNumber.h"

namespace pellora {

class GameRun;

/// What the screen is busy with, or what lies over it.
enum class Moment { Play, Loading, Fade, Outro, Talk, Question, Result, Dialog, Menu, BuildMode, RecipePage };

/// The module that is being played, else the scene; None between two scenes.
GameNumber lookAtStage();
Moment lookAtMoment();
const char* describe(Moment moment);

/// Whoever asks for pictures is looking into a run, and gets its diary too.
void note(const GameRun& run, const std::string& what);

}
