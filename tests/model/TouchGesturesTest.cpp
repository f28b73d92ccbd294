// The touch gestures worked out from fingers and times: strokes held back for a moment, the
// view gestures of two fingers, and the taps that undo and redo.
#include "model/TouchGesturesU.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using K = TGestureKind;

// One finger's event: 'd' down, 'm' move, 'u' up, 't' time passing, 'c' cancel.
struct TStep {
    // Picks the call that Fingers makes. A letter outside these five matches no case there and
    // feeds nothing in.
    char What;
    // Read for 'd', 'm' and 'u' only; the rows for 't' and 'c' put zeros in Id, X and Y.
    int Id;
    double X;
    double Y;
    // Cancel takes no time, so a 'c' step ignores this as well.
    std::int64_t Ms;
};

// Leaves out the pointer gestures unless WithPointer is set, so that a case about strokes or taps
// need not list them.
std::vector<K> KindsOf(const std::vector<TGesture>& Gestures, bool WithPointer = false) {
    std::vector<K> Kinds;
    for (const TGesture& G : Gestures)
        if (WithPointer || (G.Kind != K::PointerShown && G.Kind != K::PointerGone))
            Kinds.push_back(G.Kind);
    return Kinds;
}

// Plays the steps through one fresh TTouchGestures and returns everything it gave, in order,
// pointer gestures included.
std::vector<TGesture> Fingers(const std::vector<TStep>& Steps) {
    TTouchGestures Gestures;
    std::vector<TGesture> All;
    for (const TStep& S : Steps) {
        const TTouchAt At{S.X, S.Y};
        switch (S.What) {
        case 'd':
            Gestures.Press(S.Id, At, S.Ms);
            break;
        case 'm':
            Gestures.Move(S.Id, At, S.Ms);
            break;
        case 'u':
            Gestures.Release(S.Id, At, S.Ms);
            break;
        case 't':
            Gestures.Tick(S.Ms);
            break;
        case 'c':
            Gestures.Cancel();
            break;
        }
        // Emptied after each step, so gestures from one step stand before those of the next.
        for (const TGesture& G : Gestures.Take())
            All.push_back(G);
    }
    // Every list of steps must end with all fingers lifted or a cancel, or this fails. It is an
    // EXPECT because ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(Gestures.Idle());
    return All;
}

// Expected holds the kinds without the pointer gestures, as KindsOf gives them by default.
struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
    std::vector<K> Expected;
};

} // namespace

TEST(TouchGestures, FingersMakeStrokesTapsOrViewGestures) {
    // The moment lasts 150 ms from the press. In the second case the moves at 50 and 100 are held
    // until the tick at 150, which lets out the down and both moves; the move at 200 then passes
    // directly, making three. In the zoom case the fingers land 40 apart, 45 is still within the
    // slop, and 65 gives both ViewBegin and ViewMove from a single move.
    const std::vector<TCase> Cases = {
        {"a quick tap is a click of the tool",
         {{'d', 1, 10, 10, 0}, {'u', 1, 10, 10, 40}},
         {K::StrokeDown, K::StrokeUp}},
        {"a stroke is held back, then drawn with its moves",
         {{'d', 1, 10, 10, 0},
          {'m', 1, 20, 10, 50},
          {'m', 1, 30, 10, 100},
          {'t', 0, 0, 0, 150},
          {'m', 1, 40, 10, 200},
          {'u', 1, 40, 10, 250}},
         {K::StrokeDown, K::StrokeMove, K::StrokeMove, K::StrokeMove, K::StrokeUp}},
        {"a move after the moment starts the stroke without a tick",
         {{'d', 1, 10, 10, 0}, {'m', 1, 20, 10, 300}, {'u', 1, 20, 10, 350}},
         {K::StrokeDown, K::StrokeMove, K::StrokeUp}},
        {"a second finger in the moment drops the stroke: a two-finger tap undoes",
         {{'d', 1, 10, 10, 0},
          {'m', 1, 14, 10, 40},
          {'d', 2, 60, 10, 100},
          {'u', 1, 14, 10, 200},
          {'u', 2, 60, 10, 220}},
         {K::Undo}},
        {"a three-finger tap redoes",
         {{'d', 1, 10, 10, 0},
          {'d', 2, 60, 10, 30},
          {'d', 3, 110, 10, 60},
          {'u', 2, 60, 10, 150},
          {'u', 1, 10, 10, 160},
          {'u', 3, 110, 10, 170}},
         {K::Redo}},
        {"fingers held too long are no tap",
         {{'d', 1, 10, 10, 0}, {'d', 2, 60, 10, 30}, {'u', 1, 10, 10, 500}, {'u', 2, 60, 10, 510}},
         {}},
        {"a second finger after the moment leaves the stroke as it goes",
         {{'d', 1, 10, 10, 0},
          {'t', 0, 0, 0, 160},
          {'d', 2, 60, 10, 200},
          {'m', 2, 90, 10, 220},
          {'m', 1, 20, 10, 240},
          {'u', 1, 20, 10, 260},
          {'m', 2, 99, 10, 270},
          {'u', 2, 99, 10, 280}},
         {K::StrokeDown, K::StrokeMove, K::StrokeUp}},
        {"two fingers that move zoom and move the view",
         {{'d', 1, 10, 10, 0},
          {'d', 2, 50, 10, 20},
          {'m', 1, 5, 10, 60},  // within the slop: nothing yet
          {'m', 2, 70, 10, 80}, // wider: the view gesture begins
          {'u', 1, 5, 10, 300},
          {'u', 2, 70, 10, 310}},
         {K::ViewBegin, K::ViewMove, K::ViewEnd}},
        {"a moved gesture is no tap, however short",
         {{'d', 1, 10, 10, 0},
          {'d', 2, 50, 10, 20},
          {'m', 2, 80, 10, 40},
          {'u', 2, 80, 10, 60},
          {'u', 1, 10, 10, 70}},
         {K::ViewBegin, K::ViewMove, K::ViewEnd}},
        {"cancelled touches drop a held stroke",
         {{'d', 1, 10, 10, 0}, {'m', 1, 20, 10, 50}, {'c', 0, 0, 0, 0}},
         {}},
        {"cancelled touches end a begun stroke",
         {{'d', 1, 10, 10, 0}, {'t', 0, 0, 0, 150}, {'c', 0, 0, 0, 0}},
         {K::StrokeDown, K::StrokeUp}},
    };
    for (const TCase& Case : Cases) {
        // Names the case in any failure below, including the Idle check inside Fingers.
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(KindsOf(Fingers(Case.Steps)), Case.Expected);
    }
}

