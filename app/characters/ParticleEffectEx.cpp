/*
 * Builds a particle effect from a file and, once that has loaded, plays the sound keyed by the
 * file's bare name.
 */
#include "app/characters/ParticleEffectEx.h"

#include "app/core/Common.h"

namespace pellora {

ParticleEffectEx* ParticleEffectEx::create(const std::string& file) {
    auto* effect = make<ParticleEffectEx>();
    if (effect->initWithFile(file)) playSoundEffect(file);
    return effect;
}

void ParticleEffectEx::playSoundEffect(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    // A path without a folder, such as "heat.plist", makes no sound: the name is cut from between
    // a slash and a later dot.
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) return;

    const std::string key = "Effect:" + file.substr(slash + 1, dot - slash - 1);
    if (hasSoundKey(key)) Common::sound.play(key);
}

}
