// SPDX-License-Identifier: GPL-3.0-or-later
// The 28 Moon photographs Image1 ... Image28: the lit share and side each one shows, and where its disc
// stands in its 300 x 300 picture. Header only, no Qt: the generator renders from it and the resource
// tests measure the committed pictures against it.
#pragma once

#include <array>

namespace noctarion {
namespace pictures {

enum class LitSide { None, Right, Left, Whole };

struct MoonPicture {
    int number;         // Image<number>
    int litPercent;     // lit share of the disc, percent
    LitSide side;       // Right: waxing as seen from the northern hemisphere; Left: waning
    double discCentreY; // the disc's centre row in the picture, pixel edges counted from the top
};

inline constexpr int moonPictureSize = 300;
inline constexpr double moonDiscRadius = 140.0;
inline constexpr double moonDiscCentreX = 150.0;

// The window places Image25 3 px lower and Image28 3 px higher than the others (5,8 and 5,2 against 5,5
// in the 310 x 310 panel); their discs sit 3 px higher and lower so that every Moon stands at the same
// place in the panel and the stepping animation does not jump.
inline constexpr std::array<MoonPicture, 28> moonPictures{{
    {1, 4, LitSide::Right, 150.0},    {2, 10, LitSide::Right, 150.0},  {3, 16, LitSide::Right, 150.0},
    {4, 25, LitSide::Right, 150.0},   {5, 36, LitSide::Right, 150.0},  {6, 39, LitSide::Right, 150.0},
    {7, 47, LitSide::Right, 150.0},   {8, 63, LitSide::Right, 150.0},  {9, 77, LitSide::Right, 150.0},
    {10, 83, LitSide::Right, 150.0},  {11, 94, LitSide::Right, 150.0}, {12, 98, LitSide::Right, 150.0},
    {13, 100, LitSide::Whole, 150.0}, {14, 98, LitSide::Left, 150.0},  {15, 94, LitSide::Left, 150.0},
    {16, 86, LitSide::Left, 150.0},   {17, 77, LitSide::Left, 150.0},  {18, 71, LitSide::Left, 150.0},
    {19, 59, LitSide::Left, 150.0},   {20, 39, LitSide::Left, 150.0},  {21, 28, LitSide::Left, 150.0},
    {22, 22, LitSide::Left, 150.0},   {23, 13, LitSide::Left, 150.0},  {24, 0, LitSide::None, 150.0},
    {25, 2, LitSide::Right, 147.0},   {26, 4, LitSide::Left, 150.0},   {27, 48, LitSide::Left, 150.0},
    {28, 2, LitSide::Left, 153.0},
}};

// A pixel counts as lit when its brightest channel exceeds this level (of 255); the disc is every pixel
// whose centre lies inside the disc radius less half a pixel.
inline constexpr int litLevel = 16;

} // namespace pictures

} // namespace noctarion
