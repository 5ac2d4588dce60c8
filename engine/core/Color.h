// Colours of eight bits a channel. A node keeps its colour and its opacity apart.
#pragma once

#include <cstdint>

namespace pellora {

inline constexpr std::uint8_t kOpaque = 255;

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color operator*(Color tint) const {
        return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
    }
    bool operator==(const Color&) const = default;
};

/// A pixel, or a vertex's colour.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Rgba premultiplied(Color color, std::uint8_t opacity) {
        return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity), opacity};
    }
    /// Each channel from 0 to 1.
    static constexpr Rgba fromFractions(float r, float g, float b, float a) {
        const auto channel = [](float x) {
            return static_cast<std::uint8_t>(x <= 0 ? 0 : x >= 1 ? 255 : x * 255 + 0.5f);
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }
    constexpr Color rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};

}
