// The children's avatars on the "who is colouring?" screen: bright shapes a child tells
// apart without reading, one picture each.
#pragma once

#include <QImage>

namespace themegen {

inline constexpr int AvatarCount = 8;

// Avatar Index (0 to AvatarCount - 1) on a transparent square of Side pixels.
QImage AvatarImage(int Index, int Side);

} // namespace themegen
