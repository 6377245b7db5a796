/*
 * Checks how settings are read from and written back to numpl.ini, byte for byte. The fixture
 * gives a test its own temporary folder, where set or writeBytes puts an ini file, readSettings
 * reads it through the path of a program beside it, and bytesOf shows what a write left behind.
 * Two tables further down skip the disk and hand strings straight to findProfileValue and
 * setProfileValue. The expected lengths count a Japanese character in a narrow literal as two
 * bytes, so they hold only when such literals are compiled as Shift-JIS.
 */
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fake_view.h"
#include "file_size_limit.h"
#include "game/settings.h"

namespace {

// Binary mode keeps CR and LF as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file, so a test for absence needs exists instead.
std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    // Opening truncates what was there, and the temporary stream is flushed and closed at the end
    // of this statement, so the next line of a test can already read the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::string& path)
{
    struct stat info;
    // Any kind of entry counts here, a folder as well as a file.
    return stat(path.c_str(), &info) == 0;
}

// A folder of its own for the program and its numpl.ini, gone after the test.
class SettingsTest : public ::testing::Test {
  protected:
    // Holds no slash at its end; the tests add one where a folder path is expected.
    std::string folder;
    FilePath kProgram;
    FilePath kIni;
    std::string iniPath;
    // GoogleTest makes a new fixture object for each test, so this starts empty and grows over the
    // calls of one test.
    std::map<std::string, std::map<std::string, std::string>> values;  // what set wrote

