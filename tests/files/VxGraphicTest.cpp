// Picture files: both versions, the refusals in their order, damaged images, and a reader
// that survives every truncation and thousands of random byte flips.
#include "FilesTestSupport.h"
#include "Warnings.h"
#include "files/AppUtilsU.h"
#include "files/VxGraphicU.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Tests loading and saving of .twk pictures. PictureBytes builds whole files in memory, so a test
// can give the header a version or size of its choice, or cut and alter the bytes; the
// PictureFiles fixture writes them to a temporary folder and loads them into Picture. Two kinds of
// failure are told apart: a refused file raises ESilentAbort after one warning, while a readable
// header with a broken image still loads, with ImageFault naming the reason. The last tests feed
// in cut and damaged bytes and check the limits of a save.
TBitmap LineArt(int Width, int Height) {
    TBitmap B(Width, Height);
    B.Fill(clWhite);
    for (int X = 0; X < Width; ++X)
        B.SetPixel(X, Height / 2, clBlack);
    for (int Y = 0; Y < Height; ++Y)
        B.SetPixel(Width / 3, Y, clBlack);
    return B;
}

std::vector<std::uint8_t> GifOf(const TBitmap& Image) {
    TMemorySink Sink;
    EncodeGif(Image, Sink);
    return Sink.Bytes;
}

// The header's size is passed apart from the image, so a test can make the two disagree.
std::vector<std::uint8_t> PictureBytes(std::uint8_t Version, int HeaderWidth, int HeaderHeight,
                                       const TBitmap& Image, const std::string& Title = "Cat") {
    return EncodeVxPicture({Version, Title, "Ann", "A cat on a mat.", HeaderWidth, HeaderHeight},
                           GifOf(Image));
}

// Warnings are recorded; message keys read "<key>: <file>".
class PictureFiles : public testing::Test {
protected:
    void SetUp() override {
        // The file name fills the %s, so a warning reads as its bare key and the path, whatever
        // the wording shown to users.
        Collected.Platform->Messages = [](const std::string& Key) { return Key + ": %s"; };
    }
    std::string Write(const std::string& Name, const std::vector<std::uint8_t>& Bytes) {
        WriteBytes(Folder.Path(Name), Bytes);
        return Folder.Path(Name);
    }

    TTempFolder Folder;
    TWarningCollector Collected;
    // Another name for the collector's own list: clearing it here clears what the collector
    // recorded.
    std::vector<std::string>& Warnings = Collected.Warnings;
    TVxGraphic Picture;
};

} // namespace

