// JPEG files for the tests, written with libjpeg: the program only reads JPEG, so the tests
// make their own.
#pragma once

#include "painting/GraphicsUtilU.h"

#include <cstdint>
#include <vector>

// Image as a baseline JPEG at Quality (libjpeg's default is 75); Grey keeps the red channel
// as one grey component.
std::vector<std::uint8_t> EncodeJpeg(const TBitmap& Image, bool Grey, int Quality);
