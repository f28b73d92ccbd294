// The picture-file tool: its command line, the line-art conversion, round trips through
// pack, info and unpack, failures that leave nothing behind, and one run of the real binary.
#include "FilesTestSupport.h"
#include "TwkPackU.h"
#include "files/VxGraphicU.h"
#include "painting/RasterOpsU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests the tool at three depths. Tables of command lines go straight to ParseTwkPackArgs; the
// conversion functions get a small image built by hand; and the TwkPackRuns fixture calls
// TwkPackMain inside the test process, with string streams in place of the console, and then reads
// back the files it wrote. A last test starts the real binary as a child process to check its exit
// codes and output. The runs of one test share a temporary folder, where Source() writes the
// drawing to be packed.
struct TArgsCase {
    std::vector<std::string> Args;
    const char* Error; // "" when the command line is valid
};

} // namespace

class TwkPackArgs : public testing::TestWithParam<TArgsCase> {};

TEST_P(TwkPackArgs, AcceptOrExplain) {
    const TArgsCase& Case = GetParam();
    // An empty text is found in every string, so valid lines need this branch of their own and
    // return before the message check.
    if (std::string(Case.Error).empty()) {
        EXPECT_NO_THROW(ParseTwkPackArgs(Case.Args));
        return;
    }
    try {
        ParseTwkPackArgs(Case.Args);
        FAIL() << "accepted";
    } catch (const ETwkPackUsage& E) {
        EXPECT_NE(std::string(E.what()).find(Case.Error), std::string::npos) << E.what();
    }
}

// --lines refuses 6 and -6 but takes -5, and --close-gaps refuses 33. A value may begin with a
// dash, as -6 gets as far as the range check, and after -- a file name may too.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, TwkPackArgs,
    testing::Values(
        TArgsCase{{"--help"}, ""}, TArgsCase{{"pack", "a.gif", "-o", "a.twk"}, ""},
        TArgsCase{{"pack", "--title=Cat", "a.gif", "--output", "a.twk"}, ""},
        TArgsCase{{"unpack", "a.twk", "-o", "a.gif"}, ""},
        TArgsCase{{"info", "--", "-odd name.twk"}, ""}, TArgsCase{{}, "No command"},
        TArgsCase{{"frob"}, "Unknown command"}, TArgsCase{{"pack", "a.gif"}, "No output file"},
        TArgsCase{{"pack", "-o", "a.twk"}, "No image file"},
        TArgsCase{{"pack", "a.gif", "b.gif", "-o", "a.twk"}, "one too many"},
        TArgsCase{{"pack", "a.gif", "-o"}, "-o needs a value"},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--lines", "6"}, "-5 to 5"},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--lines", "-6"}, "-5 to 5"},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--lines", "2x"}, "-5 to 5"},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--lines=-5"}, ""},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--close-gaps=2"}, ""},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--close-gaps", "33"}, "0 to 32"},
        TArgsCase{{"unpack", "a.twk", "-o", "a.gif", "--close-gaps", "2"}, "belongs to pack"},
        TArgsCase{{"pack", "a.gif", "-o", "a.twk", "--colour"}, "Unknown option"},
        TArgsCase{{"unpack", "a.twk", "-o", "a.gif", "--title", "T"}, "belongs to pack"},
        TArgsCase{{"info", "a.twk", "-o", "x"}, "info writes no file"}));

TEST(TwkPackArgs, FillTheOptions) {
    const TTwkPackOptions O =
        ParseTwkPackArgs({"pack", "in.jpg", "-o", "out.twk", "--title", "Cat", "--author=Ann",
                          "--description", "Long\ntext", "--lines", "-2", "--keep-colours"});
    EXPECT_EQ(O.Command, TTwkPackCommand::Pack);
    EXPECT_EQ(O.Input, "in.jpg");
    EXPECT_EQ(O.Output, "out.twk");
    EXPECT_EQ(O.Title, "Cat");
    EXPECT_EQ(O.Author, "Ann");
    EXPECT_EQ(O.Description, "Long\ntext");
    EXPECT_EQ(O.Lines, -2);
    EXPECT_TRUE(O.KeepColours);
    // Title is optional, so a missing --title can be told from an empty one; pack then falls back
    // on the image's name.
    EXPECT_FALSE(ParseTwkPackArgs({"pack", "a.gif", "-o", "a.twk"}).Title.has_value());
}

