// The zoom steps between the fit and the largest whole step.
#include "painting/ZoomStepsU.h"

namespace {

// A below B, as fractions with positive parts.
bool Less(TViewRatio A, TViewRatio B) {
    return static_cast<long long>(A.Num) * B.Den < static_cast<long long>(B.Num) * A.Den;
}

} // namespace

TViewRatio ZoomInStep(TViewRatio Current, int MaxStep) {
    for (int Step = 1; Step <= MaxStep; Step *= 2)
        if (Less(Current, TViewRatio{Step, 1}))
            return TViewRatio{Step, 1};
    return Current;
}

TViewRatio ZoomOutStep(TViewRatio Current, TViewRatio Fit) {
    if (!Less(Fit, Current))
        return Current;
    TViewRatio Below = Fit;
    for (int Step = 1; Less(TViewRatio{Step, 1}, Current); Step *= 2)
        if (Less(Fit, TViewRatio{Step, 1}))
            Below = TViewRatio{Step, 1};
    return Below;
}
