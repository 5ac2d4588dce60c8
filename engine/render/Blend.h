// How a drawn colour is combined with what the target already holds. Colours are premultiplied by alpha,
// and the factors act on alpha too.
#pragma once

namespace pellora {

/// The values are OpenGL's, which is also how layout and particle files write them.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
/// Removes the target where the picture is opaque.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Keeps the target only where the picture is opaque.
inline constexpr BlendFunc kBlendMask{BlendFactor::Zero, BlendFactor::SrcAlpha};

enum class BlendEquation { Add, Subtract, ReverseSubtract };

}  // namespace pellora
