// Pointer files read by the core's reader, installed into the cursor table.
#include "platform/CursorsU.h"

#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "palettes/ColorCursorU.h"
#include "platform/CursorTableU.h"

#include <exception>

void ReplaceStandardCursor(int StandardId, const std::string& CurFile, int Ratio) {
    if (!FileExists(CurFile))
        return;
    try {
        TFileSource Source(ResolvePath(CurFile));
        TCursorImage Image = ReadCursorFile(Source);
        Image.Ratio = Ratio;
        InstallCursorImage(StandardId, Image);
    } catch (const std::exception&) {
        // A damaged pointer file leaves the standard pointer; the screen works as before.
    }
}
