/*
 * Holds the colour values behind the palette and turns a CandyColour into its name or its
 * material. Both lookups use the enumerator's number as an index, so the two tables and the enum
 * must keep one order. The named materials are separate constants that drawing code uses directly.
 */
#include "tools/art/palette.h"

namespace sweetfall::art {

namespace {

// Rows follow CandyColour and each row runs light, base, dark, outline. Green is 3, so it takes
// the fourth row, with base 0x46C83A.
constexpr std::array<Material, 6> kCandy = {{
    {Hex(0xFF9A9A), Hex(0xEE2F3C), Hex(0xA3101F), Hex(0x5E0612)},  // red
    {Hex(0xFFF3A0), Hex(0xFFC81C), Hex(0xD88A00), Hex(0x7A4A00)},  // yellow
    {Hex(0xA8DAFF), Hex(0x2E8BFF), Hex(0x1349B8), Hex(0x0A2A6E)},  // blue
    {Hex(0xC4F79A), Hex(0x46C83A), Hex(0x1B8A2C), Hex(0x0B4E18)},  // green
    {Hex(0xE6B4FF), Hex(0xA54BE6), Hex(0x6A1FA8), Hex(0x3C0C66)},  // purple
    {Hex(0xFFD59A), Hex(0xFF8A1C), Hex(0xCC5600), Hex(0x6E2C00)},  // orange
}};

constexpr std::array<std::string_view, 6> kNames = {"red",   "yellow", "blue",
                                                    "green", "purple", "orange"};

}  // namespace

// The index is unchecked, so `colour` must be one of the six enumerators. The view points at a
// string literal and stays valid.
std::string_view ColourName(CandyColour colour) { return kNames[static_cast<int>(colour)]; }

// Returns a reference into the static table, so callers may keep it.
const Material& CandyMaterial(CandyColour colour) { return kCandy[static_cast<int>(colour)]; }

namespace materials {
// A namespace-level const is private to its source file by default; the extern declarations in the
// header are what let other files link to these. A new material needs both.
const Material kCherry{Hex(0xFF8A9A), Hex(0xD8102E), Hex(0x8A0418), Hex(0x4A0210)};
const Material kChocolate{Hex(0x9A5A3A), Hex(0x5E301C), Hex(0x32160A), Hex(0x1E0C04)};
const Material kGold{Hex(0xFFF2A8), Hex(0xFFC733), Hex(0xD98E0B), Hex(0x7A4A06)};
const Material kSilver{Hex(0xFFFFFF), Hex(0xC9D3E0), Hex(0x8593A8), Hex(0x3E4A5C)};
const Material kWood{Hex(0xF2C690), Hex(0xC98A4E), Hex(0x8A5428), Hex(0x4A2A10)};
const Material kCream{Hex(0xFFFFFF), Hex(0xFFF1E0), Hex(0xE8C9B0), Hex(0x9A6E58)};
const Material kIce{Hex(0xFFFFFF), Hex(0xC8F0FF), Hex(0x7CC4EE), Hex(0x3A86B8)};
const Material kJam{Hex(0xFF9AC8), Hex(0xE8307C), Hex(0xA80F52), Hex(0x5E0630)};
const Material kButtonGreen{Hex(0xB8F57A), Hex(0x52C234), Hex(0x2A8A1C), Hex(0x14500C)};
const Material kButtonBlue{Hex(0x9AD8FF), Hex(0x3A9CF0), Hex(0x1A5EB8), Hex(0x0C306E)};
const Material kButtonRed{Hex(0xFFA0A0), Hex(0xF04A4A), Hex(0xB01C28), Hex(0x600A14)};
const Material kButtonOrange{Hex(0xFFDA8A), Hex(0xFFA42A), Hex(0xD06A08), Hex(0x703604)};
const Material kPanel{Hex(0xFFF8F0), Hex(0xFCE9D8), Hex(0xEBC9B0), Hex(0x8A4E62)};
const Material kFrame{Hex(0xF7B8E0), Hex(0xD9649E), Hex(0x9A2E68), Hex(0x561238)};
const Material kHudBar{Hex(0xE29AE8), Hex(0xA050C8), Hex(0x6A2A92), Hex(0x3A1256)};
const Material kHeart{Hex(0xFF9CB4), Hex(0xFF3D6A), Hex(0xC0103C), Hex(0x64061E)};
}  // namespace materials

}  // namespace sweetfall::art
