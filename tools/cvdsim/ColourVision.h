#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace cvdsim {

// How a picture looks to a person with one of the common colour-vision deficiencies
// (full dichromacy), applied in linear light.
enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Deficiency, 3> kDeficiencies = {Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                            Deficiency::Tritanopia};

std::string_view Name(Deficiency d);

struct Rgb8 {
    uint8_t r, g, b;
};

// One sRGB pixel as seen with the deficiency.
Rgb8 Simulate(Deficiency d, Rgb8 colour);

}  // namespace cvdsim
