// Parsing twkpack's command line: a command, one file, and the options that command takes.
#include "TwkPackArgsU.h"

#include <charconv>

namespace {

// Turns the first word into a command by exact match, so "Pack" with a capital is refused.
// ParseTwkPackArgs calls this first and then lets TArgParser walk the remaining words into the
// same options. Each refusal in this parser is an ETwkPackUsage, whose text reaches the user. The
// command set-password appears only in the error text, because TwkPackMain takes it out before
// parsing starts.
TTwkPackCommand CommandOf(const std::string& Word) {
    if (Word == "pack")
        return TTwkPackCommand::Pack;
    if (Word == "unpack")
        return TTwkPackCommand::Unpack;
    if (Word == "info")
        return TTwkPackCommand::Info;
    if (Word == "--help" || Word == "-h" || Word == "help")
        return TTwkPackCommand::Help;
    if (Word == "--version")
        return TTwkPackCommand::Version;
    throw ETwkPackUsage("Unknown command \"" + Word +
                        "\" (use pack, unpack, info or set-password)");
}

// Accepts Text only when the whole of it is one decimal number within Lowest to Highest, both ends
// included. With 0 to 32, "32" passes, while "33", "3px", " 3" and "+3" are refused:
// std::from_chars skips no blanks and takes no plus sign.
int ParseWholeNumber(const std::string& Name, const std::string& Text, int Lowest, int Highest) {
    int Value = Lowest - 1;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    // Stop != End catches trailing characters, as in "3px", where from_chars succeeds but stops at
    // the "p". A number too big for int comes back as an Error.
    if (Text.empty() || Error != std::errc() || Stop != End || Value < Lowest || Value > Highest)
        throw ETwkPackUsage(Name + " needs a whole number from " + std::to_string(Lowest) + " to " +
                            std::to_string(Highest) + ", not \"" + Text + "\"");
    return Value;
}

// Walks the words after the command.
class TArgParser {
public:
    // Keeps references only, so both the words and the options must outlive the parser.
    TArgParser(const std::vector<std::string>& Args, TTwkPackOptions& Options)
        : FArgs(Args), FOptions(Options) {}

    void Run() {
        bool OptionsEnded = false;
        // Starts at 1 because word 0 is the command. FAt is a member so that Value can move it
        // past a word it has used up.
        for (FAt = 1; FAt < FArgs.size(); ++FAt) {
            const std::string& Word = FArgs[FAt];
            // After a bare "--" each word counts as a file name, which lets a file whose name
            // begins with a dash be given. A lone "-" is a file name too, because an option needs
            // more than one character.
            if (!OptionsEnded && Word == "--")
                OptionsEnded = true;
            else if (!OptionsEnded && Word.size() > 1 && Word[0] == '-')
                Option(Word);
            else if (FOptions.Input.empty())
                FOptions.Input = Word;
            else
                throw ETwkPackUsage("Only one file may be given, \"" + Word + "\" is one too many");
        }
    }

private:
    void Option(const std::string& Word) {
        std::string Name = Word;
        std::optional<std::string> Inline;
        // Only words starting with "--" are split, at the first equals sign: "--title=a=b" gives
        // the name "--title" and the value "a=b". "-o=x" stays whole and ends as an unknown
        // option.
        if (const std::size_t Equals = Word.find('=');
            Word.rfind("--", 0) == 0 && Equals != std::string::npos) {
            Name = Word.substr(0, Equals);
            Inline = Word.substr(Equals + 1);
        }
        const bool Pack = FOptions.Command == TTwkPackCommand::Pack;
        if (Name == "-o" || Name == "--output") {
            if (FOptions.Command == TTwkPackCommand::Info)
                throw ETwkPackUsage("info writes no file; leave out " + Name);
            FOptions.Output = Value(Name, Inline);
        } else if (Name == "--help" || Name == "-h") {
            // Replaces the command given; ParseTwkPackArgs looks for this after the walk, before
            // it asks for any files.
            FOptions.Command = TTwkPackCommand::Help;
        } else if (!Pack && (Name == "--title" || Name == "--author" || Name == "--description" ||
                             Name == "--lines" || Name == "--close-gaps" ||
                             Name == "--keep-colours" || Name == "--keep-colors")) {
            // This test stands ahead of the branches that store these options, so those run for
            // pack alone.
            throw ETwkPackUsage(Name + " belongs to pack");
        } else if (Name == "--title") {
            FOptions.Title = Value(Name, Inline);
        } else if (Name == "--author") {
            FOptions.Author = Value(Name, Inline);
        } else if (Name == "--description") {
            FOptions.Description = Value(Name, Inline);
        } else if (Name == "--lines") {
            // A repeated option simply overwrites the earlier value, so the last one counts.
            FOptions.Lines =
                ParseWholeNumber(Name, Value(Name, Inline), -MaxLinesStep, MaxLinesStep);
        } else if (Name == "--close-gaps") {
            FOptions.CloseGaps = ParseWholeNumber(Name, Value(Name, Inline), 0, MaxLineArtSteps);
        } else if ((Name == "--keep-colours" || Name == "--keep-colors") && !Inline) {
            // A plain switch: with a value attached, as in "--keep-colours=no", it does not match
            // here and is refused below.
            FOptions.KeepColours = true;
        } else {
            throw ETwkPackUsage("Unknown option \"" + Word + "\"");
        }
    }