TEST(MakeLineArt, SplitsAtTheThresholdAndWhitensTransparency) {
    TGifImage Image{TBitmap(5, 1), TMonoBitmap(5, 1, false), true};
    Image.Pixels.SetPixel(0, 0, RGB(127, 127, 127)); // just below 128
    Image.Pixels.SetPixel(1, 0, RGB(128, 128, 128)); // at the threshold: white
    Image.Pixels.SetPixel(2, 0, RGB(0, 0, 255));     // dark blue: brightness 29
    Image.Pixels.SetPixel(3, 0, RGB(255, 255, 0));   // yellow: 226
    Image.Pixels.SetPixel(4, 0, clBlack);
    Image.Transparency.SetBit(4, 0, true); // transparent black
    const TBitmap Art = MakeLineArt(Image, 128);
    // The last pixel is as dark as the scale goes, so it can turn white only through its
    // transparency bit.
    const TColor Expected[] = {clBlack, clWhite, clBlack, clWhite, clWhite};
    for (int X = 0; X < 5; ++X)
        EXPECT_EQ(Art.Pixel(X, 0), Expected[X]) << X;
    // No brightness lies below 0, so threshold 0 turns even the dark blue white.
    EXPECT_EQ(MakeLineArt(Image, 0).Pixel(2, 0), clWhite);
    const TBitmap Flat = FlattenOnWhite(Image);
    EXPECT_EQ(Flat.Pixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(Flat.Pixel(4, 0), clWhite);
}

namespace {

class TwkPackRuns : public testing::Test {
protected:
    // Both streams are emptied first, so Out and Err hold the text of the latest run alone.
    int Run(const std::vector<std::string>& Args) {
        Out.str("");
        Err.str("");
        return TwkPackMain(Args, Out, Err);
    }
    // Writes Image as it stands at the call, under one fixed name, so a test that wants another
    // drawing must change Image first; a second call overwrites the file.
    std::string Source() {
        TMemorySink Bmp;
        EncodeBmp24(Image, Bmp);
        WriteBytes(Folder.Path("drawing.bmp"), Bmp.Bytes);
        return Folder.Path("drawing.bmp");
    }

    TTempFolder Folder;
    TBitmap Image = NumberedBitmap(23, 17, 5);
    std::ostringstream Out, Err;
};

} // namespace

// A square outline whose right side has a gap two pixels high: paint poured inside runs out
// unless the gap is closed.
TEST_F(TwkPackRuns, CloseGapsKeepsTheFillInside) {
    Image = TBitmap(24, 24);
    for (int Y = 0; Y < 24; ++Y)
        for (int X = 0; X < 24; ++X)
            Image.SetPixel(X, Y, clWhite);
    // Sides run from 4 to 19. The right side leaves out rows 11 and 12, which is the gap of two
    // pixels.
    for (int I = 4; I < 20; ++I) {
        Image.SetPixel(I, 4, clBlack);
        Image.SetPixel(I, 19, clBlack);
        Image.SetPixel(4, I, clBlack);
        if (I != 11 && I != 12)
            Image.SetPixel(19, I, clBlack);
    }
    const std::string Drawing = Source();
    struct TCase {
        const char* Gaps;
        bool Leaks;
    };
    // The option names the widest gap to close: 1 is too small for this gap of two, so paint still
    // escapes, while 2 seals it.
    for (const TCase Case : {TCase{"0", true}, TCase{"1", true}, TCase{"2", false}}) {
        const std::string Picture = Folder.Path(std::string("closed") + Case.Gaps + ".twk");
        ASSERT_EQ(Run({"pack", Drawing, "-o", Picture, "--close-gaps", Case.Gaps}), kTwkPackOk)
            << Err.str();
        TVxGraphic Loaded;
        Loaded.LoadFromFile(Picture);
        TBitmap Page = Loaded.Image().Pixels;
        // Paint starts inside the square and stops at black, so the corner pixel (1, 1) changes
        // colour only when paint has found the gap.
        FloodFillBorder(Page, TPoint{10, 10}, clBlack, RGB(255, 0, 0), mmOver);
        EXPECT_EQ(Page.Pixel(10, 10), RGB(255, 0, 0)) << Case.Gaps;
        EXPECT_EQ(Page.Pixel(1, 1) != clWhite, Case.Leaks) << "--close-gaps " << Case.Gaps;
        EXPECT_EQ(Page.Pixel(19, 5), clBlack) << "the outline stays";
    }
}

TEST_F(TwkPackRuns, PackInfoUnpackGiveBackTextsAndLineArt) {
    const std::string Picture = Folder.Path("cat.twk");
    ASSERT_EQ(Run({"pack", Source(), "-o", Picture, "--title", "Cat", "--author", "Ann",
                   "--description", "A cat\non a mat"}),
              kTwkPackOk)
        << Err.str();
    ASSERT_EQ(Run({"info", Picture}), kTwkPackOk) << Err.str();
    EXPECT_EQ(Out.str(), "File:        " + Picture +
                             "\nTitle:       Cat\nAuthor:      Ann\n"
                             "Description: A cat\n             on a mat\n"
                             "Version:     2\nSize:        23 x 17\n");

    // Cleaning the drawing here with default options must give what pack wrote when neither
    // --lines nor --close-gaps was passed.
    const TBitmap Expected = CleanLineArt(TGifImage{Image, TMonoBitmap(), false}, {});
    ASSERT_EQ(Run({"unpack", Picture, "-o", Folder.Path("back.gif")}), kTwkPackOk) << Err.str();
    TFileSource Gif(Folder.Path("back.gif"));
    EXPECT_TRUE(DecodeGif(Gif).Pixels == Expected);

    TVxGraphic Loaded;
    Loaded.LoadFromFile(Picture);
    EXPECT_EQ(Loaded.Title(), "Cat");
    EXPECT_TRUE(Loaded.Image().Pixels == Expected);
}

TEST_F(TwkPackRuns, KeepColoursKeepsEveryPixelAndTheTitleDefaultsToTheImageName) {
    const std::string Picture = Folder.Path("colours.twk");
    ASSERT_EQ(Run({"pack", Source(), "-o", Picture, "--keep-colours"}), kTwkPackOk) << Err.str();
    TVxGraphic Loaded;
    Loaded.LoadFromFile(Picture);
    EXPECT_EQ(Loaded.Title(), "drawing");
    EXPECT_TRUE(Loaded.Image().Pixels == Image); // 391 colours, still exact
}

TEST_F(TwkPackRuns, FailuresSayWhyAndLeaveNothingHalfWritten) {
    const std::string Picture = Folder.Path("keep.twk");
    // A good picture is stored first; the failing pack commands aimed at the same path must not
    // touch a byte of it.
    ASSERT_EQ(Run({"pack", Source(), "-o", Picture}), kTwkPackOk);
    const std::vector<std::uint8_t> Before = FileBytes(Picture);
    WriteBytes(Folder.Path("fake.gif"), {'n', 'o', 't', ' ', 'a', ' ', 'g', 'i', 'f'});

    // These command lines are well formed, and the failure lies in the files or texts they name,
    // so they end in kTwkPackFailed. 256 and 65536 bytes are each one more than the longest title
    // and description that can be saved.
    const struct {
        std::vector<std::string> Args;
        const char* Error;
    } Cases[] = {
        {{"pack", Folder.Path("missing.bmp"), "-o", Picture}, "not found"},
        {{"pack", Folder.Path("fake.gif"), "-o", Picture}, "Not a GIF file"},
        {{"pack", Source(), "-o", Picture, "--title", std::string(256, 't')}, "title is 256"},
        {{"pack", Source(), "-o", Picture, "--description", std::string(65536, 'd')},
         "description is 65536"},
        {{"pack", Source(), "-o", Folder.Path("wrong.gif")}, "must end in .twk"},
        {{"unpack", Source(), "-o", Folder.Path("out.gif")}, "must end in .twk"},
        {{"unpack", Picture, "-o", Folder.Path("out.png")}, "must end in .gif or .bmp"},
        {{"info", Folder.Path("fake.gif")}, "must end in .twk"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Run(Case.Args), kTwkPackFailed) << Case.Error;
        EXPECT_NE(Err.str().find(Case.Error), std::string::npos) << Err.str();
    }
    EXPECT_EQ(FileBytes(Picture), Before);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("out.gif")));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("wrong.gif")));
}

