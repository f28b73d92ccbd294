// Colour mixing the way paints mix: colours in hue, lightness and saturation on a 0..240
// scale, hues on a painter's wheel where red, yellow and blue sit at equal distances.
#pragma once

#include "painting/PaintCommonU.h"

#include <cstdint>

// Hue, lightness and saturation, each 0..240 (hue 0 and 240 are the same red). Packed as
// 0x00HHLLSS; every field is kept in its byte.
struct THLSColor {
    std::uint8_t H = 0;
    std::uint8_t L = 0;
    std::uint8_t S = 0;

    THLSColor() = default;
    THLSColor(int AH, int AL, int AS)
        : H(std::uint8_t(AH)), L(std::uint8_t(AL)), S(std::uint8_t(AS)) {}

    std::uint32_t Packed() const { return std::uint32_t(H) << 16 | std::uint32_t(L) << 8 | S; }
    static THLSColor FromPacked(std::uint32_t V) {
        return THLSColor(int((V >> 16) & 0xFF), int((V >> 8) & 0xFF), int(V & 0xFF));
    }
    friend bool operator==(const THLSColor&, const THLSColor&) = default;
};

THLSColor RGBToHLS(TColor C);
TColor HLSToRGB(THLSColor C);
// A channel on the 0..240 scale between Lo and Hi at hue H.
int HueToRGB(int Lo, int Hi, int H);
THLSColor ColorToHLS(TColor C); // system colours resolved first
TColor HLSToColor(THLSColor C);
// Brought into 0..240; 240 itself stays.
int WrapHue(int H);
// The light wheel to the painter's wheel (yellow 40 -> 80, blue stays 160) and back.
int HueToPaintWheel(int H);
int HueFromPaintWheel(int H);

// T is the share of B: 0 gives A, 1 gives B.
int BlendHue(THLSColor A, THLSColor B, double T);
int BlendLightness(THLSColor A, THLSColor B, double T);
int BlendSaturation(THLSColor A, THLSColor B, double T);
THLSColor BlendHLS(THLSColor A, THLSColor B, double T);
THLSColor MixHLS(THLSColor A, THLSColor B, double T);
// Yellow and blue give green; far-apart colours give dull browns.
TColor MixColors(TColor A, TColor B, double T);
