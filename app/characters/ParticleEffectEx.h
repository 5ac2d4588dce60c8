// A particle effect that sounds as it is made: "particles/heat.plist" plays "Effect:heat", if the sound table has it.
#pragma once

#include "engine/scene/ParticleSystem.h"

namespace pellora {

class ParticleEffectEx : public ParticleSystem {
public:
    /// An effect of nothing, and no sound, when the file cannot be read.
    static ParticleEffectEx* create(const std::string& file);
    static void playSoundEffect(const std::string& file);
};

}
