// Windows-style paths, case-insensitive look-up, safe writes and outside text.
#include "FilesTestSupport.h"
#include "files/FileIoU.h"
#include "files/Utf8U.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// Checks path handling, case-insensitive look-up, safe saves, clean-up of left-over temporaries
// and conversion to UTF-8. The tests that touch files work in a TTempFolder of their own: they lay
// down the starting files, call the function and then look at the folder again, so that a save is
// judged by what is on disk as well as by its return value. Counting the folder's entries is how
// they notice a stray temporary or a second file whose name differs only in case. The save tests
// rely on no particular rename call, because they have to pass on file systems without an
// exclusive one too.
TEST(PathParts, SplitNamesTheWayTheProgramExpects) {
    struct {
        const char* Path;
        const char* Dir;
        const char* Name;
        const char* Ext;
    } Cases[] = {
        {"/a/b/pic.twk", "/a/b", "pic.twk", ".twk"},
        {"themes\\default\\Bg.JPG", "themes\\default", "Bg.JPG", ".JPG"},
        {"pic.twk.bak", "", "pic.twk.bak", ".bak"},
        {"/a.dir/noext", "/a.dir", "noext", ""},
        {"/top", "/", "top", ""},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ExtractFileDir(C.Path), C.Dir) << C.Path;
        EXPECT_EQ(ExtractFileName(C.Path), C.Name) << C.Path;
        EXPECT_EQ(ExtractFileExt(C.Path), C.Ext) << C.Path;
    }
    EXPECT_EQ(ChangeFileExt("/a/pic.twk", ".gif"), "/a/pic.gif");
    // The only dot belongs to the folder, so the extension is added; cutting at the last dot of
    // the whole path would give "/a.gif".
    EXPECT_EQ(ChangeFileExt("/a.b/pic", ".gif"), "/a.b/pic.gif");
    EXPECT_EQ(NativePath("a\\b\\c"), "a/b/c");
}

TEST(ResolvePath, FindsFilesMadeOnWindowsWhateverTheCase) {
    TTempFolder Root;
    std::filesystem::create_directories(Root.Path("Themes/Default_800x600"));
    WriteBytes(Root.Path("Themes/Default_800x600/Theme.INI"), {'x'});
    const std::string Real = Root.Path("Themes/Default_800x600/Theme.INI");

    // Folder and file both differ in case from the names on disk, so each level has to be matched
    // and not just the last one. Comparing with Real shows that the spelling on disk comes back.
    EXPECT_EQ(ResolvePath(Root.Path("themes\\DEFAULT_800x600\\theme.ini")), Real);
    EXPECT_TRUE(FileExists(Root.Path("THEMES/default_800x600/theme.ini")));
    // A folder is no file, although the path leads to something that exists.
    EXPECT_FALSE(FileExists(Root.Path("themes/default_800x600")));
    // The separator at the end must not count as one more, empty level.
    EXPECT_TRUE(FolderExists(Root.Path("themes\\default_800x600\\")));
    // The part that exists is resolved, the rest stays as written.
    EXPECT_EQ(ResolvePath(Root.Path("themes/New/File.ini")), Root.Path("Themes/New/File.ini"));
    EXPECT_FALSE(FileExists(""));
}

TEST(WriteFileAtomic, ReplacesTheFileKeepingItsPermissions) {
    TTempFolder Folder;
    const std::string Name = Folder.Path("catalog.ini");
    WriteBytes(Name, {'o', 'l', 'd'});
    ::chmod(Name.c_str(), 0640);
    // The name is given in another case than the file has, so the bytes must land in catalog.ini.
    // The content arrives by a rename of a new file, whose permissions would not be 0640 unless
    // they were carried over.
    WriteFileAtomic(Folder.Path("Catalog.INI"), std::vector<std::uint8_t>{'n', 'e', 'w'});
    EXPECT_EQ(FileBytes(Name), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    struct stat St;
    ASSERT_EQ(::stat(Name.c_str(), &St), 0);
    // st_mode also holds the file type, which the mask takes off.
    EXPECT_EQ(St.st_mode & 0777, 0640u);
    // A default-made directory_iterator marks the end, so the distance is the number of entries.
    // Names with a leading dot, as temporaries have, are counted as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")),
                            std::filesystem::directory_iterator()),
              1); // no twin in another case, no temporary left
}

