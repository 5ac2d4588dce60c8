// The kinds of shader sprite: seven blends with a mask picture, a recolouring, two blurs and a mosaic.
// Make one with `make<Kind>()` and give it a picture like any sprite.
#pragma once

#include "ZuFramework/toolkit/QoSpriteShader.h"

namespace pellora {

// Takes the mask's hue.
class QoSpriteShaderHue : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

// Takes the mask's saturation.
class QoSpriteShaderSaturation : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

// Takes the mask's luminosity.
class QoSpriteShaderLuminosity : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

// Takes the mask's hue and saturation.
class QoSpriteShaderColor : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

// Lightens by the mask.
class QoSpriteShaderScreen : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

// Darkens by the mask.
class QoSpriteShaderMultiply : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

// Darkens the dark channels and lightens the light ones by the mask.
class QoSpriteShaderOverlay : public QoSpriteShader {
protected:
    std::string getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};

// Takes the hue of one colour, and is scaled by its saturation and luminosity.
class QoSpriteShaderColorHSL : public QoSpriteShader {
public:
    void setSaturationScale(float scale) { saturationScale_ = scale; }
    void setLuminosityScale(float scale) { luminosityScale_ = scale; }
    void setMaskColor(Color color) { maskColor_ = {color.r / 255.f, color.g / 255.f, color.b / 255.f}; }

protected:
    std::string getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    float saturationScale_ = 1;
    float luminosityScale_ = 1;
    ProgramState::Vec3 maskColor_{};
};

// A new picture resets the radius and the sample count.
class QoSpriteShaderBlur : public QoSpriteShader {
public:
    static Program* getShader();

    // In pixels; ignored unless above 0.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return radius_; }
    // Ignored unless above 1.
    void setBlurSampleNum(float count);
    float getBlurSampleNum() const { return sampleCount_; }

protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    static constexpr float kDefaultRadius = 5;
    static constexpr float kDefaultSampleCount = 3;

    float radius_ = kDefaultRadius;
    float sampleCount_ = kDefaultSampleCount;
};

// The blur fixed at its defaults.
class QoSpriteShaderBlurQuick : public QoSpriteShader {
public:
    static Program* getShader();

protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;
};

// Ignores the node's colour and opacity. A new picture resets the size.
class QoSpriteShaderMosaic : public QoSpriteShader {
public:
    static Program* getShader();

    // The side of a tile in screen pixels; ignored unless above 0.
    void setMosaic(float size);
    float getMosaic() const { return size_; }

protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override { size_ = kDefaultSize; }
    void onDrawBindParameters(ProgramState& state) override;

private:
    static constexpr float kDefaultSize = 12;

    float size_ = kDefaultSize;
};

}
