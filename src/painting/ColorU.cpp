// The mixing arithmetic: exact integer conversions between RGB and HLS, and the blend on the
// painter's wheel that takes saturation away from mixes of far-apart hues.
#include "painting/ColorU.h"

#include "painting/GraphicsUtilU.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int GreyLimit = 10;   // below: a grey or a black
constexpr int WhiteLimit = 230; // above: a white
constexpr double HueDistanceLimit = 0.5;
constexpr double Desaturation = 1.0;
constexpr double DominantHueLimit = 0.8;

// Nearest integer, halves to the even neighbour (the default rounding mode).
int RoundHalfEven(double X) {
    return int(std::nearbyint(X));
}

} // namespace

int WrapHue(int H) {
    while (H < 0)
        H += 240;
    while (H > 240)
        H -= 240;
    return H;
}

THLSColor RGBToHLS(TColor C) {
    const int R = GetRValue(C);
    const int G = GetGValue(C);
    const int B = GetBValue(C);
    const int Max = std::max({R, G, B});
    const int Min = std::min({R, G, B});
    const int L = RoundDiv((Max + Min) * 240, 510);
    if (Max == Min)
        return THLSColor(160, L, 0);
    const int Delta = Max - Min;
    const int S =
        L <= 120 ? RoundDiv(Delta * 240, Max + Min) : RoundDiv(Delta * 240, 510 - Max - Min);
    const int Rd = RoundDiv((Max - R) * 40, Delta);
    const int Gd = RoundDiv((Max - G) * 40, Delta);
    const int Bd = RoundDiv((Max - B) * 40, Delta);
    int H;
    if (R == Max)
        H = Bd - Gd;
    else if (G == Max)
        H = 80 + Rd - Bd;
    else
        H = 160 + Gd - Rd;
    return THLSColor(WrapHue(H), L, S);
}

int HueToRGB(int Lo, int Hi, int H) {
    H = WrapHue(H);
    if (H < 40)
        return Lo + RoundDiv((Hi - Lo) * H, 40);
    if (H < 120)
        return Hi;
    if (H < 160)
        return Lo + RoundDiv((Hi - Lo) * (160 - H), 40);
    return Lo;
}

TColor HLSToRGB(THLSColor C) {
    const int H = C.H;
    const int L = C.L;
    const int S = C.S;
    if (S == 0) {
        const int Grey = L * 255 / 240;
        return RGB(Grey, Grey, Grey);
    }
    const int M2 = L <= 120 ? RoundDiv(L * (240 + S), 240) : L + S - RoundDiv(L * S, 240);
    const int M1 = 2 * L - M2;
    const int R = RoundDiv(HueToRGB(M1, M2, H + 80) * 255, 240);
    const int G = RoundDiv(HueToRGB(M1, M2, H) * 255, 240);
    const int B = RoundDiv(HueToRGB(M1, M2, H - 80) * 255, 240);
    return TColor(R + 256 * G + 65536 * B);
}

THLSColor ColorToHLS(TColor C) {
    return RGBToHLS(ResolveColor(C));
}

TColor HLSToColor(THLSColor C) {
    return HLSToRGB(C);
}

int HueToPaintWheel(int H) {
    if (H <= 40)
        return RoundDiv(H * 80, 40);
    if (H <= 160)
        return RoundDiv((H - 40) * 80, 120) + 80;
    return H;
}

int HueFromPaintWheel(int H) {
    if (H <= 80)
        return RoundDiv(H * 40, 80);
    if (H <= 160)
        return RoundDiv((H - 80) * 120, 80) + 40;
    return H;
}

int BlendHue(THLSColor A, THLSColor B, double T) {
    if (A.S == 0)
        return B.H;
    if (B.S == 0)
        return A.H;
    int D = int(B.H) - int(A.H); // along the shorter arc; exactly 120 goes forwards
    if (D <= -120)
        D += 240;
    else if (D > 120)
        D -= 240;
    int H = A.H + RoundHalfEven(D * T);
    if (H < 0)
        H += 240;
    else if (H > 240)
        H -= 240;
    return H;
}

int BlendLightness(THLSColor A, THLSColor B, double T) {
    return A.L + RoundHalfEven((int(B.L) - int(A.L)) * T);
}

int BlendSaturation(THLSColor A, THLSColor B, double T) {
    if (A.L == 240) // white takes the other colour's saturation
        return B.S;
    if (B.L == 240)
        return A.S;
    return RoundHalfEven((int(B.S) - int(A.S)) * T + A.S);
}

THLSColor BlendHLS(THLSColor A, THLSColor B, double T) {
    return THLSColor(BlendHue(A, B, T), BlendLightness(A, B, T), BlendSaturation(A, B, T));
}

THLSColor MixHLS(THLSColor A, THLSColor B, double T) {
    // Greys, blacks and whites have no hue of their own: they take the other colour's.
    auto HasNoHue = [](THLSColor Self, THLSColor Other) {
        return (Self.S < GreyLimit && Other.S >= GreyLimit) ||
               (Self.L < GreyLimit && Other.L >= GreyLimit) ||
               (Self.L > WhiteLimit && Other.L <= WhiteLimit);
    };
    if (HasNoHue(A, B))
        A.H = B.H;
    else if (HasNoHue(B, A))
        B.H = A.H;

    A.H = std::uint8_t(HueToPaintWheel(A.H));
    B.H = std::uint8_t(HueToPaintWheel(B.H));
    THLSColor M = BlendHLS(A, B, T);

    double E = std::abs(int(A.H) - int(B.H)) / 120.0; // 0 equal hues, 1 opposite hues
    if (E > 1)
        E = 2 - E;
    if (E > HueDistanceLimit) {
        const double K = (E - HueDistanceLimit) / (1 - HueDistanceLimit);
        double W = 2 * T; // 0 at either end, 1 in the middle
        if (W > 1)
            W = 2 - W;
        M.S = std::uint8_t(RoundHalfEven((1 - Desaturation * W * K) * M.S));
        if (K > DominantHueLimit) // nearly opposite hues: the larger share decides
            M.H = T >= 0.5 ? B.H : A.H;
    }
    M.H = std::uint8_t(HueFromPaintWheel(M.H));
    return M;
}

TColor MixColors(TColor A, TColor B, double T) {
    return HLSToColor(MixHLS(ColorToHLS(A), ColorToHLS(B), T));
}
