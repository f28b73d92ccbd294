// The touch gestures on the picture, worked out from the fingers alone.
#include "model/TouchGesturesU.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs a state machine over finger ids, places and times, and queues gestures for Take. The first
// finger enters Holding; a second one in time leads to Multi, otherwise Tick commits the held
// moves and the state becomes Stroking. Multi yields view gestures once a finger passes the slop,
// or a tap when the last finger lifts soon enough. Ignoring swallows the remaining fingers until
// none is down. Press, Move and Release call Tick first for a finger they accept, so an overdue
// hold is settled before the new event is judged.
double Distance(TTouchAt A, TTouchAt B) {
    return std::hypot(A.X - B.X, A.Y - B.Y);
}

} // namespace

void TTouchGestures::Emit(TGestureKind Kind, TTouchAt At, double Ratio) {
    FOut.push_back(TGesture{Kind, At, Ratio});
}

std::vector<TGesture> TTouchGestures::Take() {
    std::vector<TGesture> Out;
    // The swap empties the queue, so each gesture is handed out once.
    Out.swap(FOut);
    return Out;
}

TTouchGestures::TFinger* TTouchGestures::Find(int Id) {
    auto It = std::find_if(FFingers.begin(), FFingers.end(),
                           [Id](const TFinger& F) { return F.Id == Id; });
    // The pointer leads into FFingers and holds only until a finger is added or removed.
    return It == FFingers.end() ? nullptr : &*It;
}

void TTouchGestures::Forget(int Id) {
    std::erase_if(FFingers, [Id](const TFinger& F) { return F.Id == Id; });
}

std::optional<std::int64_t> TTouchGestures::Deadline() const {
    if (FState != TState::Holding)
        return std::nullopt;
    return FFirstDownMs + FTiming.HoldBackMs;
}

void TTouchGestures::Tick(std::int64_t Ms) {
    // The same sum as in Deadline, and inclusive: with a finger down at 1000 and a hold of 150, a
    // Tick at exactly 1150 commits.
    if (FState == TState::Holding && Ms >= FFirstDownMs + FTiming.HoldBackMs)
        CommitHeldStroke();
}

// The moment is over: the stroke held so far reaches the picture at once.
void TTouchGestures::CommitHeldStroke() {
    // The stroke begins where the finger landed, not where it is now, and the held moves follow in
    // order, so no part of the line is lost.
    Emit(TGestureKind::StrokeDown, FFingers.front().Start);
    for (TTouchAt At : FHeld)
        Emit(TGestureKind::StrokeMove, At);
    FHeld.clear();
    FState = TState::Stroking;
}

void TTouchGestures::Press(int Id, TTouchAt At, std::int64_t Ms) {
    if (Find(Id))
        return;
    // With a hold of 150 ms, a second finger after 140 ms still finds Holding and starts a
    // gesture; after 160 ms this call has already made it Stroking.
    Tick(Ms);
    const TFinger Finger{Id, At, At};
    switch (FState) {
    case TState::Idle:
        FFingers = {Finger};
        FHeld.clear();
        FFirstDownMs = Ms;
        FState = TState::Holding;
        Emit(TGestureKind::PointerShown, At);
        break;
    case TState::Holding: // soon enough: the held stroke was the start of a gesture
        FHeld.clear();
        Emit(TGestureKind::PointerGone, At);
        BeginMulti(Finger);
        break;
    case TState::Multi:
        FFingers.push_back(Finger);
        if (!FMoving)
            FMostFingers = std::max(FMostFingers, FFingers.size());
        break;
    case TState::Stroking: // a hand resting on the screen does not spoil the stroke
    case TState::Ignoring:
        FFingers.push_back(Finger);
        break;
    }
}

void TTouchGestures::BeginMulti(TFinger Second) {
    FFingers.push_back(Second);
    FFingers.front().Start = FFingers.front().At; // wandering while held is no gesture
    // The anchors are kept by id because a lifted finger shifts the others in the vector. New
    // fingers join at the back, so while both anchors are down they are entries 0 and 1, which
    // Middle and Spread read.
    FAnchorA = FFingers[0].Id;
    FAnchorB = FFingers[1].Id;
    FStartMiddle = Middle();
    // At least one pixel, so the ratio never divides by zero; a spread of 100 that grows to 150
    // gives 1.5.
    FStartSpread = std::max(Spread(), 1.0);
    FMostFingers = 2;
    FMoving = false;
    FState = TState::Multi;
}

void TTouchGestures::Move(int Id, TTouchAt At, std::int64_t Ms) {
    TFinger* Finger = Find(Id);
    if (!Finger)
        return;
    Tick(Ms);
    Finger->At = At;
    switch (FState) {
    case TState::Holding:
        FHeld.push_back(At);
        Emit(TGestureKind::PointerShown, At);
        break;
    case TState::Stroking:
        if (Id == FFingers.front().Id) {
            Emit(TGestureKind::PointerShown, At);
            Emit(TGestureKind::StrokeMove, At);
        }
        break;
    case TState::Multi:
        MoveMulti();
        break;
    case TState::Idle:
    case TState::Ignoring:
        break;
    }
}

