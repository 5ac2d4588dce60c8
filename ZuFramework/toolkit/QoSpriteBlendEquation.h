// A sprite that can subtract itself, and its children, from what lies behind it.
#pragma once

#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora {

class QoSpriteBlendEquation : public QoSprite {
public:
    // Never null: a sprite whose file cannot be loaded shows nothing.
    static QoSpriteBlendEquation* create(const std::string& file);

    QoSpriteBlendEquation* setBlendGlFuncAdd() { return setEquation(BlendEquation::Add); }
    QoSpriteBlendEquation* setBlendGlFuncSubtract() { return setEquation(BlendEquation::Subtract); }
    QoSpriteBlendEquation* setBlendGlFuncReverseSutract() { return setEquation(BlendEquation::ReverseSubtract); }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    virtual void onBeforeVisitScissor();
    virtual void onAfterVisitScissor();

private:
    QoSpriteBlendEquation* setEquation(BlendEquation equation);

    BlendEquation equation_ = BlendEquation::Add;
};

}
