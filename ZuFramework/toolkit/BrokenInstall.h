// The end of a game that cannot go on, since a file that it needs is missing or broken: the engine decides it where it
// finds a name missing, and the layers above wherever they find a file missing.
#pragma once

#include "engine/core/BrokenInstall.h"
