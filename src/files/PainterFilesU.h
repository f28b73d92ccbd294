// The canvas's layers as files. The formats live in this layer; the canvas itself knows only
// its layers.
#pragma once

#include "painting/PainterU.h"

#include <string>

// Reads a BMP, GIF or JPEG file by its extension, then LoadBitmap. Errors reach the caller
// and leave the canvas unchanged.
void LoadPainterFile(TPainter& Painter, const std::string& FileName, bool AsPicture);
// Writes the colour layer (24-bit) or the line mask (1-bit) as .bmp or .gif by the extension,
// ignoring case, creating missing folders; any other extension writes nothing. Throws
// "Unable to create directory" when the path has no folder part.
void SavePainterFile(const TPainter& Painter, const std::string& FileName, bool MaskLayer);
// Writes the colour layer as Stem + ".001" + Ext, or the first number after it that is free,
// never replacing a file (another copy of the program may save at the same time); returns the
// name written. Ext is ".bmp" or ".gif".
std::string SavePainterNumbered(const TPainter& Painter, const std::string& Stem,
                                const std::string& Ext);
