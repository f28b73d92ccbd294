// What twkpack does: pack an image into a picture file, unpack it again, show its header.
#pragma once

#include "TwkPackArgsU.h"
#include "files/ImageFilesU.h"
#include "lineart/PictureMakingU.h"

#include <ostream>

// Exit codes: success, a file problem, a wrong command line.
constexpr int kTwkPackOk = 0;
constexpr int kTwkPackFailed = 1;
constexpr int kTwkPackUsage = 2;

// Carries out the options; messages go to Out and errors to Err, each prefixed "twkpack: ".
int RunTwkPack(const TTwkPackOptions& Options, std::ostream& Out, std::ostream& Err);
// Parses Args (without the program name) and runs them.
int TwkPackMain(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);
