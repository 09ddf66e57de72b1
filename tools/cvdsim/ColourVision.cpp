/*
 * Recolours a single sRGB pixel: each channel is decoded to linear light, the three are mixed by
 * the matrix of the chosen deficiency, and the result is encoded back to bytes. The matrices hold
 * only for linear values, so neither conversion can be left out. Nothing is kept between calls.
 */
#include "tools/cvdsim/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace cvdsim {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Published simulation matrices for complete protanopia, deuteranopia and tritanopia
// (Machado, Oliveira and Fernandes, 2009), acting on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286f, 1.052583f, -0.204868f},
                                 {0.114503f, 0.786281f, 0.099216f},
                                 {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia = {{{0.367322f, 0.860646f, -0.227968f},
                                   {0.280085f, 0.672501f, 0.047413f},
                                   {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia = {{{1.255528f, -0.076749f, -0.178779f},
                                 {-0.078411f, 0.930809f, 0.147602f},
                                 {0.004733f, 0.691367f, 0.303900f}}};

float ToLinear(uint8_t v) {
    float c = v / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

uint8_t FromLinear(float c) {
    // Mixing can leave the 0 to 1 range: pure green under protanopia gives a red of about 1.053,
    // and pure red a blue of about -0.004. Unclamped, such values would not fit the byte returned.
    c = std::clamp(c, 0.0f, 1.0f);
    float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255.0f));
}

const Matrix& MatrixOf(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia:
            return kProtanopia;
        case Deficiency::Deuteranopia:
            return kDeuteranopia;
        case Deficiency::Tritanopia:
            break;
    }
    return kTritanopia;
}

}  // namespace

std::string_view Name(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia:
            return "protanopia";
        case Deficiency::Deuteranopia:
            return "deuteranopia";
        case Deficiency::Tritanopia:
            break;
    }
    return "tritanopia";
}

Rgb8 Simulate(Deficiency d, Rgb8 colour) {
    const Matrix& m = MatrixOf(d);
    const float in[3] = {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    float out[3];
    // Each row of the matrices adds up to about 1, so white and greys come out unchanged.
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {FromLinear(out[0]), FromLinear(out[1]), FromLinear(out[2])};
}

}  // namespace cvdsim