TEST(WriteFileAtomic, FailureLeavesTheOldContentAndNoTemporary) {
    TTempFolder Folder;
    // The target is a folder with a file inside: the final rename must fail.
    std::filesystem::create_directories(Folder.Path("busy"));
    // A file cannot be renamed over a folder, and this one inside shows whether the folder was
    // left alone.
    WriteBytes(Folder.Path("busy/keep"), {'k'});
    EXPECT_THROW(WriteFileAtomic(Folder.Path("busy"), std::vector<std::uint8_t>{'x'}),
                 std::runtime_error);
    EXPECT_EQ(FileBytes(Folder.Path("busy/keep")), std::vector<std::uint8_t>{'k'});
    // Only "busy" itself may be here; a temporary left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")),
                            std::filesystem::directory_iterator()),
              1);
    // Here the folder for the new file is missing, so the write fails long before any rename, with
    // the same exception type.
    EXPECT_THROW(WriteFileAtomic(Folder.Path("no/such/folder/f"), std::vector<std::uint8_t>{}),
                 std::runtime_error);
}

// A taken name is answered with false and not with an exception. The second try is free as an
// exact name, so an exclusive create alone would accept it and leave two files that differ only in
// case.
TEST(WriteNewFileAtomic, NeverReplacesAFileInAnyLetterCase) {
    TTempFolder Folder;
    WriteBytes(Folder.Path("Cat.001.gif"), {'o', 'l', 'd'});
    const std::vector<std::uint8_t> New{'n', 'e', 'w'};
    EXPECT_FALSE(WriteNewFileAtomic(Folder.Path("Cat.001.gif"), New.data(), New.size()));
    EXPECT_FALSE(WriteNewFileAtomic(Folder.Path("cat.001.GIF"), New.data(), New.size()));
    EXPECT_EQ(FileBytes(Folder.Path("Cat.001.gif")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_TRUE(WriteNewFileAtomic(Folder.Path("Cat.002.gif"), New.data(), New.size()));
    EXPECT_EQ(FileBytes(Folder.Path("Cat.002.gif")), New);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")),
                            std::filesystem::directory_iterator()),
              2); // no temporary left by the refused writes
}

// The lowest free number wins. With 1 and 3 taken the first save gets 2; the second then finds 1,
// 2 and 3 taken and gets 4.
TEST(WriteNumberedFile, TakesTheFirstFreeNumberAndFillsGaps) {
    TTempFolder Folder;
    WriteBytes(Folder.Path("cat.001.bmp"), {'1'});
    WriteBytes(Folder.Path("cat.003.bmp"), {'3'});
    const std::vector<std::uint8_t> Bytes{'x'};
    EXPECT_EQ(WriteNumberedFile(Folder.Path("cat"), ".bmp", Bytes.data(), Bytes.size()),
              Folder.Path("cat.002.bmp"));
    EXPECT_EQ(WriteNumberedFile(Folder.Path("cat"), ".bmp", Bytes.data(), Bytes.size()),
              Folder.Path("cat.004.bmp"));
    EXPECT_EQ(FileBytes(Folder.Path("cat.003.bmp")), std::vector<std::uint8_t>{'3'});
    // Three digits are the least width and no limit, so 1234 is written in full.
    EXPECT_EQ(NumberedFileName("cat", 1234, ".gif"), "cat.1234.gif");
}

// Run once more by files_saves_without_exclusive_rename, where a preloaded library takes
// RENAME_NOREPLACE and hard links away as a network share does; these and the save tests
// above must hold there too.
TEST(NoExclusiveRename, TheShareHasNeitherExclusiveRenameNorLinks) {
    // With an ordinary file system both calls below would succeed and the test would fail, so it
    // runs only where the variable is set.
    if (!std::getenv("TINTWICK_EXPECT_NO_EXCLUSIVE_RENAME"))
        GTEST_SKIP() << "only under the preloaded library";
    TTempFolder Folder;
    const std::string From = Folder.Write("from", "x");
    errno = 0;
    // This tests the preloaded library itself: were it not in effect, the other tests would pass
    // without having gone the way they are meant to go.
    EXPECT_NE(
        ::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, Folder.Path("to").c_str(), RENAME_NOREPLACE),
        0);
    // EINVAL is what renameat2 reports for a flag the file system does not support, and EPERM
    // below is link's answer where there are no hard links.
    EXPECT_EQ(errno, EINVAL);
    EXPECT_NE(::link(From.c_str(), Folder.Path("to").c_str()), 0);
    EXPECT_EQ(errno, EPERM);
}

