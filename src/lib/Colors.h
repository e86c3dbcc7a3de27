// Colours: an RGB value with red in the lowest byte, green in the next and blue
// in the third, or, with the high bit set, the index of a system colour in the
// low byte, which follows the user's colour scheme when it is drawn.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clSkyBlue = 0xF0CAA6;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;

constexpr bool IsSystemColor(TColor Color) { return (Color & clSystemColor) != 0; }
constexpr int SystemColorIndex(TColor Color) { return static_cast<int>(Color & 0xFF); }