TEST_F(TwkPackRuns, DamagedPictureShowsItsHeaderButFails) {
    const std::string Picture = Folder.Path("torn.twk");
    ASSERT_EQ(Run({"pack", Source(), "-o", Picture, "--title", "Torn"}), kTwkPackOk);
    std::vector<std::uint8_t> Bytes = FileBytes(Picture);
    // Losing five bytes at the end harms the image and leaves the header whole, which is why info
    // can still print the title.
    Bytes.resize(Bytes.size() - 5);
    WriteBytes(Picture, Bytes);
    EXPECT_EQ(Run({"info", Picture}), kTwkPackFailed);
    EXPECT_NE(Out.str().find("Title:       Torn"), std::string::npos);
    EXPECT_NE(Err.str().find("\"" + Picture + "\" is damaged"), std::string::npos) << Err.str();
    EXPECT_EQ(Run({"unpack", Picture, "-o", Folder.Path("torn.gif")}), kTwkPackFailed);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("torn.gif")));
}

TEST_F(TwkPackRuns, TooLargePictureIsNamedInWordsNotByKey) {
    // One 1 x 1 block on a 20000 x 20000 canvas makes a tiny file that claims 400 million pixels,
    // so the size limit is tested without building a huge image.
    TGifBlockSpec Dot;
    Dot.Width = 1, Dot.Height = 1, Dot.Indexes = {0};
    const std::string Picture = Folder.Path("huge.twk");
    WriteBytes(Picture, EncodeVxPicture({2, "Huge", "", "", 20000, 20000},
                                        MakeGif(20000, 20000, {clBlack, clWhite}, {Dot})));
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"info", Picture},
          std::vector<std::string>{"unpack", Picture, "-o", Folder.Path("huge.gif")}}) {
        Err.str("");
        EXPECT_EQ(Run(Args), kTwkPackFailed);
        EXPECT_NE(Err.str().find("\"" + Picture + "\" holds a picture too large"),
                  std::string::npos)
            << Err.str();
        // The keys behind the messages begin with err, as in errTooLarge, so finding it would mean
        // a raw key had reached the user.
        EXPECT_EQ(Err.str().find("err"), std::string::npos) << Err.str();
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("huge.gif")));
}