// The pointer shows under a finger that may draw and goes when the finger lifts or turns out
// to be part of a gesture.
TEST(TouchGestures, PointerFollowsTheDrawingFinger) {
    const auto Gestures = Fingers(
        {{'d', 1, 10, 10, 0}, {'d', 2, 60, 10, 50}, {'u', 1, 10, 10, 100}, {'u', 2, 60, 10, 120}});
    // One undo comes out for the pair of fingers, after the pointer has gone, and no stroke
    // gesture is among them.
    EXPECT_EQ(KindsOf(Gestures, true), (std::vector<K>{K::PointerShown, K::PointerGone, K::Undo}));
    const auto Stroke = Fingers({{'d', 1, 10, 10, 0}, {'m', 1, 20, 12, 30}, {'u', 1, 20, 12, 60}});
    // Stops the test here if there are too few gestures, since the next lines index into them.
    ASSERT_GE(Stroke.size(), 2u);
    // The move at 30 ms falls inside the moment, so no stroke is out yet, but the pointer is shown
    // again at the new place.
    EXPECT_EQ(Stroke[1].Kind, K::PointerShown);
    EXPECT_EQ(Stroke[1].At, (TTouchAt{20, 12}));
    EXPECT_EQ(Stroke.back().Kind, K::PointerGone);
}

// The held stroke starts where the finger landed and passes every place it went, and Deadline
// says when the moment ends.
TEST(TouchGestures, HeldStrokeKeepsItsPlaces) {
    // Driven by hand rather than through Fingers, because Deadline has to be read between the
    // steps.
    TTouchGestures Gestures;
    // With no finger down there is nothing to wait for, so no time is given.
    EXPECT_FALSE(Gestures.Deadline());
    Gestures.Press(1, {10, 10}, 1000);
    // The press at 1000 plus the 150 ms of the moment.
    EXPECT_EQ(Gestures.Deadline(), 1150);
    Gestures.Move(1, {15, 11}, 1050);
    // One millisecond short of the deadline the stroke is still held; the tick at exactly 1150
    // lets it go.
    Gestures.Tick(1149);
    EXPECT_EQ(KindsOf(Gestures.Take()), std::vector<K>{});
    Gestures.Tick(1150);
    EXPECT_FALSE(Gestures.Deadline());
    // The Take above already carried off the pointer gestures, so the stroke's own come first here
    // and can be indexed from 0.
    const auto Out = Gestures.Take();
    ASSERT_EQ(KindsOf(Out), (std::vector<K>{K::StrokeDown, K::StrokeMove}));
    EXPECT_EQ(Out[0].At, (TTouchAt{10, 10}));
    EXPECT_EQ(Out[1].At, (TTouchAt{15, 11}));
}

// The view gesture gives the point between the first two fingers and how far they spread
// since it began.
TEST(TouchGestures, ViewGestureGivesMiddleAndSpread) {
    const auto Out = Fingers({{'d', 1, 100, 100, 0},
                              {'d', 2, 200, 100, 10},
                              {'m', 1, 50, 100, 40},
                              {'m', 2, 250, 120, 60},
                              {'u', 1, 50, 100, 90},
                              {'u', 2, 250, 120, 95}});
    ASSERT_EQ(KindsOf(Out), (std::vector<K>{K::ViewBegin, K::ViewMove, K::ViewMove, K::ViewEnd}));
    // Counts from the end, as Out also holds pointer gestures from before the view gesture; the
    // last four are the ones checked above.
    const auto View = [&Out](std::size_t I) { return Out[Out.size() - 4 + I]; };
    // The gesture begins at the middle of the landing places, (100 + 200) / 2 = 150, not at 125,
    // where the middle lies after the first move.
    EXPECT_EQ(View(0).At, (TTouchAt{150, 100}));
    EXPECT_DOUBLE_EQ(View(1).Ratio, 1.5); // 150 apart of 100
    EXPECT_EQ(View(2).At, (TTouchAt{150, 110}));
    // The end repeats the last spread, about 201 against the 100 at the start, so a ratio near
    // 2.01.
    EXPECT_NEAR(View(3).Ratio, std::hypot(200.0, 20.0) / 100, 1e-9);
}
