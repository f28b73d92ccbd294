// The zoom steps of the paint screen: the view that shows the picture whole, and the whole
// steps 1, 2, 4 and 8 above it.
#pragma once

#include "painting/PainterEnlargedU.h"

// The view after zooming in from Current: the next whole step above it, up to MaxStep;
// Current when there is none.
TViewRatio ZoomInStep(TViewRatio Current, int MaxStep);
// The view after zooming out: the next whole step below Current that is still larger than
// Fit, else Fit itself; Current when it is Fit or smaller.
TViewRatio ZoomOutStep(TViewRatio Current, TViewRatio Fit);