bool TTouchGestures::AnchorsDown() const {
    const auto Down = [this](int Id) {
        return std::any_of(FFingers.begin(), FFingers.end(),
                           [Id](const TFinger& F) { return F.Id == Id; });
    };
    return Down(FAnchorA) && Down(FAnchorB);
}

TTouchAt TTouchGestures::Middle() const {
    const TTouchAt A = FFingers[0].At, B = FFingers[1].At;
    return TTouchAt{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
}

double TTouchGestures::Spread() const {
    return Distance(FFingers[0].At, FFingers[1].At);
}

void TTouchGestures::MoveMulti() {
    if (!FMoving) {
        const bool Wandered =
            std::any_of(FFingers.begin(), FFingers.end(), [this](const TFinger& F) {
                return Distance(F.At, F.Start) > FTiming.Slop;
            });
        if (!Wandered)
            return;
        if (!AnchorsDown()) { // one finger left that moves: neither a tap nor a gesture
            FState = TState::Ignoring;
            return;
        }
        FMoving = true;
        // Begins at the middle from when the second finger landed; the ViewMove that follows at
        // once carries the present one, so the way covered within the slop still counts.
        Emit(TGestureKind::ViewBegin, FStartMiddle);
    }
    // Both anchors are down here: the first release of a moving gesture leaves Multi, so no later
    // move gets this far.
    Emit(TGestureKind::ViewMove, Middle(), Spread() / FStartSpread);
}

void TTouchGestures::Release(int Id, TTouchAt At, std::int64_t Ms) {
    TFinger* Finger = Find(Id);
    if (!Finger)
        return;
    Tick(Ms);
    Finger->At = At;
    switch (FState) {
    case TState::Holding: // a quick tap: the tool acts where it landed
        // Committing first puts StrokeDown and the held moves in the queue ahead of the StrokeUp.
        CommitHeldStroke();
        Emit(TGestureKind::StrokeUp, At);
        Emit(TGestureKind::PointerGone, At);
        FFingers.clear();
        FState = TState::Idle;
        break;
    case TState::Stroking: {
        // Worked out before Forget, which may empty the vector or bring another finger to the
        // front.
        const bool Drawing = Id == FFingers.front().Id;
        Forget(Id);
        if (Drawing) {
            Emit(TGestureKind::StrokeUp, At);
            Emit(TGestureKind::PointerGone, At);
            // Fingers still resting do not take over the stroke; a new one starts only after they
            // have all lifted.
            FState = FFingers.empty() ? TState::Idle : TState::Ignoring;
        }
        break;
    }
    case TState::Multi:
        ReleaseMulti(Ms);
        Forget(Id);
        if (FFingers.empty() && FState != TState::Idle)
            FState = TState::Idle;
        break;
    case TState::Ignoring:
        Forget(Id);
        if (FFingers.empty())
            FState = TState::Idle;
        break;
    case TState::Idle:
        break;
    }
}

// Called before the finger is forgotten, with its last place set.
void TTouchGestures::ReleaseMulti(std::int64_t Ms) {
    if (FMoving) {
        if (AnchorsDown()) {
            Emit(TGestureKind::ViewEnd, Middle(), Spread() / FStartSpread);
            // The lifting finger is still counted here, so more than one means that another stays
            // down.
            FState = FFingers.size() > 1 ? TState::Ignoring : TState::Idle;
        }
        return;
    }
    if (FFingers.size() > 1)
        return; // the tap ends with its last finger
    // With a limit of 350 ms, three fingers first down at 1000 and all up by 1300 give Redo; at
    // 1400 they give nothing. Four or more fingers give nothing at any speed.
    if (Ms - FFirstDownMs <= FTiming.TapMs) {
        if (FMostFingers == 2)
            Emit(TGestureKind::Undo, FStartMiddle);
        else if (FMostFingers == 3)
            Emit(TGestureKind::Redo, FStartMiddle);
    }
    FState = TState::Idle;
}

void TTouchGestures::Cancel() {
    switch (FState) {
    case TState::Holding:
        Emit(TGestureKind::PointerGone, FFingers.front().At);
        break;
    case TState::Stroking:
        Emit(TGestureKind::StrokeUp, FFingers.front().At);
        Emit(TGestureKind::PointerGone, FFingers.front().At);
        break;
    case TState::Multi:
        if (FMoving && AnchorsDown())
            Emit(TGestureKind::ViewEnd, Middle(), Spread() / FStartSpread);
        break;
    case TState::Idle:
    case TState::Ignoring:
        break;
    }
    // FOut is kept, so the endings queued above still reach the next Take. Later moves and
    // releases of these fingers do nothing, since Find no longer knows their ids.
    FFingers.clear();
    FHeld.clear();
    FState = TState::Idle;
}
