// Tells one finger's strokes from the gestures of two and three fingers on the picture, from
// the touch points and their times alone: the screen feeds it the fingers and carries out
// what it answers.
//
// A finger's stroke is held back for a moment after it lands: a second finger in that moment
// makes it a gesture, and the held stroke is dropped, so it never reaches the picture or its
// undo history. Two fingers that move zoom and move the view; two or three that land and lift
// again without moving are a tap.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A point in the view, in pixels.
struct TTouchAt {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TTouchAt&, const TTouchAt&) = default;
};

enum class TGestureKind : std::uint8_t {
    PointerShown, // a finger that may draw is down at At
    PointerGone,
    StrokeDown, // one finger's stroke, at At
    StrokeMove,
    StrokeUp,
    ViewBegin, // two fingers began to move the view; At is the point between them
    ViewMove,  // At is the point between them now, Ratio their spread over that at ViewBegin
    ViewEnd,   // the same, as they lift
    Undo,      // a two-finger tap
    Redo,      // a three-finger tap
};

struct TGesture {
    TGestureKind Kind;
    TTouchAt At;
    double Ratio = 1;
};

struct TGestureTiming {
    std::int64_t HoldBackMs = 150; // a second finger this soon cancels the first one's stroke
    std::int64_t TapMs = 350;      // from the first finger down to the last one up, for a tap
    double Slop = 12;              // how far a finger may wander in a tap, in view pixels
};

class TTouchGestures {
public:
    explicit TTouchGestures(TGestureTiming Timing = {}) : FTiming(Timing) {}

    void Press(int Id, TTouchAt At, std::int64_t Ms);
    void Move(int Id, TTouchAt At, std::int64_t Ms);
    void Release(int Id, TTouchAt At, std::int64_t Ms);
    // The touches were taken away: a held stroke is dropped, a begun one or a view gesture ends.
    void Cancel();
    // Time passes with no finger moving: a held stroke starts once its moment is over.
    void Tick(std::int64_t Ms);
    // When Tick should come next, while a stroke is held back.
    std::optional<std::int64_t> Deadline() const;

    // What the fingers did since the last call, in order.
    std::vector<TGesture> Take();
    bool Idle() const { return FState == TState::Idle; }

private:
    enum class TState : std::uint8_t { Idle, Holding, Stroking, Multi, Ignoring };
    struct TFinger {
        int Id;
        TTouchAt Start;
        TTouchAt At;
    };

    void Emit(TGestureKind Kind, TTouchAt At, double Ratio = 1);
    void CommitHeldStroke();
    void BeginMulti(TFinger Second);
    void MoveMulti();
    void ReleaseMulti(std::int64_t Ms);
    TFinger* Find(int Id);
    void Forget(int Id);
    bool AnchorsDown() const;
    TTouchAt Middle() const;
    double Spread() const;

    TGestureTiming FTiming;
    TState FState = TState::Idle;
    std::vector<TFinger> FFingers; // every finger down, the first one first
    std::vector<TTouchAt> FHeld;   // the held stroke's moves
    std::int64_t FFirstDownMs = 0;
    // The view gesture follows the first two fingers.
    int FAnchorA = -1;
    int FAnchorB = -1;
    TTouchAt FStartMiddle;
    double FStartSpread = 1;
    std::size_t FMostFingers = 0;
    bool FMoving = false;
    std::vector<TGesture> FOut;
};
