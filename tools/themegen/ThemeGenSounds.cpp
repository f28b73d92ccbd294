// Sound synthesis for the effects: sine "bloops" for the dropper and undo, filtered noise
// for the splash, brush, wash and page, a small wooden knock for a tool change.
#include "ThemeGenSounds.h"

#include "ThemeGenFiles.h"

#include "painting/StickerTableU.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace themegen {

namespace {

// Synthesises short effects as waves of doubles and writes them as WAV files. Glide, Noise and
// Bell make raw waves, BandPass colours noise, Envelope and Decay shape loudness, and Mix lays one
// wave over another at a time offset. One function per effect combines these into a recipe;
// StickerSound does so from a group and an index. Finish then scales a recipe to a given peak, so
// levels inside a recipe count just against each other. The noise seeds are fixed, so repeated
// runs of one build give the same files.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using TWave = std::vector<double>;

TWave Silence(double Seconds) {
    return TWave(std::size_t(Seconds * Rate), 0.0);
}

// Attack and release in seconds; raised-cosine ramps start and end at zero.
void Envelope(TWave& W, double Attack, double Release) {
    // A ramp of zero length is skipped: with A or R at 0 its test below never holds, so nothing
    // divides by zero.
    const std::size_t A = std::size_t(Attack * Rate);
    const std::size_t R = std::size_t(Release * Rate);
    for (std::size_t i = 0; i < W.size(); ++i) {
        double G = 1;
        if (i < A)
            G = 0.5 - 0.5 * std::cos(Pi * double(i) / double(A));
        // Written as a sum because W.size() - R would wrap round for a release longer than the
        // wave. Where attack and release overlap, their factors multiply.
        if (i + R >= W.size())
            G *= 0.5 - 0.5 * std::cos(Pi * double(W.size() - 1 - i) / double(R));
        W[i] *= G;
    }
}

void Decay(TWave& W, double TimeConstant) {
    for (std::size_t i = 0; i < W.size(); ++i)
        W[i] *= std::exp(-double(i) / Rate / TimeConstant);
}

// A sine whose frequency glides from F0 to F1 over the wave.
TWave Glide(double Seconds, double F0, double F1, double Amp) {
    TWave W = Silence(Seconds);
    double Phase = 0;
    for (std::size_t i = 0; i < W.size(); ++i) {
        const double T = double(i) / double(W.size());
        // Equal steps in time give equal ratios in pitch: from 320 to 820 the halfway value is
        // about 512, not 570. Both ends must be above zero.
        const double F = F0 * std::pow(F1 / F0, T);
        // Summing the phase sample by sample keeps the sine continuous while F changes;
        // multiplying the time by a moving F would give other pitches than F.
        Phase += 2 * Pi * F / Rate;
        W[i] = Amp * (std::sin(Phase) + 0.25 * std::sin(2 * Phase));
    }
    return W;
}

TWave Noise(double Seconds, unsigned Seed) {
    std::mt19937 Gen(Seed);
    std::uniform_real_distribution<double> D(-1, 1);
    TWave W = Silence(Seconds);
    for (double& S : W)
        S = D(Gen);
    return W;
}

// A band-pass filter (two-pole resonator) whose centre may move over time.
TWave BandPass(const TWave& In, const std::function<double(double)>& Centre, double Q) {
    TWave Out(In.size());
    double Y1 = 0, Y2 = 0, X1 = 0, X2 = 0;
    for (std::size_t i = 0; i < In.size(); ++i) {
        // Centre gets the progress through the wave, from 0 to just under 1, not seconds. Its
        // result must stay between 0 and Rate / 2.
        const double F = Centre(double(i) / double(In.size()));
        const double W0 = 2 * Pi * F / Rate;
        const double Alpha = std::sin(W0) / (2 * Q);
        const double A0 = 1 + Alpha;
        // The middle input coefficient is zero, so X1 is absent from the sum below and is kept
        // just to become X2. The gain at the centre is 1; a larger Q narrows the band.
        const double B0 = Alpha / A0, B2 = -Alpha / A0;
        const double A1 = -2 * std::cos(W0) / A0, A2 = (1 - Alpha) / A0;
        const double Y = B0 * In[i] + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = In[i];
        Y2 = Y1;
        Y1 = Y;
        Out[i] = Y;
    }
    return Out;
}

// Grows Into when W runs past its end and never shortens it, so a recipe may place a late note
// without reserving room. AtSeconds must not be negative.
void Mix(TWave& Into, const TWave& W, double AtSeconds, double Gain = 1) {
    const std::size_t Start = std::size_t(AtSeconds * Rate);
    if (Into.size() < Start + W.size())
        Into.resize(Start + W.size(), 0.0);
    for (std::size_t i = 0; i < W.size(); ++i)
        Into[Start + i] += Gain * W[i];
}

TWave Bloop(double Seconds, double F0, double F1, double Amp) {
    TWave W = Glide(Seconds, F0, F1, Amp);
    Envelope(W, 0.008, Seconds * 0.6);
    return W;
}

TWave Bell(double Seconds, double F, double Amp) {
    TWave W = Silence(Seconds);
    for (std::size_t i = 0; i < W.size(); ++i) {
        const double T = double(i) / Rate;
        W[i] = Amp * (std::sin(2 * Pi * F * T) + 0.3 * std::sin(2 * Pi * F * 2.01 * T) +
                      0.12 * std::sin(2 * Pi * F * 3.02 * T));
    }
    // The time constant is a quarter of the length, so about 2% (e^-4) is left at the end, and the
    // short release takes that to zero without a click.
    Decay(W, Seconds / 4);
    Envelope(W, 0.004, 0.03);
    return W;
}

TWave DropperIn() {
    TWave W = Bloop(0.16, 320, 820, 0.45);
    Mix(W, Bloop(0.10, 700, 1100, 0.15), 0.07);
    return W;
}

TWave DropperOut() {
    TWave W = Bloop(0.16, 900, 360, 0.45);
    Mix(W, Bloop(0.14, 700, 300, 0.3), 0.13);
    return W;
}

TWave Splash() {
    TWave Body = BandPass(
        Noise(0.55, 7), [](double T) { return 2400 - 1600 * T; }, 0.9);
    Envelope(Body, 0.01, 0.05);
    Decay(Body, 0.12);
    TWave W = Bloop(0.18, 260, 140, 0.35);
    Mix(W, Body, 0.0, 0.9);
    Mix(W, Bloop(0.08, 900, 1300, 0.12), 0.12);
    Mix(W, Bloop(0.07, 1100, 1500, 0.08), 0.2);
    return W;
}

// A soft brush swish that breathes slowly while the stroke goes on.
TWave Stroke(bool Up) {
    const double Seconds = Up ? 1.6 : 0.7;
    TWave W = BandPass(
        Noise(Seconds, Up ? 11 : 12),
        [Up](double T) { return Up ? 1500 + 500 * std::sin(2 * Pi * T * 2.5) : 2200 - 900 * T; },
        1.4);
    // Only the upstroke breathes: its factor swings between 0.1 and 1.0, four whole times in 1.6
    // s, so it ends as quiet as it began. The other stroke gets a constant 0.55.
    for (std::size_t i = 0; i < W.size(); ++i)
        W[i] *= 0.55 + 0.45 * std::sin(2 * Pi * 2.5 * double(i) / Rate - Pi / 2) * (Up ? 1 : 0);
    Envelope(W, 0.12, Up ? 0.35 : 0.4);
    for (double& S : W)
        S *= 0.8;
    return W;
}

TWave GetPaint() {
    TWave W = Bell(0.35, 1318.5, 0.22);
    Mix(W, Bell(0.3, 1975.5, 0.14), 0.06);
    return W;
}

TWave Wash() {
    TWave W = BandPass(
        Noise(1.3, 21), [](double T) { return 700 + 900 * T + 300 * std::sin(2 * Pi * 3 * T); },
        1.1);
    Envelope(W, 0.15, 0.5);
    for (double& S : W)
        S *= 0.9;
    std::mt19937 Gen(5);
    std::uniform_real_distribution<double> Pick(0, 1);
    for (int i = 0; i < 9; ++i)
        Mix(W, Bloop(0.06, 500 + 700 * Pick(Gen), 900 + 900 * Pick(Gen), 0.1),
            0.1 + 1.0 * Pick(Gen));
    return W;
}

TWave PageTurn() {
    TWave W = BandPass(
        Noise(0.38, 31), [](double T) { return 1800 + 1800 * T; }, 0.9);
    for (std::size_t i = 0; i < W.size(); ++i) {
        const double T = double(i) / double(W.size());
        W[i] *= std::sin(Pi * std::pow(T, 0.7)) * 0.8;
    }
    Envelope(W, 0.01, 0.05);
    return W;
}

TWave ToolChange() {
    TWave W = Bell(0.12, 880, 0.25);
    Mix(W, Bell(0.1, 1320, 0.12), 0.0);
    TWave Knock = BandPass(
        Noise(0.05, 41), [](double) { return 1800; }, 2.0);
    Envelope(Knock, 0.002, 0.04);
    Mix(W, Knock, 0.0, 0.5);
    return W;
}

TWave Undo() {
    TWave W = Bloop(0.13, 784, 740, 0.35);
    Mix(W, Bloop(0.2, 587, 520, 0.35), 0.12);
    return W;
}

// Undo's two notes the other way round, rising.
TWave Redo() {
    TWave W = Bloop(0.13, 587, 620, 0.35);
    Mix(W, Bloop(0.2, 784, 830, 0.35), 0.12);
    return W;
}

// ---- Stickers: each group its own kind of sound, each sticker its own notes ----

// A pentatonic note above A3 by step.
double Note(int Step) {
    // Step 7 is octave 1 and entry 2, so 12 + 4 = 16 semitones above 220 Hz, about 554 Hz. Step
    // must not be negative.
    static const int Semitones[5] = {0, 2, 4, 7, 9};
    const int Octave = Step / 5;
    return 220.0 * std::pow(2.0, (12 * Octave + Semitones[Step % 5]) / 12.0);
}

// Animals: two bouncy hops; sea: a rising bubble with a second one; space: a shimmering
// bell with a high sparkle; food: a little pop and a crunch; vehicles: a two-tone horn;
// nature: a soft chime of three notes.
TWave StickerSound(int Group, int Index) {
    const double A = Note(5 + Index);
    // (Index * 3) % 6 is 0 or 3, so B alternates between steps 7 and 10 while A climbs one step
    // per index: index 0 has 440 and 554 Hz, index 1 has 494 and 880 Hz.
    const double B = Note(7 + (Index * 3) % 6);
    switch (Group) {
    case 0: {
        TWave W = Bloop(0.12, A * 0.8, A * 1.25, 0.4);
        Mix(W, Bloop(0.14, B * 0.8, B * 1.3, 0.4), 0.13);
        return W;
    }
    case 1: {
        TWave W = Bloop(0.18, A * 0.5, A * 1.5, 0.35);
        Mix(W, Bloop(0.12, B, B * 1.8, 0.25), 0.12);
        return W;
    }
    case 2: {
        TWave W = Bell(0.45, A * 2, 0.25);
        Mix(W, Bell(0.3, B * 3, 0.12), 0.08);
        Mix(W, Bell(0.25, A * 4, 0.07), 0.16);
        return W;
    }
    case 3: {
        TWave W = Bloop(0.06, A * 2, A * 0.8, 0.4);
        TWave Crunch = BandPass(
            Noise(0.12, unsigned(100 + Index)), [A](double) { return 1200 + A; }, 1.8);
        Envelope(Crunch, 0.003, 0.08);
        Mix(W, Crunch, 0.05, 0.5);
        Mix(W, Bloop(0.1, B, B * 1.2, 0.25), 0.12);
        return W;
    }
    case 4: {
        TWave W = Glide(0.14, A, A, 0.3);
        Envelope(W, 0.01, 0.03);
        TWave Second = Glide(0.2, B * 0.75, B * 0.75, 0.3);
        Envelope(Second, 0.01, 0.08);
        Mix(W, Second, 0.16);
        return W;
    }
    default: {
        TWave W = Bell(0.4, A * 2, 0.2);
        Mix(W, Bell(0.35, B * 2, 0.16), 0.09);
        Mix(W, Bell(0.3, Note(10 + Index), 0.12), 0.18);
        return W;
    }
    }
}

// Scales the wave to a gentle peak and fades its ends, then converts it to 16 bits.
std::vector<std::int16_t> Finish(TWave W, double Peak) {
    // The added 0.02 s of silence is as long as the release below, so that ramp falls on the
    // padding and leaves the effect's own tail whole.
    W.resize(W.size() + std::size_t(0.02 * Rate), 0.0);
    Envelope(W, 0.003, 0.02);
    // The tiny start value keeps an all-zero wave from dividing by zero. Peak must be at most 1 to
    // fit 16 bits: 0.5 puts the loudest sample at 16384.
    double Max = 1e-9;
    for (double S : W)
        Max = std::max(Max, std::abs(S));
    std::vector<std::int16_t> Out(W.size());
    for (std::size_t i = 0; i < W.size(); ++i)
        Out[i] = std::int16_t(std::lround(W[i] / Max * Peak * 32767));
    return Out;
}

} // namespace