namespace {

// Runs the installed binary; returns its exit code and what it printed on stdout.
int RunBinary(const std::vector<std::string>& Args, std::string& Output) {
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        return -1;
    const pid_t Child = ::fork();
    // The child sends its standard output into the pipe. _exit is reached only if execv fails; it
    // skips the exit handlers and buffers inherited from the test program.
    if (Child == 0) {
        ::dup2(Pipe[1], 1);
        ::close(Pipe[0]);
        std::vector<char*> Argv{const_cast<char*>(TWKPACK_PATH)};
        for (const std::string& Arg : Args)
            Argv.push_back(const_cast<char*>(Arg.c_str()));
        Argv.push_back(nullptr);
        ::execv(TWKPACK_PATH, Argv.data());
        ::_exit(127);
    }
    ::close(Pipe[1]);
    // The parent's write end must be closed by now, or read would never report the end. Reading
    // comes before waitpid because a child facing a full pipe would block and never exit.
    char Buffer[4096];
    for (ssize_t N; (N = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, std::size_t(N));
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // -1 stands for a child that did not exit by itself, such as one ended by a signal.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

} // namespace

TEST_F(TwkPackRuns, TheShippedBinaryPacksAndReports) {
    const std::string Picture = Folder.Path("bin.twk");
    std::string Output;
    EXPECT_EQ(RunBinary({"pack", Source(), "-o", Picture, "--title", "Binary"}, Output), 0);
    // RunBinary appends, so the text of the first run is cleared to keep it out of the search
    // below.
    Output.clear();
    EXPECT_EQ(RunBinary({"info", Picture}, Output), 0);
    EXPECT_NE(Output.find("Title:       Binary"), std::string::npos) << Output;
    // A faulty command line exits with 2, a command that fails in its work with 1.
    EXPECT_EQ(RunBinary({"pack", "--bogus"}, Output), 2);
    EXPECT_EQ(RunBinary({"info", Folder.Path("none.twk")}, Output), 1);
}
