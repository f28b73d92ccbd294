// Feeds arbitrary bytes to the BMP reader: it may refuse them, never crash.
#include "files/ImageFilesU.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    try {
        (void)DecodeBmp(Source);
    } catch (const EImageError&) {
    }
    return 0;
}
