// twkpack: the command-line tool with which parents and teachers make colouring pictures.
#include "TwkPackU.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> Args(argv + 1, argv + argc);
    return TwkPackMain(Args, std::cout, std::cerr);
}
