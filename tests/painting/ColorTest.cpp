// Colour mixing: the conversions and mixes at their telling values.
#include "painting/ColorU.h"

#include <gtest/gtest.h>

namespace {

// The six pure colours lie 40 hue steps apart, red at 0 to magenta at 200, on a scale where 240 is
// red again.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Yellow = RGB(255, 255, 0);
constexpr TColor Green = RGB(0, 255, 0);
constexpr TColor Cyan = RGB(0, 255, 255);
constexpr TColor Blue = RGB(0, 0, 255);
constexpr TColor Magenta = RGB(255, 0, 255);
constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Black = RGB(0, 0, 0);

// Spells out the three channels for the failure messages.
std::string Describe(TColor C) {
    return "(" + std::to_string(GetRValue(C)) + ", " + std::to_string(GetGValue(C)) + ", " +
           std::to_string(GetBValue(C)) + ")";
}

struct THLSCase {
    TColor Color;
    THLSColor Expected;
};

// White, black and grey have saturation 0 and come out with hue 160, the same number as blue, so a
// hue means nothing without looking at the saturation.
TEST(ColorConversion, RGBToHLSAtThePureColours) {
    const THLSCase Cases[] = {
        {Red, {0, 120, 240}},    {Yellow, {40, 120, 240}}, {Green, {80, 120, 240}},
        {Cyan, {120, 120, 240}}, {Blue, {160, 120, 240}},  {Magenta, {200, 120, 240}},
        {White, {160, 240, 0}},  {Black, {160, 0, 0}},     {RGB(128, 128, 128), {160, 120, 0}},
    };
    for (const THLSCase& C : Cases) {
        const THLSColor H = RGBToHLS(C.Color);
        EXPECT_EQ(H, C.Expected) << Describe(C.Color) << " gave " << int(H.H) << "/" << int(H.L)
                                 << "/" << int(H.S);
    }
}

TEST(ColorConversion, RoundTripsExceptMidGreyWhichTruncates) {
    for (TColor C : {Red, Yellow, Green, Cyan, Blue, Magenta, White, Black})
        EXPECT_EQ(HLSToRGB(RGBToHLS(C)), C) << Describe(C);
    // Grey 128 has lightness 120, and 120 * 255 / 240 = 127.5 is cut down to 127 on the way back.
    EXPECT_EQ(HLSToRGB(RGBToHLS(RGB(128, 128, 128))), RGB(127, 127, 127));
}

TEST(ColorConversion, PackedLayoutIsHueLightnessSaturation) {
    // Hue is in the highest of the three bytes: 0x28 is 40, 0x78 is 120 and 0xF0 is 240.
    EXPECT_EQ(RGBToHLS(Yellow).Packed(), 0x2878F0u);
    EXPECT_EQ(THLSColor::FromPacked(0x2878F0u), THLSColor(40, 120, 240));
}

TEST(ColorWheel, HuesWrapAndMapOntoThePaintersWheel) {
    // Both ends of the range 0 to 240 are kept, so 240 stays while 241 becomes 1.
    EXPECT_EQ(WrapHue(-10), 230);
    EXPECT_EQ(WrapHue(240), 240);
    EXPECT_EQ(WrapHue(241), 1);
    EXPECT_EQ(WrapHue(-480), 0);
    // Red to yellow is stretched from 40 steps to 80, yellow to blue squeezed from 120 to 80, and
    // from blue on the hues stay put.
    const std::pair<int, int> ToPaint[] = {{0, 0},     {40, 80},   {80, 107}, {120, 133},
                                           {160, 160}, {200, 200}, {240, 240}};
    for (auto [Light, Paint] : ToPaint)
        EXPECT_EQ(HueToPaintWheel(Light), Paint) << Light;
    EXPECT_EQ(HueFromPaintWheel(80), 40);
    // 80 lands at 106.67, rounded to 107; back again that is 40 + 27 * 1.5 = 80.5, which ends at
    // 81.
    EXPECT_EQ(HueFromPaintWheel(HueToPaintWheel(80)), 81); // green moves by one step
}

TEST(ColorBlend, HueTakesTheShorterArcAndWraps) {
    const THLSColor Magentaish(220, 120, 240), Orange(20, 120, 240);
    // Across red, not through green; 240 and 0 are both red.
    EXPECT_EQ(BlendHue(Magentaish, Orange, 0.5), 240);
    // The arc is 40 steps long, so half of it is 20: 220 + 20 = 240 one way, 20 - 20 = 0 the
    // other.
    EXPECT_EQ(BlendHue(Orange, Magentaish, 0.5), 0);
    EXPECT_EQ(BlendHue(THLSColor(0, 120, 240), THLSColor(120, 120, 240), 0.5), 60);
    // At exactly 120 apart neither arc is shorter and the hue goes upwards from the first colour,
    // so swapping the colours gives 180 instead of 60.
    EXPECT_EQ(BlendHue(THLSColor(120, 120, 240), THLSColor(0, 120, 240), 0.5), 180);
    EXPECT_EQ(BlendHue(THLSColor(10, 0, 0), THLSColor(99, 0, 240), 0.1), 99); // grey has no hue
    EXPECT_EQ(BlendHue(THLSColor(99, 0, 240), THLSColor(10, 0, 0), 0.9), 99);
}

TEST(ColorBlend, RoundingIsHalfToEven) {
    // (1 - 0) * 0.5 = 0.5 -> 0; (3 - 0) * 0.5 = 1.5 -> 2
    EXPECT_EQ(BlendLightness(THLSColor(0, 0, 0), THLSColor(0, 1, 0), 0.5), 0);
    EXPECT_EQ(BlendLightness(THLSColor(0, 0, 0), THLSColor(0, 3, 0), 0.5), 2);
    // The step is rounded, not the sum, so swapping the two colours can change the result: 1 here,
    // 0 above.
    EXPECT_EQ(BlendLightness(THLSColor(0, 1, 0), THLSColor(0, 0, 0), 0.5), 1); // 1 + round(-0.5)
    EXPECT_EQ(BlendSaturation(THLSColor(0, 100, 0), THLSColor(0, 100, 5), 0.5), 2);
    // At lightness 240 the saturation says nothing, so the other colour's is taken whole, whatever
    // the share.
    EXPECT_EQ(BlendSaturation(THLSColor(0, 240, 0), THLSColor(0, 100, 77), 0.5), 77); // white
    EXPECT_EQ(BlendSaturation(THLSColor(0, 100, 50), THLSColor(0, 240, 0), 0.5), 50);
}

struct TMixCase {
    const char* What;
    TColor A, B;
    // The share of B: 0 gives A unchanged and 1 gives B.
    double T;
    TColor Expected;
};

// In the first row yellow sits at 80 on the painter's wheel and blue at 160; their middle, 120, is
// light hue 100, between green and cyan, which is the hue of (43, 213, 128).
const TMixCase MixCases[] = {
    {"yellow and blue give green", Yellow, Blue, 0.5, RGB(43, 213, 128)},
    {"blue and yellow give the same green", Blue, Yellow, 0.5, RGB(43, 213, 128)},
    {"red and yellow give orange", Red, Yellow, 0.5, RGB(213, 128, 43)},
    {"red and blue give purple", Red, Blue, 0.5, RGB(213, 43, 213)},
    {"white and red give pink", White, Red, 0.5, RGB(255, 128, 128)},
    {"red and green give a dull brown", Red, Green, 0.5, RGB(155, 137, 100)},
    {"one drop of blue in yellow", Yellow, Blue, 1.0 / 6, RGB(128, 241, 14)},
    {"five drops of blue in yellow", Yellow, Blue, 5.0 / 6, RGB(14, 122, 241)},
    {"no share of the second colour", Yellow, Blue, 0, Yellow},
    {"all of the second colour", Yellow, Blue, 1, Blue},
};

class Mixing : public testing::TestWithParam<TMixCase> {};

TEST_P(Mixing, GivesThePaintersColour) {
    const TMixCase& C = GetParam();
    const TColor Got = MixColors(C.A, C.B, C.T);
    EXPECT_EQ(Got, C.Expected) << C.What << ": got " << Describe(Got);
}

// Makes each row a test of its own, so one wrong colour does not hide the others.
INSTANTIATE_TEST_SUITE_P(EdgeValues, Mixing, testing::ValuesIn(MixCases));

// Red and green are 107 apart on the painter's wheel; the pairs 80 apart, such as yellow and blue,
// keep 160 at an equal mix.
TEST(ColorMix, RedAndGreenLoseSaturationFrom240To52) {
    EXPECT_EQ(int(MixHLS(RGBToHLS(Red), RGBToHLS(Green), 0.5).S), 52);
}

} // namespace