TEST(NoExclusiveRename, AMoveOntoAFileLeavesBothAndAMoveToAFreeNameMoves) {
    TTempFolder Folder;
    const std::string Kept = Folder.Write("cat.001.gif", "kept");
    const std::string New = Folder.Write("new.gif", "new");
    // No file has exactly this name, so the refusal must come from a look-up that ignores case.
    EXPECT_FALSE(MoveWithoutReplacing(New, Folder.Path("CAT.001.gif")));
    EXPECT_FALSE(MoveWithoutReplacing(New, Kept));
    EXPECT_EQ(Folder.Read("cat.001.gif"), "kept");
    EXPECT_EQ(Folder.Read("new.gif"), "new");
    EXPECT_TRUE(MoveWithoutReplacing(New, Folder.Path("cat.002.gif")));
    EXPECT_EQ(Folder.Read("cat.002.gif"), "new");
    // However the move is carried out, the old name has to be gone afterwards.
    EXPECT_FALSE(Folder.Exists("new.gif"));
}

// A temporary is named with a dot, the target's name, another dot and six letters or digits. An
// entry of the list that starts with a dot is compared with the end of the target's name, one
// without a dot with all of it, both ignoring case. So ".gif" takes in ".cat.Mask.GIF.zzzzzz",
// while "tintwick.conf" leaves ".MyTintwick.conf.a1B2c3" alone.
TEST(StaleTemporaries, OnlyOldTemporariesOfTheGivenKindsAreRemoved) {
    TTempFolder Folder;
    struct {
        const char* Name;
        bool Old;
        bool Removed;
    } Cases[] = {
        {".cat.gif.a1B2c3", true, true},
        {".cat.Mask.GIF.zzzzzz", true, true},
        {".dog.bmp.Q9q9Q9", true, true},
        {".cat.gif.a1B2c3x", true, false},
        {".catalog.ini.a1B2c3", true, false},
        {".cat.gif.a1B2c3.tmp", true, false},
        {"cat.gif.a1B2c3", true, false},
        {".cat.gif.a1-2c3", true, false},
        {".cat.gif.Fresh1", false, false},
        {"cat.001.gif", true, false},
        // A whole name: only that file's, not another program's beside it.
        {".Tintwick.conf.a1B2c3", true, true},
        {".Other.conf.a1B2c3", true, false},
        {".MyTintwick.conf.a1B2c3", true, false},
    };
    for (const auto& C : Cases) {
        WriteBytes(Folder.Path(C.Name), {'t'});
        // The one fresh file fits in name and is kept for its age alone, as a young temporary may
        // belong to a save still under way.
        if (C.Old) {
            const auto Then = std::filesystem::file_time_type::clock::now() -
                              std::chrono::seconds(StaleTemporaryAge + 60);
            std::filesystem::last_write_time(Folder.Path(C.Name), Then);
        }
    }
    RemoveStaleTemporaries(Folder.Path(""), {".gif", ".bmp", "tintwick.conf"});
    for (const auto& C : Cases)
        EXPECT_EQ(std::filesystem::exists(Folder.Path(C.Name)), !C.Removed) << C.Name;
    RemoveStaleTemporaries(Folder.Path("no/such/folder"), {".gif"}); // nothing to do
}

// Every folder below is cleared, however deep, and a link to a folder elsewhere is not
// entered: it may lead out of the folder, or back up into it.
TEST(StaleTemporaries, BelowReachesFoldersDownToTheLimitButNoLink) {
    // With "save" as 0, "save/zoo/deep/er" is 3 down and cleared, and "save/one/two/three/four" is
    // 4 down and kept. Another limit stops the build here, so that the table gets changed along
    // with it.
    static_assert(StaleTemporaryDepthLimit == 3, "the table's deepest folders are 3 and 4 down");
    TTempFolder Folder;
    const std::vector<std::pair<std::string, bool>> Files = {
        {"save/.a.gif.Ab12Cd", true},
        {"save/zoo/.b.gif.Ab12Cd", true},
        {"save/zoo/deep/er/.c.Mask.gif.Ab12Cd", true},
        {"save/zoo/.b.txt.Ab12Cd", false},
        {"save/.hidden/.d.gif.Ab12Cd", true},
        {"save/one/two/three/four/.f.gif.Ab12Cd", false}, // below StaleTemporaryDepthLimit
        {"elsewhere/.e.gif.Ab12Cd", false},
    };
    const auto Old = std::filesystem::file_time_type::clock::now() -
                     std::chrono::seconds(StaleTemporaryAge + 60);
    for (const auto& [Name, Removed] : Files) {
        Folder.Write(Name, "t");
        // This has to follow the write, which sets the time to now.
        std::filesystem::last_write_time(Folder.Path(Name), Old);
    }
    // The file behind this link fits in name and age, so only the refusal to follow the link keeps
    // it.
    std::filesystem::create_directory_symlink(Folder.Path("elsewhere"), Folder.Path("save/link"));
    // This one leads back to a folder above it; following it would go round through
    // save/zoo/up/zoo/up.
    std::filesystem::create_directory_symlink(Folder.Path("save"), Folder.Path("save/zoo/up"));
    RemoveStaleTemporariesBelow(Folder.Path("save/"), {".gif"});
    for (const auto& [Name, Removed] : Files)
        EXPECT_EQ(std::filesystem::exists(Folder.Path(Name)), !Removed) << Name;
    RemoveStaleTemporariesBelow(Folder.Path("no/such/folder"), {".gif"}); // nothing to do
}

