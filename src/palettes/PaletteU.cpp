// Palettes and their loading from the palette list and the palette files.
#include "palettes/PaletteU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"

#include <algorithm>

namespace {

bool SameText(const std::string& A, const std::string& B) {
    return SameTextAscii(A, B);
}

} // namespace

TPaintPalette::TPaintPalette(int ACount) : FColors(std::size_t(std::max(ACount, 0)), clBlack) {}

void TPaintPalette::Assign(const TPaintPalette& Source) {
    // The loop runs over this palette's own count; a shorter Source makes GetColor throw after the
    // earlier colours have been copied.
    for (int I = 0; I < Count(); ++I)
        FColors[std::size_t(I)] = Source.GetColor(I);
}

int TPaintPalettes::IndexOf(const std::string& Name) const {
    for (int I = 0; I < Count(); ++I)
        if (SameText(FItems[std::size_t(I)].Name, Name))
            return I;
    return -1;
}

TPaintPalette& TPaintPalettes::Add(const std::string& Name, int CopyFrom) {
    if (IndexOf(Name) >= 0)
        AbortWithText("Palette \"" + Name + "\" already exists!");
    auto Palette = std::make_unique<TPaintPalette>(FPaletteSize);
    if (CopyFrom >= 0 && CopyFrom < Count())
        Palette->Assign(Items(CopyFrom));
    // Each palette lives in its own allocation, so references returned by Add stay valid while
    // FItems grows, until Clear.
    FItems.push_back(TItem{Name, std::move(Palette)});
    return *FItems.back().Palette;
}

void LoadPalettes(TPaintPalettes& Palettes, const TIniFile& SystemIni,
                  const std::string& PaletteFolder, bool OnlyEnabled) {
    for (const std::string& Line : SystemIni.ReadSectionValues("Palettes")) {
        // "Name=1" splits into "Name" and 1. A line without "=" is taken whole as the name with
        // flag 0, so it loads only when OnlyEnabled is off.
        const std::size_t Eq = Line.find('=');
        const std::string Name = Line.substr(0, Eq);
        const int Flag = Eq == std::string::npos ? 0 : ParseIniInteger(Line.substr(Eq + 1), 0);
        if (Flag != 1 && OnlyEnabled)
            continue;
        // Added before its file is read, so a palette whose file fails still keeps its place in
        // the list.
        TPaintPalette& Palette = Palettes.Add(Name, -1);
        const std::string FileName = PaletteFolder + Name + ".ini";
        // Declared outside the try: after a failed load it is still empty, and the loop below then
        // reads 0, black, for every key.
        TIniText File;
        try {
            File = LoadIniFileOrThrow(FileName);
        } catch (const std::exception&) {
            // Its blobs stay black, and the parent learns which file and setting to mend.
            WarnAloud("msgBadPalette",
                      FormatText(LookupMessage("msgBadPalette"), {FileName, Name}));
        }
        // Keys count from 1 and colours from 0, so key "1" fills colour 0.
        for (int K = 1; K <= Palette.Count(); ++K)
            Palette.SetColor(
                K - 1, TColor(ParseIniInteger(File.ReadString("Pal", std::to_string(K), ""), 0)));
    }
}
