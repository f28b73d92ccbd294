// twkpack's three commands over the core's picture files and image codecs.
#include "TwkPackU.h"

#include "SetPasswordCommand.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// A failure already explained to the user.
class ETwkPackFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lower-cases the extension, dot included, so that Pack and Unpack accept "CAT.TWK" as well as
// "cat.twk". RunTwkPack sends each command to its function here, and a failure travels back to it
// as an exception. Unpack and Info first put up a TWarningCollector and then call LoadPicture,
// which turns the core's collected warning into the text of that exception.
std::string LowerExt(const std::string& FileName) {
    std::string Ext = LowerAscii(ExtractFileExt(FileName));
    return Ext;
}

// The texts of the picture reader's refusals; the program takes them from its language file.
std::string EnglishMessage(const std::string& Key) {
    if (Key == "errOpenBadExt")
        return "\"%s\" is not a picture file: its name must end in .twk";
    if (Key == "errOpenNoExist")
        return "File \"%s\" not found";
    if (Key == "errCorrupt")
        return "\"%s\" is not a Tintwick picture file";
    if (Key == "errTooLarge")
        return "\"%s\" holds a picture too large to be read";
    return "\"%s\" cannot be read"; // never a bare key
}

// Why the picture file holds no image, in words, or empty when it holds one.
std::string ImageFaultText(const TVxGraphic& Picture, const std::string& FileName) {
    // Handled apart from EnglishMessage, whose text for this key says the file is no picture file
    // at all; here the file was loaded and only its image is bad.
    if (Picture.ImageFault() == "errCorrupt")
        return "\"" + FileName + "\" is damaged: its image cannot be read";
    if (Picture.ImageFault().empty())
        return {};
    return FormatText(EnglishMessage(Picture.ImageFault()), {FileName});
}

// A command's platform: the core's warnings go into a list, its messages are in English.
class TCommandPlatform : public TPlatformServices {
public:
    // Holds a reference, so the list must live as long as this platform is installed.
    explicit TCommandPlatform(std::vector<std::string>& AWarnings) : FWarnings(AWarnings) {}
    void ShowWarning(const std::string& Text) override { FWarnings.push_back(Text); }
    std::string LookupMessage(const std::string& Key) override { return EnglishMessage(Key); }

private:
    std::vector<std::string>& FWarnings;
};

// Collects the core's warnings while a command runs.
class TWarningCollector {
public:
    // Warnings is declared before FPrevious and is therefore already built when the new platform
    // receives a reference to it. Keep that order.
    TWarningCollector()
        : FPrevious(InstallPlatform(std::make_unique<TCommandPlatform>(Warnings))) {}
    // Runs on exceptions too, and puts the earlier platform back before Warnings is destroyed, so
    // no installed platform is left with a dead list.
    ~TWarningCollector() { InstallPlatform(std::move(FPrevious)); }
    // A copy or move would leave the installed platform writing into the first object's list.
    TWarningCollector(const TWarningCollector&) = delete;
    TWarningCollector& operator=(const TWarningCollector&) = delete;
    std::vector<std::string> Warnings;

private:
    std::unique_ptr<TPlatformServices> FPrevious;
};

void Pack(const TTwkPackOptions& Options, std::ostream& Out) {
    // An absent title falls back to the file name, "art/cat.png" giving "cat", whereas a title
    // given as empty stays empty.
    const TPictureTexts Texts{Options.Title ? *Options.Title
                                            : ChangeFileExt(ExtractFileName(Options.Input), ""),
                              Options.Author, Options.Description};
    // The texts and the output name are checked before the image is read, so a mistake there ends
    // the command early. No result is looked at, so a refusal has to arrive as an exception.
    CheckPictureTexts(Texts);
    if (LowerExt(Options.Output) != ".twk")
        throw ETwkPackFailed("The picture file's name must end in .twk: \"" + Options.Output +
                             "\"");
    // Cleaning settings not named here keep the defaults of their type.
    const TBitmap Picture =
        MakePictureImage(ReadDrawing(Options.Input),
                         {.KeepColours = Options.KeepColours,
                          .Cleaning = {.Lines = Options.Lines, .CloseGaps = Options.CloseGaps}});
    WritePictureFile(Options.Output, Texts, Picture);
    Out << "Wrote " << Options.Output << " (" << Picture.Width() << " x " << Picture.Height()
        << (Options.KeepColours ? ", own colours)" : ", line art)") << "\n";
}

