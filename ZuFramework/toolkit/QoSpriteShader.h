// The base of the sprites that draw with a fragment shader of their own, the cache of those shaders, and the gray
// sprite, whose program the mix-in's graying uses. The other kinds are in QoSpriteShaderKinds.h.
#pragma once

#include "ZuFramework/toolkit/QoSpriteBlendEquation.h"
#include "engine/render/Program.h"

namespace pellora {

class QoSpriteShader : public QoSpriteBlendEquation {
public:
    // One program a name, for the life of the process: the first that is added under it.
    static Program* addShader(const std::string& name, const std::string& fragSource);
    static Program* addShader(const std::string& name, Program* program);
    // Null when nothing has been added under the name.
    static Program* getShader(const std::string& name);

    // The second picture of the masked kinds. Without one, the sprite's own picture stands in.
    void setMaskTexture(Texture* texture) { mask_ = texture; }

    using QoSpriteBlendEquation::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    virtual std::string getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    // For a kind that sets itself up once made; those here need nothing.
    virtual void onInit() {}
    // Runs after every new picture.
    virtual void onInitShaderEnded() {}
    virtual void onDrawBindParameters(ProgramState&) {}

private:
    void onDraw();

    RefPtr<Texture> mask_;
};

class QoSpriteShaderGray : public QoSprite {
public:
    static Program* getShader();
    // Grays the sprite and its children.
    virtual void onInit() { setGrayEnabled(true, true); }
};

}