    // An inline value wins even when it is empty, so "--title=" sets an empty title and does not
    // swallow the next word.
    std::string Value(const std::string& Name, const std::optional<std::string>& Inline) {
        if (Inline)
            return *Inline;
        if (FAt + 1 >= FArgs.size())
            throw ETwkPackUsage(Name + " needs a value");
        // Takes the next word whatever it begins with, which is what makes "--lines -3" work. For
        // "pack --lines -3 a.png", FAt goes from 1 to 2 here, and the loop in Run then goes on to
        // 3, the file.
        return FArgs[++FAt];
    }

    const std::vector<std::string>& FArgs;
    TTwkPackOptions& FOptions;
    std::size_t FAt = 1;
};

} // namespace

TTwkPackOptions ParseTwkPackArgs(const std::vector<std::string>& Args) {
    TTwkPackOptions Options;
    if (Args.empty())
        throw ETwkPackUsage("No command given");
    Options.Command = CommandOf(Args[0]);
    // Help and version return before any further words are looked at, so extra words after them
    // are not refused.
    if (Options.Command == TTwkPackCommand::Help || Options.Command == TTwkPackCommand::Version)
        return Options;
    TArgParser(Args, Options).Run();
    if (Options.Command == TTwkPackCommand::Help)
        return Options;
    if (Options.Input.empty())
        throw ETwkPackUsage(Options.Command == TTwkPackCommand::Pack ? "No image file given"
                                                                     : "No picture file given");
    // info needs no output file, and Option has already refused one for it.
    if (Options.Command != TTwkPackCommand::Info && Options.Output.empty())
        throw ETwkPackUsage("No output file given (-o FILE)");
    return Options;
}

// The limits and defaults in this text are typed by hand. Keep them in step with MaxLinesStep,
// MaxLineArtSteps and the default of TLineArtCleaning when any of those change.
std::string TwkPackUsage() {
    return R"(twkpack - make and inspect Tintwick picture files (.twk)

Usage:
  twkpack pack IMAGE -o PICTURE.twk [--title T] [--author A] [--description D]
                                    [--lines N] [--close-gaps N]
                                    [--keep-colours]
  twkpack unpack PICTURE.twk -o IMAGE.gif
  twkpack info PICTURE.twk
  twkpack set-password [SETTINGS.ini] (see twkpack set-password --help)
  twkpack --help
  twkpack --version

pack    reads a PNG, GIF, BMP or JPEG image and writes a picture file. The image
        becomes clean line art, because paint only stops at pure black lines:
        each pixel is compared with the paper round it, so a photo with uneven
        light or tinted paper works; specks go, the lines get one even width.
          -o FILE          the picture file to write (its name must end in .twk)
          --title T        the picture's title, at most 255 bytes
                           (default: the image file's name without extension)
          --author A       who drew it, at most 255 bytes
          --description D  a longer text, at most 65,535 bytes
          --lines N        from -5 (fewer lines: only the darkest) to 5 (more
                           lines: fainter ones too); default 0, automatic
          --close-gaps N   close gaps of up to N pixels (0 to 32) in the
                           outlines, so the paint cannot run through them;
                           white areas no wider than N close as well
                           (default 2)
          --keep-colours   keep the image's own colours instead; transparent
                           parts become white
unpack  writes the picture's image as a GIF file (or BMP when FILE ends in .bmp)
info    shows the title, author, description, version and size of a picture file

Files are written under a temporary name and renamed when complete, so a failure
never leaves half a file behind. The exit code is 0 on success, 1 when a file
cannot be read or written, and 2 when the command line is wrong.
)";
}