TEST(ReadWholeFile, ReadsEverythingOrSaysWhy) {
    TTempFolder Folder;
    std::vector<std::uint8_t> Bytes(100000);
    // As 31 is odd, the low bytes run through all 256 values before they repeat. Zero bytes and
    // line ends occur all through the file, so a reader that stops at them or converts them is
    // caught.
    for (std::size_t I = 0; I < Bytes.size(); ++I)
        Bytes[I] = std::uint8_t(I * 31);
    WriteBytes(Folder.Path("big.bin"), Bytes);
    EXPECT_EQ(ReadWholeFile(Folder.Path("BIG.bin")), Bytes);
    EXPECT_THROW(ReadWholeFile(Folder.Path("missing")), std::runtime_error);
}

TEST(ForceDirectories, CreatesEveryMissingLevel) {
    TTempFolder Folder;
    // Two levels are missing, and the backslash at the end adds no third.
    ForceDirectories(Folder.Path("Tintwick\\saved\\"));
    EXPECT_TRUE(FolderExists(Folder.Path("Tintwick/saved")));
    WriteBytes(Folder.Path("file"), {'x'});
    // A plain file stands where a folder is needed, which must be reported.
    EXPECT_THROW(ForceDirectories(Folder.Path("file/sub")), std::runtime_error);
}

// Every length of character both ways, and what is not UTF-8.
TEST(Utf8, EncodesAndDecodesOneToFourBytesAndRefusesWhatIsNotUtf8) {
    const std::pair<char32_t, std::string> Chars[] = {
        {U'A', "A"},
        {0xFC, "\xC3\xBC"},
        {0x20AC, "\xE2\x82\xAC"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [Code, Bytes] : Chars) {
        std::string Out;
        AppendUtf8(Out, Code);
        EXPECT_EQ(Out, Bytes) << std::uint32_t(Code);
        const TUtf8Char Read = DecodeUtf8(Bytes, 0);
        EXPECT_EQ(Read.Code, Code);
        EXPECT_EQ(Read.Length, Bytes.size());
    }
    // A surrogate and the first number after U+10FFFF are not characters; U+FFFD is written in
    // their place.
    for (const char32_t NotAChar : {char32_t(0xD800), char32_t(0x110000)}) {
        std::string Out;
        AppendUtf8(Out, NotAChar);
        EXPECT_EQ(Out, "\xEF\xBF\xBD") << std::uint32_t(NotAChar);
    }
    // In order: a continuation byte alone, an overlong slash, a four-byte character cut after
    // three, a surrogate, a code above U+10FFFF and a five-byte form. Length 0 means refused, so a
    // loop that steps by Length must test for it or it would stand still.
    for (const std::string Bad : {"\x80", "\xC0\xAF", "\xF0\x9F\x98", "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_EQ(DecodeUtf8(Bad, 0).Length, 0U) << Bad;
        // The letter in front moves the fault away from the start, so checking the first character
        // is not enough.
        EXPECT_FALSE(IsValidUtf8("a" + Bad)) << Bad;
    }
    EXPECT_TRUE(IsValidUtf8("Z\xC3\xBCrich \xF0\x9F\x98\x80"));
}

// Read as Windows-1252, each byte is a character of its own: E2 82, the start of a euro sign,
// becomes U+00E2 and U+201A, which take five bytes in UTF-8.
TEST(DecodeText, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    const std::pair<std::string, std::string> Cases[] = {
        {"plain", "plain"},
        {"Z\xC3\xBCrich", "Z\xC3\xBCrich"},               // valid UTF-8 stays
        {"Z\xFCrich", "Z\xC3\xBCrich"},                   // Latin-1 ü
        {"\x80 5", "\xE2\x82\xAC 5"},                     // euro sign
        {"\x81", "\xC2\x81"},                             // unassigned: the C1 control
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // overlong UTF-8 is not UTF-8
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},             // cut-off UTF-8 neither
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // nor a surrogate
    };
    for (const auto& [In, Out] : Cases)
        EXPECT_EQ(DecodeText(In), Out) << In;
}