void WriteSounds(const QString& Folder) {
    QDir().mkpath(Folder);
    const struct {
        const char* Name;
        TWave Wave;
        double Peak;
    } Effects[] = {
        {"DropperIn", DropperIn(), 0.5},
        {"DropperOut", DropperOut(), 0.5},
        {"Splash", Splash(), 0.55},
        {"StrokeUp", Stroke(true), 0.3},
        {"StrokeDown", Stroke(false), 0.3},
        {"GetPaint", GetPaint(), 0.4},
        {"Wash", Wash(), 0.45},
        {"PageTurn", PageTurn(), 0.45},
        {"ToolChange", ToolChange(), 0.35},
        {"Undo", Undo(), 0.45},
        {"Redo", Redo(), 0.45},
    };
    for (const auto& E : Effects)
        WriteWav(Finish(E.Wave, E.Peak), Rate, Folder + "/" + E.Name + ".wav");
    // The sticker number splits into a group and a place within it, so the sticker table must run
    // group by group, in the order of the cases in StickerSound.
    for (int I = 0; I < StickerCount; ++I)
        WriteWav(Finish(StickerSound(I / StickersPerGroup, I % StickersPerGroup), 0.45), Rate,
                 Folder + "/sticker-" + StickerName(I) + ".wav");
}

} // namespace themegen
