#pragma once
// The game's palette: the six candy colours in piece-type order, and the named materials the
// board and the interface share so every sprite is lit and outlined the same way.

#include <array>
#include <string_view>

#include "tools/art/colour.h"

namespace sweetfall::art {

// A lit surface: `light` where the light falls, `base` for the body, `dark` in the shade and
// `outline` for the rim line.
struct Material {
  Rgb light;
  Rgb base;
  Rgb dark;
  Rgb outline;
};

// Candy colours, numbered as the piece types 0..5 that they colour.
enum class CandyColour { Red = 0, Yellow = 1, Blue = 2, Green = 3, Purple = 4, Orange = 5 };

inline constexpr std::array<CandyColour, 6> kCandyColours = {
    CandyColour::Red,   CandyColour::Yellow, CandyColour::Blue,
    CandyColour::Green, CandyColour::Purple, CandyColour::Orange};

// "red", "yellow", ...: the colour's part of a sprite name.
std::string_view ColourName(CandyColour colour);
const Material& CandyMaterial(CandyColour colour);

namespace materials {
extern const Material kChocolate;
extern const Material kCherry;
extern const Material kGold;
extern const Material kSilver;
extern const Material kWood;
extern const Material kCream;
extern const Material kIce;
extern const Material kJam;
extern const Material kButtonGreen;
extern const Material kButtonBlue;
extern const Material kButtonRed;
extern const Material kButtonOrange;
extern const Material kPanel;
extern const Material kFrame;
extern const Material kHudBar;  // the purple of the top bars
extern const Material kHeart;
}  // namespace materials

namespace colours {
inline constexpr Rgb kWhite = Hex(0xFFFFFF);
inline constexpr Rgb kInk = Hex(0x3A1E46);     // dark outlines of interface glyphs
inline constexpr Rgb kShadow = Hex(0x1A0A28);  // drop shadows
inline constexpr Rgb kFloorLight = Hex(0xE4EAFB);
inline constexpr Rgb kFloorDark = Hex(0xC7D2F2);
}  // namespace colours

}  // namespace sweetfall::art