TEST_F(PictureFiles, SavedPictureLoadsWithEveryField) {
    const TBitmap Image = LineArt(30, 20);
    SaveVxGraphic(Folder.Path("cat.twk"), "Cat", "Ann", "A cat\non a mat.", Image);
    Picture.LoadFromFile(Folder.Path("cat.twk"));
    EXPECT_EQ(Picture.FileName(), Folder.Path("cat.twk"));
    EXPECT_EQ(Picture.Version(), 2);
    EXPECT_EQ(Picture.Title(), "Cat");
    EXPECT_EQ(Picture.Author(), "Ann");
    EXPECT_EQ(Picture.Description(), "A cat\non a mat.");
    EXPECT_EQ(Picture.Width(), 30);
    EXPECT_EQ(Picture.Height(), 20);
    EXPECT_TRUE(Picture.Image().Pixels == Image);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(PictureFiles, VersionOneTakesItsSizeFromTheImage) {
    const std::string Name = Write("v1.twk", PictureBytes(1, 0, 0, LineArt(12, 9)));
    Picture.LoadFromFile(Name);
    EXPECT_EQ(Picture.Version(), 1);
    EXPECT_EQ(Picture.Width(), 12);
    EXPECT_EQ(Picture.Height(), 9);
    // A header-only load of a version-1 file keeps the size it had.
    const std::string Other = Write("other.twk", PictureBytes(1, 0, 0, LineArt(5, 5), "Dog"));
    Picture.Load(Other, true);
    EXPECT_EQ(Picture.Title(), "Dog");
    EXPECT_EQ(Picture.Width(), 12);
    EXPECT_EQ(Picture.Height(), 9);
}

TEST_F(PictureFiles, HeaderSizeCountsOnlyUntilTheImageIsRead) {
    // The header claims 100 x 50 for an image of 12 x 9, so each size shows where it came from.
    const std::string Name = Write("odd.twk", PictureBytes(2, 100, 50, LineArt(12, 9)));
    Picture.Load(Name, true);
    EXPECT_EQ(Picture.Width(), 100);
    EXPECT_EQ(Picture.Height(), 50);
    EXPECT_TRUE(Picture.Image().Pixels.Empty());
    Picture.Load(Name, false);
    EXPECT_EQ(Picture.Width(), 12);
    EXPECT_EQ(Picture.Height(), 9);
}

TEST_F(PictureFiles, LaterVersionsReadLikeVersionTwoAndEmptyTextsAreValid) {
    const std::vector<std::uint8_t> Bytes =
        EncodeVxPicture({7, "", "", "", 4, 3}, GifOf(LineArt(4, 3)));
    Picture.LoadFromFile(Write("v7.twk", Bytes));
    EXPECT_EQ(Picture.Version(), 7);
    EXPECT_EQ(Picture.Title(), "");
    EXPECT_EQ(Picture.Description(), "");
    EXPECT_EQ(Picture.Width(), 4);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(PictureFiles, SingleByteTitlesAreReadAsWindowsText) {
    // Byte E4 is a single letter in the Windows code page and becomes the two bytes C3 A4 in
    // UTF-8. The t after it ends the hex escape, which would swallow a following hex digit.
    Picture.Load(Write("latin.twk", PictureBytes(2, 1, 1, LineArt(1, 1), "K\xE4tzchen")), true);
    EXPECT_EQ(Picture.Title(), "K\xC3\xA4tzchen");
}

namespace {

struct TRefusal {
    const char* Name;     // file name to load
    const char* Content;  // "" = no such file; "valid", "short", "nozero"
    const char* Expected; // warning, or "" when the load succeeds
};

} // namespace

// PictureFiles is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PictureRefusals : public PictureFiles, public testing::WithParamInterface<TRefusal> {};

TEST_P(PictureRefusals, AreCheckedInOrder) {
    const TRefusal& Case = GetParam();
    // A picture loaded before: a refusal must leave it as it was.
    Picture.LoadFromFile(Write("before.twk", PictureBytes(2, 3, 2, LineArt(3, 2), "Before")));

    const std::string Content = Case.Content;
    std::vector<std::uint8_t> Bytes;
    if (Content == "valid") {
        Bytes = PictureBytes(2, 8, 8, LineArt(8, 8), "New");
    } else if (Content == "short") {
        Bytes = PictureBytes(2, 8, 8, LineArt(8, 8));
        // Three bytes is one less than the shortest start the reader accepts, four.
        Bytes.resize(3);
    } else if (Content == "nozero") {
        TMemorySink Memory;
        // The text goes through the scrambler so that the reader gets TWKX back in plain form.
        // Five bytes are long enough, so the refusal comes from what they say and not from the
        // length.
        TVxScrambleSink Sink(Memory);
        Sink.Write("TWKX\x02", 5);
        Bytes = Memory.Bytes;
    }
    const std::string Name = Folder.Path(Case.Name);
    if (!Content.empty())
        WriteBytes(Name, Bytes);

    if (std::string(Case.Expected).empty()) {
        Picture.LoadFromFile(Name);
        EXPECT_EQ(Picture.FileName(), Name);
        EXPECT_EQ(Picture.Title(), "New");
        EXPECT_TRUE(Warnings.empty());
        return;
    }
    EXPECT_THROW(Picture.LoadFromFile(Name), ESilentAbort);
    EXPECT_EQ(Warnings, std::vector<std::string>{std::string(Case.Expected) + ": " + Name});
    // The refusal empties the file name, while title and width still belong to the picture loaded
    // before.
    EXPECT_EQ(Picture.FileName(), "");
    EXPECT_EQ(Picture.Title(), "Before");
    EXPECT_EQ(Picture.Width(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureRefusals,
    testing::Values(TRefusal{"upper.TWK", "valid", ""}, TRefusal{"mixed.Twk", "valid", ""},
                    TRefusal{"missing.gif", "", "errOpenBadExt"}, // extension before existence
                    TRefusal{"real.gif", "valid", "errOpenBadExt"},
                    TRefusal{"pic.twk.bak", "valid", "errOpenBadExt"},
                    TRefusal{"noext", "valid", "errOpenBadExt"},
                    TRefusal{"missing.twk", "", "errOpenNoExist"},
                    TRefusal{"short.twk", "short", "errCorrupt"},
                    TRefusal{"nozero.twk", "nozero", "errCorrupt"}));

// An image that cannot be read leaves the header, an empty image and the message key the
// caller reports in its own way; the reader itself shows nothing.
TEST_F(PictureFiles, UnreadableImagesKeepTheHeaderAndSayWhy) {
    std::vector<std::uint8_t> Torn = PictureBytes(2, 30, 20, LineArt(30, 20), "Torn");
    // Ten bytes fewer at the end tear the image but leave the header complete.
    Torn.resize(Torn.size() - 10);
    TGifBlockSpec Dot;
    Dot.Width = 1, Dot.Height = 1, Dot.Indexes = {0};
    const std::vector<std::uint8_t> HugeGif = MakeGif(20000, 20000, {clBlack, clWhite}, {Dot});
    // The sound picture comes last, so it also shows that a fault from an earlier load does not
    // linger in the shared Picture.
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Title;
        int Width, Height; // from the header
        const char* Fault;
    } Cases[] = {
        {"torn.twk", Torn, "Torn", 30, 20, "errCorrupt"},
        {"huge.twk", EncodeVxPicture({2, "Huge", "Ann", "", 20000, 20000}, HugeGif), "Huge", 20000,
         20000, "errTooLarge"},
        {"fine.twk", PictureBytes(2, 9, 7, LineArt(9, 7), "Fine"), "Fine", 9, 7, ""},
    };
    for (const auto& Case : Cases) {
        const std::string Name = Write(Case.Name, Case.Bytes);
        Picture.LoadFromFile(Name);
        EXPECT_TRUE(Warnings.empty()) << Case.Name;
        EXPECT_EQ(Picture.ImageFault(), Case.Fault) << Case.Name;
        // *Case.Fault is 0 exactly when the fault text is empty, so an empty image is expected
        // just when there is a fault.
        EXPECT_EQ(Picture.Image().Pixels.Empty(), *Case.Fault != 0) << Case.Name;
        EXPECT_EQ(Picture.FileName(), Name);
        EXPECT_EQ(Picture.Title(), Case.Title);
        EXPECT_EQ(Picture.Width(), Case.Width);
        EXPECT_EQ(Picture.Height(), Case.Height);
    }
}

TEST_F(PictureFiles, EveryTruncationLoadsOrRefusesCleanly) {
    const std::vector<std::uint8_t> Whole = PictureBytes(2, 9, 7, LineArt(9, 7));
    for (std::size_t Length = 0; Length <= Whole.size(); ++Length) {
        Warnings.clear();
        const std::string Name =
            Write("cut.twk",
                  std::vector<std::uint8_t>(Whole.begin(), Whole.begin() + std::ptrdiff_t(Length)));
        // Four bytes are enough to be taken as a picture file. From there on nothing is thrown,
        // and what is missing shows in ImageFault until the last byte is there: one byte short
        // still counts as a fault.
        if (Length < 4) {
            EXPECT_THROW(Picture.LoadFromFile(Name), ESilentAbort) << Length;
            continue;
        }
        Picture.LoadFromFile(Name);
        EXPECT_EQ(Picture.FileName(), Name);
        const bool Complete = Length == Whole.size();
        EXPECT_EQ(Picture.ImageFault().empty(), Complete) << "length " << Length;
    }
}

TEST_F(PictureFiles, RandomByteFlipsNeverEscapeAsAnythingButARefusal) {
    const std::vector<std::uint8_t> Whole = PictureBytes(2, 16, 12, NumberedBitmap(16, 12));
    // A fixed seed gives the same flips in each run, so a failing round can be repeated.
    std::mt19937 Random(2024);
    for (int Round = 0; Round < 3000; ++Round) {
        std::vector<std::uint8_t> Bytes = Whole;
        // One to three flips a round. The value XORed in is 1 to 255, never 0, so a single flip
        // always changes its byte.
        const int Flips = 1 + int(Random() % 3);
        for (int F = 0; F < Flips; ++F)
            Bytes[Random() % Bytes.size()] ^= std::uint8_t(1 + Random() % 255);
        TMemorySource Source(Bytes);
        TVxDescrambler Stream(Source);
        // Damage elsewhere must end in a normal return; an exception of another type would pass
        // this handler and fail the test.
        try {
            Picture.LoadFromStream(Stream, "flipped.twk", false);
        } catch (const ESilentAbort&) {
            // a flip in the magic
        }
    }
    SUCCEED();
}

TEST_F(PictureFiles, SavingRefusesTooLongTextsAndLeavesTheOldFile) {
    const std::string Name = Folder.Path("keep.twk");
    SaveVxGraphic(Name, "Old", "", "", LineArt(4, 4));
    const std::vector<std::uint8_t> Before = FileBytes(Name);
    EXPECT_THROW(SaveVxGraphic(Name, std::string(256, 't'), "", "", LineArt(4, 4)),
                 std::length_error);
    EXPECT_THROW(SaveVxGraphic(Name, "", "", std::string(65536, 'd'), LineArt(4, 4)),
                 std::length_error);
    EXPECT_EQ(FileBytes(Name), Before);
    // The limits themselves still fit: 255 bytes for the title and 65535 for the description, one
    // less than the lengths refused above.
    SaveVxGraphic(Name, std::string(255, 't'), "", std::string(65535, 'd'), LineArt(4, 4));
    Picture.LoadFromFile(Name);
    EXPECT_EQ(Picture.Title().size(), 255u);
    EXPECT_EQ(Picture.Description().size(), 65535u);
}