    void SetUp() override
    {
        fakeView.reset();
        // This must be a writable array, because mkdtemp replaces the six X in place with the name
        // it chose.
        char made[] = "/tmp/numpl-settings-XXXXXX";
        // On failure this returns with folder still empty, the test body is skipped, and TearDown
        // then asks rm to remove an empty name, which deletes nothing.
        ASSERT_NE(mkdtemp(made), nullptr);
        folder = made;
        kProgram = asciiPath(folder + "/numpl.exe");
        kIni = asciiPath(folder + "/numpl.ini");
        iniPath = folder + "/numpl.ini";
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    // numpl.ini as the game writes it, one section each, with this value besides.
    void set(const char* section, const char* key, const std::string& value)
    {
        // Setting a key again replaces its value, while earlier keys and sections stay in the
        // file.
        values[section][key] = value;
        std::string text;
        // The map gives sections and keys in byte order, not in the order of the calls: [debug]
        // comes before [system] even when it was set last.
        for (const auto& sectionValues : values) {
            text += "[" + sectionValues.first + "]\r\n";
            for (const auto& entry : sectionValues.second)
                text += entry.first + "=" + entry.second + "\r\n";
        }
        writeBytes(iniPath, text);
    }
};

TEST_F(SettingsTest, NoFileGivesEveryDefault)
{
    // Only the path of numpl.exe matters: no such file is ever created in the folder.
    const Settings settings = readSettings(kProgram);
    // The program folder keeps its trailing slash, and without a DataDir the data folder is that
    // same path.
    EXPECT_EQ(settings.programDir, asciiPath(folder + "/"));
    EXPECT_EQ(settings.file.path, kIni);
    EXPECT_EQ(settings.window.left, 50);
    EXPECT_EQ(settings.window.top, 50);
    EXPECT_EQ(settings.window.width, 420);
    EXPECT_EQ(settings.window.height, 500);
    EXPECT_EQ(settings.numberFontSize, 36);
    EXPECT_EQ(settings.memoFontSize, 14);
    EXPECT_STREQ(settings.fontFace, "Arial Unicode MS");
    EXPECT_FALSE(settings.debug);
    EXPECT_STREQ(settings.title, "ZUXナンバープレイス");
    EXPECT_EQ(settings.dataDir, asciiPath(folder + "/"));
    EXPECT_FALSE(exists(iniPath));  // reading writes nothing
}

// One row sets one key of [system] and names the field it should land in. One of the two member
// pointers must be set and the other null.
struct NumberCase {
    const char* key;
    const char* text;
    std::int32_t Settings::*value;  // of the record, or of its window rectangle when null
    std::int32_t WindowRect::*windowValue;
    std::int32_t expected;
};

std::int32_t valueOf(const Settings& settings, const NumberCase& c)
{
    // The record's own field is tried first. A row with both pointers null would read through a
    // null member pointer, so each row needs one.
    return c.value != nullptr ? settings.*c.value : settings.window.*c.windowValue;
}

class NumberKeyTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

// The rows pair refused values with accepted ones, so the test also shows that a valid number is
// passed through unchanged.
TEST_P(NumberKeyTest, NegativeValuesGiveTheDefault)
{
    const NumberCase& c = GetParam();
    set("system", c.key, c.text);
    EXPECT_EQ(valueOf(readSettings(kProgram), c), c.expected);
}

// Zero is a position of its own and not a missing value: win_left=0 gives 0, while win_top=-1
// already falls back to 50. The sizes and font sizes are tried with a negative and a positive
// number only.
INSTANTIATE_TEST_SUITE_P(Keys, NumberKeyTest,
                         ::testing::Values(NumberCase{"win_left", "-20", nullptr, &WindowRect::left, 50},
                                           NumberCase{"win_left", "0", nullptr, &WindowRect::left, 0},
                                           NumberCase{"win_top", "-1", nullptr, &WindowRect::top, 50},
                                           NumberCase{"win_top", "333", nullptr, &WindowRect::top, 333},
                                           NumberCase{"win_width", "-5", nullptr, &WindowRect::width, 420},
                                           NumberCase{"win_width", "640", nullptr, &WindowRect::width, 640},
                                           NumberCase{"win_height", "-500", nullptr, &WindowRect::height, 500},
                                           NumberCase{"win_height", "480", nullptr, &WindowRect::height, 480},
                                           NumberCase{"FontSize_Number", "-36", &Settings::numberFontSize, nullptr, 36},
                                           NumberCase{"FontSize_Number", "24", &Settings::numberFontSize, nullptr, 24},
                                           NumberCase{"FontSize_Memo", "-2", &Settings::memoFontSize, nullptr, 14},
                                           NumberCase{"FontSize_Memo", "10", &Settings::memoFontSize, nullptr, 10}));

// readInt hands back the number as stored and applies no default, so -7 stays -7 here. A stored -1
// therefore looks the same to the caller as a missing key or section.
TEST_F(SettingsTest, ReadIntTakesDecimalsAndMissingKeysReadMinusOne)
{
    set("game", "a", "44");
    set("game", "b", "-7");
    set("game", "c", "12abc");
    set("game", "d", "99999999999");
    // Zero-padded numbers longer than a number's width still read whole.
    set("game", "e", std::string(100, '0') + "44");
    set("game", "f", "-" + std::string(100, '0') + "7");
    const SettingsFile file = readSettings(kProgram).file;
    EXPECT_EQ(file.readInt("game", "a"), 44);
    EXPECT_EQ(file.readInt("game", "b"), -7);
    // Reading stops at the first character that is no digit, so 12abc counts as 12 and not as
    // missing.
    EXPECT_EQ(file.readInt("game", "c"), 12);
    // 99999999999 does not fit in 32 bits and stops at the largest value instead of wrapping
    // round.
    EXPECT_EQ(file.readInt("game", "d"), 2147483647);
    EXPECT_EQ(file.readInt("game", "e"), 44);
    EXPECT_EQ(file.readInt("game", "f"), -7);
    EXPECT_EQ(file.readInt("game", "ReduceNumber"), -1);
    EXPECT_EQ(file.readInt("nosection", "a"), -1);
}

TEST_F(SettingsTest, FontFaceEmptyGivesTheDefaultAndLongIsCut)
{
    set("system", "FontFace", "");
    // A key that is present but empty counts like an absent one for the font face.
    EXPECT_STREQ(readSettings(kProgram).fontFace, "Arial Unicode MS");

    set("system", "FontFace", "ＭＳ ゴシック");
    EXPECT_STREQ(readSettings(kProgram).fontFace, "ＭＳ ゴシック");

    set("system", "FontFace", std::string(300, 'F'));
    // The limit is in bytes, not characters: of 300 single-byte letters 127 remain.
    EXPECT_EQ(std::strlen(readSettings(kProgram).fontFace), 127u);
}

TEST_F(SettingsTest, CuttingNeverSplitsADoubleByteCharacter)
{
    // 126 single bytes, then a two-byte character that would end at byte 128.
    set("system", "FontFace", std::string(126, 'F') + "表");
    // The whole text has 126 + 2 = 128 bytes, one more than the 127 allowed. Keeping 127 would
    // leave a lone lead byte, so the character is dropped whole.
    EXPECT_EQ(std::strlen(readSettings(kProgram).fontFace), 126u);
}

std::string upper(std::string text)
{
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string capitalised(std::string text)
{
    // For an empty text this touches only the terminator, which toupper leaves as NUL.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// A password as the file holds it, and whether it should turn debug mode on.
struct PassCase {
    std::string password;
    bool debug;
};

class PassPhraseTest : public SettingsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassPhraseTest, OnlyTheExactPhraseSwitchesDebugModeOn)
{
    const PassCase& c = GetParam();
    set("debug", "password", c.password);
    // The flag and the title are checked from one reading, since both must follow the same
    // decision.
    const Settings settings = readSettings(kProgram);
    EXPECT_EQ(settings.debug, c.debug);
    EXPECT_STREQ(settings.title, c.debug ? "ZUXナンバープレイス - Debug" : "ZUXナンバープレイス");
}

// The wrong phrases lie close to the right one: other case throughout, other case in the first
// letter, or one character too many. They fail only if the comparison is exact in case and covers
// the full length.
INSTANTIATE_TEST_SUITE_P(Phrases, PassPhraseTest,
                         ::testing::Values(PassCase{debugPassPhrase, true}, PassCase{"", false},
                                           PassCase{upper(debugPassPhrase), false},
                                           PassCase{capitalised(debugPassPhrase), false},
                                           PassCase{std::string(debugPassPhrase, 7), false},
                                           PassCase{std::string(debugPassPhrase) + "5", false}));

// The key name alone is not enough; password counts only under [debug].
TEST_F(SettingsTest, PassPhraseInAnotherSectionDoesNothing)
{
    set("system", "password", debugPassPhrase);
    EXPECT_FALSE(readSettings(kProgram).debug);
}

TEST_F(SettingsTest, DataDirIsShiftJisTextUnderTheProgramFolder)
{
    const FilePath base = asciiPath(folder + "/");
    struct Case {
        const char* dataDir;  // as the file holds it
        FilePath expected;
    };
    for (const Case& c : {Case{"puzzles", L"puzzles"}, Case{"", L""}, Case{"問題集\\表", L"問題集\\表"},
                          Case{"..\\パズル", L"..\\パズル"}, Case{"保存 表", L"保存 表"}}) {
        set("system", "DataDir", c.dataDir);
        EXPECT_EQ(readSettings(kProgram).dataDir, base + c.expected) << c.dataDir;
    }
    // As long as a path may be: 259 units of UTF-16.
    set("system", "DataDir", std::string(400, 'd'));
    // The limit covers the program folder and the data folder together. With
    // /tmp/numpl-settings-XXXXXX/ the base has 27 units, so 232 of the 400 letters remain.
    EXPECT_EQ(readSettings(kProgram).dataDir, base + FilePath(259 - base.size(), L'd'));
}

TEST_F(SettingsTest, DataDirIsNeverCutBetweenTheTwoHalvesOfALetter)
{
    // 🧩 as the two UTF-16 units that Windows gives, at units 258 and 259 of the folder.
    const FilePath program = L"D:\\" + FilePath(255, L'p') + FilePath{wchar_t(0xD83E), wchar_t(0xDDE9)} + L"\\numpl.exe";
    // A plain cut at 259 units would keep the first half without the second, so the result ends
    // one unit earlier, at 258.
    EXPECT_EQ(readSettings(program).dataDir, program.substr(0, 258));
}

TEST_F(SettingsTest, FileBesideAProgramInAFolderOfAnyLetters)
{
    // 表 ends in the byte of a backslash in Shift-JIS; the others are letters Shift-JIS lacks.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // From here on the paths are relative, so the last, empty name can stand for a program given
    // without any folder.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // The order matters: mkdir makes one level at a time, so Дмитрий must exist before the folder
    // inside it.
    for (const FilePath& name : {FilePath(L"表"), FilePath(L"José"), FilePath(L"Дмитрий"), FilePath(L"Дмитрий/说 🧩"),
                                 FilePath()}) {
        // The program's folder, below the current one.
        const FilePath sub = name.empty() ? name : name + L"/";
        // The test reaches the disk through UTF-8 names, while the code under test gets wide
        // paths. Both must end at the same file for the checks below to hold.
        const std::string utf8 = utf8Of(sub);
        if (!name.empty()) {
            ASSERT_EQ(mkdir(utf8Of(name).c_str(), 0700), 0);
        }
        writeBytes(utf8 + "numpl.ini", "[system]\r\nwin_top=77\r\n");
        // Not const, because the window is moved below and the same record written back.
        Settings settings = readSettings(sub + L"numpl.exe");
        EXPECT_EQ(settings.programDir, sub);
        EXPECT_EQ(settings.file.path, sub + L"numpl.ini");
        EXPECT_EQ(settings.window.top, 77);
        settings.window.left = 5;
        writeSettings(settings);
        // The new win_left line follows the existing win_top, which shows that the write went to
        // the file that was read.
        EXPECT_EQ(bytesOf(utf8 + "numpl.ini"), "[system]\r\nwin_top=77\r\nwin_left=5\r\n")
            << utf8;
    }
    // The working directory belongs to the whole process and TearDown deletes this folder, so
    // later tests need the old one back.
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(SettingsTest, ClosingWritesThePositionOnlyAsDecimalText)
{
    Settings settings = readSettings(kProgram);
    // All four values differ from the defaults, but the file must receive only left and top.
    settings.window = {-12, 300, 640, 480};
    writeSettings(settings);
    EXPECT_EQ(bytesOf(iniPath), "[system]\r\nwin_left=-12\r\nwin_top=300\r\n");
    const Settings again = readSettings(kProgram);
    // The negative position is written faithfully but refused on reading, so -12 comes back as the
    // default 50 while 300 comes back as itself.
    EXPECT_EQ(again.window.left, 50);
    EXPECT_EQ(again.window.top, 300);
    EXPECT_EQ(again.window.width, 420);
}

TEST_F(SettingsTest, ClosingChangesOnlyThePositionOfAJapaneseFile)
{
    // The file mixes a comment line, plain LF line ends, blanks around the equals sign, a quoted
    // number and a second section, and all of that has to survive the write.
    const std::string before = "; 設定\n[system]\nDataDir=保存 表\nwin_left = \"120\" \nFontFace=ＭＳ ゴシック\n"
                               "[debug]\npassword=x\n";
    writeBytes(iniPath, before);
    Settings settings = readSettings(kProgram);
    // The blanks outside the quotes and then the quotes themselves are dropped before the number
    // is read.
    EXPECT_EQ(settings.window.left, 120);
    EXPECT_STREQ(settings.fontFace, "ＭＳ ゴシック");
    EXPECT_EQ(settings.dataDir, asciiPath(folder + "/") + L"保存 表");
    settings.window.left = 200;
    settings.window.top = 150;
    writeSettings(settings);
    // The old number is replaced inside its quotes. The missing win_top becomes the last line of
    // its own section, not of the file, and ends in CR LF although the other lines end in LF.
    EXPECT_EQ(bytesOf(iniPath), "; 設定\n[system]\nDataDir=保存 表\nwin_left = \"200\" \nFontFace=ＭＳ ゴシック\n"
                                "win_top=150\r\n[debug]\npassword=x\n");
    // Nothing to change: the file is left alone, not even written again (a write could
    // take no byte).
    const std::string written = bytesOf(iniPath);
    {
        // With no byte allowed, a true result from writeInt shows that an unchanged value counts
        // as success without a write.
        const FileSizeLimit nothingWritten(0);
        EXPECT_TRUE(settings.file.writeInt("system", "win_top", 150));
    }
    EXPECT_EQ(bytesOf(iniPath), written);
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenStaysAsItWas)
{
    // This text is 33 bytes long, so the limit of 8 used below stops a write inside the first
    // line.
    const std::string before = "[system]\r\nwin_left=120\r\n保存=表\r\n";
    struct Case {
        const char* what;
        rlim_t fileSizeLimit;
    };
    for (const Case& c : {Case{"no byte written", 0}, Case{"written in part", 8}}) {
        writeBytes(iniPath, before);
        {
            // The block ends the limit before the next pass writes the file afresh, which would
            // fail under it.
            const FileSizeLimit full(c.fileSizeLimit);
            // SettingsFile takes the folder with its trailing slash and finds numpl.ini in it by
            // itself.
            EXPECT_FALSE(SettingsFile(asciiPath(folder + "/")).writeInt("system", "win_left", 5)) << c.what;
        }
        EXPECT_EQ(bytesOf(iniPath), before) << c.what;
        // Nor is the temporary file left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
            << c.what;
    }
    // A folder in the file's place reads as nothing and is not replaced.
    std::remove(iniPath.c_str());
    ASSERT_EQ(mkdir(iniPath.c_str(), 0700), 0);
    const Settings settings = readSettings(kProgram);
    EXPECT_EQ(settings.window.left, 50);
    // The failure is reported to the caller, and the stat below checks that the folder is still
    // there.
    EXPECT_FALSE(settings.file.writeInt("system", "win_left", 5));
    struct stat info;
    ASSERT_EQ(stat(iniPath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// ---- the reader on bytes, as Wine's GetPrivateProfileStringW reads them in code page 932

struct ReadCase {
    // Free text for the reader, with blanks and quotes that GoogleTest does not allow in test
    // names, so the names are built from the index instead.
    const char* what;
    std::string bytes;
    const char* section;
    const char* key;
    bool found;
    // Compared only when found is true; for a miss it is left empty.
    std::string value;
};

class ReadProfileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadProfileTest, ValueOfTheFirstKeyOfTheFirstSection)
{
    const ReadCase& c = GetParam();
    // Starts with a text that no row expects, so a found key whose value was never stored fails
    // the comparison.
    std::string value = "unset";
    EXPECT_EQ(findProfileValue(c.bytes, c.section, c.key, value), c.found);
    if (c.found) {
        EXPECT_EQ(value, c.value);
    }
}

// A NUL inside a plain literal would end the text when it is turned into a string, so the rows
// join this one-byte string in.
const std::string nul(1, '\0');

// The first matching section and the first matching key decide, even when a later one would give a
// value. Bytes are walked in characters: the lead byte 0x81 takes the following byte with it, so
// in a=x\x81\nb=2 the LF belongs to the value, the line runs on, and b is not found. NUL is never
// taken as a second byte. Literals are split before some digits because an escape such as \x40 or
// \0 would otherwise swallow the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadProfileTest,
    ::testing::Values(
        ReadCase{"plain", "[s]\r\nb=2\r\n", "s", "b", true, "2"},
        ReadCase{"empty file", "", "s", "b", false, ""},
        ReadCase{"LF and CR alone", "[s]\rx=1\nb=2", "s", "b", true, "2"},
        ReadCase{"either case", "[SyStem]\nWIN_left=2\n", "system", "win_left", true, "2"},
        ReadCase{"blanks around names and value", "\t[ \x1A s \v]\n\f b\x1A =\v 2 5\x1A\t\n", "s", "b", true, "2 5"},
        ReadCase{"a wide space is no blank", "[s]\nb=\x81\x40" "2\x81\x40\n", "s", "b", true, "\x81\x40" "2\x81\x40"},
        ReadCase{"empty value", "[s]\nb=   \nc=2\n", "s", "b", true, ""},
        ReadCase{"key without '=' reads missing", "[s]\nb\nb=2\n", "s", "b", false, ""},
        ReadCase{"first of two keys", "[s]\nb=1\nB=2\n", "s", "b", true, "1"},
        ReadCase{"only the first of two sections", "[s]\na=1\n[s]\nb=2\n", "s", "b", false, ""},
        ReadCase{"key before any section", "b=2\n[s]\n", "s", "b", false, ""},
        ReadCase{"section ends at the last ']'", "[s]x] junk\nb=2\n", "s]x", "b", true, "2"},
        ReadCase{"'[' without ']' is a key", "[t]\n[s=5\n", "t", "[s", true, "5"},
        ReadCase{"value may hold brackets and '='", "[s]\nb=[x]=y\n", "s", "b", true, "[x]=y"},
        ReadCase{"double quotes", "[s]\nb=\"  2 \"\n", "s", "b", true, "  2 "},
        ReadCase{"single quotes", "[s]\nb='2'\n", "s", "b", true, "2"},
        ReadCase{"quotes that differ stay", "[s]\nb='2\"\n", "s", "b", true, "'2\""},
        ReadCase{"one quote stays", "[s]\nb=\"\n", "s", "b", true, "\""},
        ReadCase{"two quotes are empty", "[s]\nb=\"\"\n", "s", "b", true, ""},
        ReadCase{"a quote's byte after a lead byte is no quote", "[s]\nb=\"\x81\"\n", "s", "b", true, "\"\x81\""},
        ReadCase{"NUL ends a value, before its quote", "[s]\nb=\"2" + nul + "x\"\n", "s", "b", true, "\"2"},
        ReadCase{"NUL ends a key's name", "[s]\nb" + nul + "z=2\n", "s", "b", true, "2"},
        ReadCase{"NUL ends a section's name", "[s" + nul + "z]\nb=2\n", "s", "b", true, "2"},
        ReadCase{"NUL ending the file", "[s]\nb=2\n" + nul, "s", "b", true, "2"},
        ReadCase{"NUL after a lead byte is no second byte", "[s]\nb=x\x81" + nul + "y\n", "s", "b", true, "x\x81"},
        ReadCase{"a lead byte takes an LF with it", "[s]\na=x\x81\nb=2\n", "s", "b", false, ""},
        ReadCase{"the line a lead byte took an LF into", "[s]\na=x\x81\nb=2\n", "s", "a", true, "x\x81\nb=2"},
        ReadCase{"a lead byte takes a CR, then LF ends", "[s]\na=2\x81\r\nb=3\n", "s", "b", true, "3"},
        ReadCase{"'=' after a lead byte is in the name", "[s]\n\x83=b=2\n", "s", "\x83=b", true, "2"},
        ReadCase{"']' after a lead byte ends no section", "[ab\x83]\nb=5\n", "ab\x83", "b", false, ""},
        ReadCase{"blank after a lead byte stays", "[s]\nb=2\x81 \n", "s", "b", true, "2\x81 "},
        ReadCase{"lead byte ending the file", "[s]\nb=2\x81", "s", "b", true, "2\x81"},
        ReadCase{"Shift-JIS text", "[system]\r\nDataDir=保存 表\r\nFontFace=ＭＳ ゴシック\r\n", "system", "FontFace",
                 true, "ＭＳ ゴシック"},
        ReadCase{"UTF-8 byte order mark", "\xEF\xBB\xBF[s]\nb=2\n", "s", "b", true, "2"},
        ReadCase{"UTF-16 holds nothing", std::string("\xFF\xFE[\0s\0]\0\n\0b\0=\0" "2\0", 16), "s", "b", false, ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SettingsFileRead, ValuesAreCutToTheBufferOnWholeCharacters)
{
    char made[] = "/tmp/numpl-settings-XXXXXX";
    // This test has no fixture, so it makes its folder here and removes it at the end.
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string folder = made;
    const SettingsFile file(asciiPath(folder + "/"));
    struct Case {
        std::string value;
        std::size_t kept;
    };
    // At most 1023 bytes are kept. 1022 letters and a two-byte character make 1024, so that
    // character goes; with 1021 letters it just fits. In the last row the quotes are removed
    // before the cut, so all 1023 letters inside them remain.
    for (const Case& c : {Case{std::string(2000, 'a'), 1023}, Case{std::string(1022, 'a') + "表", 1022},
                          Case{std::string(1021, 'a') + "表", 1023}, Case{std::string(1022, 'a') + "\x81", 1023},
                          Case{"\"" + std::string(1023, 'a') + "\"", 1023}}) {
        // The file ends with the value: a lead byte there is a character of its own.
        writeBytes(folder + "/numpl.ini", "[s]\r\nb=" + c.value);
        const std::string read = file.readText("s", "b");
        EXPECT_EQ(read.size(), c.kept);
        // For the quoted row the comparison starts behind the opening quote.
        EXPECT_EQ(read, c.value.substr(c.value[0] == '"' ? 1 : 0, c.kept));
    }
    std::system(("rm -rf '" + folder + "'").c_str());
}

// ---- the writer: only the value changes

struct WriteCase {
    const char* what;
    std::string before;
    std::string after;  // with win_left set to 200
};

class WriteProfileTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteProfileTest, OnlyTheValueChanges)
{
    const WriteCase& c = GetParam();
    std::string bytes = c.before;
    // The string is edited in place, and true means the value is now in it, whether or not
    // anything had to change.
    ASSERT_TRUE(setProfileValue(bytes, "system", "win_left", "200"));
    EXPECT_EQ(bytes, c.after);
    std::string value;
    // Reading the result back shows that the writer and the reader agree on which section and key
    // come first.
    EXPECT_TRUE(findProfileValue(bytes, "system", "win_left", value));
    EXPECT_EQ(value, "200");
    // The same value again leaves the file as it is.
    ASSERT_TRUE(setProfileValue(bytes, "system", "win_left", "200"));
    EXPECT_EQ(bytes, c.after);
}

// An existing value is replaced between its blanks or quotes, and a key without an equals sign
// gets one. A new key goes behind the last line of its section that has content, before any blank
// lines. Added lines end in CR LF whatever the file uses, and an unfinished last line is closed
// first. An LF swallowed by a lead byte does not count as a line end, so \x81\n gets another CR LF
// before win_left.
INSTANTIATE_TEST_SUITE_P(
    Files, WriteProfileTest,
    ::testing::Values(
        WriteCase{"no file", "", "[system]\r\nwin_left=200\r\n"},
        WriteCase{"in place", "[system]\r\nwin_left=120\r\nwin_top=5\r\n", "[system]\r\nwin_left=200\r\nwin_top=5\r\n"},
        WriteCase{"the line's own spelling and blanks", "[SYSTEM]\n  Win_Left =\t120  \n",
                  "[SYSTEM]\n  Win_Left =\t200  \n"},
        WriteCase{"inside its quotes", "[system]\nwin_left='120'\n", "[system]\nwin_left='200'\n"},
        WriteCase{"empty value", "[system]\nwin_left=\n", "[system]\nwin_left=200\n"},
        WriteCase{"key without '='", "[system]\nwin_left\n", "[system]\nwin_left=200\n"},
        WriteCase{"the value up to a NUL, what follows it kept", "[system]\nwin_left=12" + nul + "x\n",
                  "[system]\nwin_left=200" + nul + "x\n"},
        WriteCase{"key without '=' before a NUL", "[system]\nwin_left" + nul + "[system]\n",
                  "[system]\nwin_left=200" + nul + "[system]\n"},
        WriteCase{"the first key of the first section", "[system]\nwin_left=1\nwin_left=2\n[system]\nwin_left=3\n",
                  "[system]\nwin_left=200\nwin_left=2\n[system]\nwin_left=3\n"},
        WriteCase{"added after the section's last line", "[system]\r\nDataDir=表\r\n\r\n\r\n[debug]\r\n",
                  "[system]\r\nDataDir=表\r\nwin_left=200\r\n\r\n\r\n[debug]\r\n"},
        WriteCase{"added with the file's LF before it", "[system]\nDataDir=表\n[debug]\n",
                  "[system]\nDataDir=表\nwin_left=200\r\n[debug]\n"},
        WriteCase{"added to a section at the end without line end", "[system]\rDataDir=表",
                  "[system]\rDataDir=表\r\nwin_left=200\r\n"},
        WriteCase{"added past a lead byte that took the LF", "[system]\nDataDir=\x81\n",
                  "[system]\nDataDir=\x81\n\r\nwin_left=200\r\n"},
        WriteCase{"section added at the end", "[debug]\r\npassword=表\r\n",
                  "[debug]\r\npassword=表\r\n[system]\r\nwin_left=200\r\n"},
        WriteCase{"section added after a last line without line end", "; 表",
                  "; 表\r\n[system]\r\nwin_left=200\r\n"},
        WriteCase{"section added after a NUL ending the file", "[debug]\r\n" + nul,
                  "[debug]\r\n" + nul + "\r\n[system]\r\nwin_left=200\r\n"},
        WriteCase{"a second section of the name is not the first", "[debug]\nwin_left=1\n",
                  "[debug]\nwin_left=1\n[system]\r\nwin_left=200\r\n"},
        WriteCase{"UTF-8 byte order mark kept", "\xEF\xBB\xBF[system]\nwin_left=1\n",
                  "\xEF\xBB\xBF[system]\nwin_left=200\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SettingsFileWrite, AUtf16FileIsLeftAlone)
{
    // The length is given because the text holds NULs: two bytes of mark and three characters of
    // two bytes make 8.
    const std::string before("\xFF\xFE[\0s\0]\0", 8);
    std::string bytes = before;
    // Single-byte text added here would mix two encodings in one file, so the call refuses and
    // leaves the string untouched.
    EXPECT_FALSE(setProfileValue(bytes, "system", "win_left", "200"));
    EXPECT_EQ(bytes, before);
}

}  // namespace
