// Which pixels of a stroke segment's box can have changed. The box is written whole (the
// paint on the segment's spans, then the outline blackened over all of it), but most of it
// is left as it was: off the spans only outline that was not yet black changes, and the disc
// where the segment starts was painted by the segment before it with the same ink, which
// gives the same pixels when painted again. A reduced view works out only these pixels again.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/RasterOpsU.h"

#include <vector>

// Blackens the outline in Box (as ANDing Color with Mask would) and gives one span per row
// of Box, from Box.Top down, that holds every pixel of that row which may differ from before
// the segment (empty, Left >= Right, when none can). Painted are the segment's spans;
// Repainted, when not null, the spans of a disc around (0, 0) which, moved to RepaintedAt,
// the previous segment left with the same ink and nothing has written since. Color is the
// layer after painting.
void BlackenSegmentOutline(const TRect& Box, const TSpans& Painted, const TSpans* Repainted,
                           TPoint RepaintedAt, TBitmap& Color, const TMonoBitmap& Mask,
                           std::vector<TSpan>& Rows);
