/*
 * Shares one program among all sprites of a shader name, while each sprite has a ProgramState of
 * its own for its uniforms. A new texture brings a new state and then the onInitShaderEnded hook;
 * every draw binds the uniforms just before the base class draws.
 */
#include "ZuFramework/toolkit/QoSpriteShader.h"

#include <map>

namespace pellora {
namespace {

// Has to match the sampler's name in the shader sources.
constexpr char kMaskUniform[] = "u_mask";

std::map<std::string, RefPtr<Program>>& programs() {
    static std::map<std::string, RefPtr<Program>> cache;
    return cache;
}

}

Program* QoSpriteShader::addShader(const std::string& name, const std::string& fragSource) {
    // Looking first avoids building a program that the cache would drop.
    Program* known = getShader(name);
    return known ? known : addShader(name, make<Program>(fragSource));
}

Program* QoSpriteShader::addShader(const std::string& name, Program* program) {
    // try_emplace leaves an existing entry alone, so a later program under the same name is
    // ignored and the first returned.
    return programs().try_emplace(name, program).first->second.get();
}

Program* QoSpriteShader::getShader(const std::string& name) {
    const auto found = programs().find(name);
    return found == programs().end() ? nullptr : found->second.get();
}

bool QoSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!QoSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    setProgramState(make<ProgramState>(addShader(getShaderName(), getShaderFrag())));
    onInitShaderEnded();
    return true;
}

void QoSpriteShader::draw(Renderer& renderer, const Affine& toWorld) {
    onDraw();
    QoSpriteBlendEquation::draw(renderer, toWorld);
}

void QoSpriteShader::onDraw() {
    ProgramState* state = getProgramState();
    if (!state || !getTexture()) return;
    // A location of -1 means that the program has no mask.
    if (state->getProgram()->getUniformLocation(kMaskUniform) != -1) {
        state->setUniform(kMaskUniform, RefPtr<Texture>(mask_ ? mask_.get() : getTexture()));
    }
    onDrawBindParameters(*state);
}

Program* QoSpriteShaderGray::getShader() {
    return QoSpriteShader::addShader("gray", Program::getGray());
}

}