// Loads a picture file; every refusal or damage becomes a failure with the reader's words.
TVxGraphic LoadPicture(const std::string& FileName, TWarningCollector& Collector) {
    TVxGraphic Picture;
    try {
        Picture.LoadFromFile(FileName);
    } catch (const ESilentAbort&) {
        // Only the first warning is reported, and the general sentence stands in when none was
        // collected. Other kinds of exception pass through to RunTwkPack.
        throw ETwkPackFailed(Collector.Warnings.empty() ? "Cannot read \"" + FileName + "\""
                                                        : Collector.Warnings.front());
    }
    return Picture;
}

void Unpack(const TTwkPackOptions& Options) {
    const std::string Ext = LowerExt(Options.Output);
    if (Ext != ".gif" && Ext != ".bmp")
        throw ETwkPackFailed("The image file's name must end in .gif or .bmp: \"" + Options.Output +
                             "\"");
    // Must exist before LoadPicture runs, or the warnings would go to the platform installed
    // earlier.
    TWarningCollector Collector;
    const TVxGraphic Picture = LoadPicture(Options.Input, Collector);
    // A file can load and still hold no usable image, so this comes before the pixels are touched.
    if (const std::string Fault = ImageFaultText(Picture, Options.Input); !Fault.empty())
        throw ETwkPackFailed(Fault);
    // The image is encoded fully in memory first, so a failing encoder leaves the output file
    // untouched.
    TMemorySink Bytes;
    if (Ext == ".gif")
        EncodeGif(Picture.Image().Pixels, Bytes);
    else
        EncodeBmp24(Picture.Image().Pixels, Bytes);
    WriteFileAtomic(Options.Output, Bytes.Bytes);
}

// Continuation lines of a long text line up under its first line.
std::string Indented(const std::string& Text) {
    std::string Out;
    for (char C : Text) {
        Out += C;
        // Thirteen spaces, the width of "Description: " and of the other padded labels in Info.
        if (C == '\n')
            Out += "             ";
    }
    return Out;
}

void Info(const TTwkPackOptions& Options, std::ostream& Out) {
    TWarningCollector Collector;
    const TVxGraphic Picture = LoadPicture(Options.Input, Collector);
    Out << "File:        " << Options.Input << "\n"
        << "Title:       " << Indented(Picture.Title()) << "\n"
        << "Author:      " << Indented(Picture.Author()) << "\n"
        << "Description: " << Indented(Picture.Description()) << "\n"
        << "Version:     " << int(Picture.Version()) << "\n"
        << "Size:        " << Picture.Width() << " x " << Picture.Height() << "\n";
    // Comes after the printing on purpose of order: a damaged picture still shows its texts and
    // size, yet the command ends with kTwkPackFailed.
    if (const std::string Fault = ImageFaultText(Picture, Options.Input); !Fault.empty())
        throw ETwkPackFailed(Fault);
}

} // namespace

int RunTwkPack(const TTwkPackOptions& Options, std::ostream& Out, std::ostream& Err) {
    try {
        switch (Options.Command) {
        case TTwkPackCommand::Help:
            Out << TwkPackUsage();
            break;
        case TTwkPackCommand::Version:
            Out << "twkpack " << TINTWICK_VERSION << "\n";
            break;
        case TTwkPackCommand::Pack:
            Pack(Options, Out);
            break;
        case TTwkPackCommand::Unpack:
            Unpack(Options);
            break;
        case TTwkPackCommand::Info:
            Info(Options, Out);
            break;
        }
        return kTwkPackOk;
    } catch (const std::exception& E) {
        // Failures from all commands end here as one line and exit code 1.
        Err << "twkpack: " << E.what() << "\n";
        return kTwkPackFailed;
    }
}

int TwkPackMain(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    // Taken out before parsing because set-password has its own arguments; it receives the words
    // after the command. The test for empty Args must come first, as Args[0] would not exist.
    if (!Args.empty() && Args[0] == "set-password")
        return SetPasswordMain({Args.begin() + 1, Args.end()}, ReadNewPasswordFromConsole, Out,
                               Err);
    TTwkPackOptions Options;
    try {
        Options = ParseTwkPackArgs(Args);
    } catch (const ETwkPackUsage& E) {
        // A wrong command line prints the reason and then the whole usage to Err, leaving Out
        // empty for scripts that read it.
        Err << "twkpack: " << E.what() << "\n\n" << TwkPackUsage();
        return kTwkPackUsage;
    }
    return RunTwkPack(Options, Out, Err);
}
