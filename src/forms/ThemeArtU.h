// Theme images for screens of more than one device pixel to a screen pixel: a theme may put
// a twice-as-fine copy of any image beside it, "<name>@2x.<ext>" or "<name>@2x.png".
#pragma once

#include <QImage>

#include <string>

// The file to show for FileName at Ratio device pixels to a screen pixel: its @2x copy from
// a ratio of 1.5 on, when there is one; else FileName itself.
std::string ThemeArtFile(const std::string& FileName, double Ratio);
// The image ThemeArtFile names, marked with its device pixel ratio so it is drawn at the size
// of FileName's image. An unreadable @2x copy is reported and gives way to FileName's image;
// an unreadable FileName comes back empty, as LoadThemeImage does.
QImage LoadThemeArt(const std::string& FileName, double Ratio);
// An image's size in screen pixels.
QSize ScreenSize(const QImage& Image);
