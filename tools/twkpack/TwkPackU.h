// What twkpack does: pack an image into a picture file, unpack it again, show its header.
#pragma once

#include "TwkPackArgsU.h"
#include "files/ImageFilesU.h"

#include <ostream>

// Exit codes: success, a file problem, a wrong command line.
constexpr int kTwkPackOk = 0;
constexpr int kTwkPackFailed = 1;
constexpr int kTwkPackUsage = 2;

// Pure black where the brightness is below Threshold, pure white elsewhere and where the
// image is transparent.
TBitmap MakeLineArt(const TGifImage& Image, int Threshold);
// The image's own colours, with transparent parts white.
TBitmap FlattenOnWhite(const TGifImage& Image);

// Carries out the options; messages go to Out and errors to Err, each prefixed "twkpack: ".
int RunTwkPack(const TTwkPackOptions& Options, std::ostream& Out, std::ostream& Err);
// Parses Args (without the program name) and runs them.
int TwkPackMain(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);
