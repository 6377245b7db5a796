#include <cctype>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game/settings.h"

namespace {

const FilePath kProgram = L"D:\\games\\numpl.exe";
const FilePath kIni = L"D:\\games\\numpl.ini";

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { fakeProfiles.clear(); }
    void set(const char* section, const char* key, const std::string& value)
    {
        fakeProfiles[kIni][section][key] = value;
    }
};

TEST_F(SettingsTest, NoFileGivesEveryDefault)
{
    const Settings settings = readSettings(kProgram);
    EXPECT_EQ(settings.programDir, L"D:\\games\\");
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
    EXPECT_EQ(settings.dataDir, L"D:\\games\\");
    EXPECT_TRUE(fakeProfiles.empty());  // reading writes nothing
}

struct NumberCase {
    const char* key;
    const char* text;
    std::int32_t Settings::*value;  // of the record, or of its window rectangle when null
    std::int32_t WindowRect::*windowValue;
    std::int32_t expected;
};

std::int32_t valueOf(const Settings& settings, const NumberCase& c)
{
    return c.value != nullptr ? settings.*c.value : settings.window.*c.windowValue;
}

class NumberKeyTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberKeyTest, NegativeValuesGiveTheDefault)
{
    const NumberCase& c = GetParam();
    set("system", c.key, c.text);
    EXPECT_EQ(valueOf(readSettings(kProgram), c), c.expected);
}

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
    EXPECT_EQ(file.readInt("game", "c"), 12);
    EXPECT_EQ(file.readInt("game", "d"), 2147483647);
    EXPECT_EQ(file.readInt("game", "e"), 44);
    EXPECT_EQ(file.readInt("game", "f"), -7);
    EXPECT_EQ(file.readInt("game", "ReduceNumber"), -1);
    EXPECT_EQ(file.readInt("nosection", "a"), -1);
}

TEST_F(SettingsTest, FontFaceEmptyGivesTheDefaultAndLongIsCut)
{
    set("system", "FontFace", "");
    EXPECT_STREQ(readSettings(kProgram).fontFace, "Arial Unicode MS");

    set("system", "FontFace", "ＭＳ ゴシック");
    EXPECT_STREQ(readSettings(kProgram).fontFace, "ＭＳ ゴシック");

    set("system", "FontFace", std::string(300, 'F'));
    EXPECT_EQ(std::strlen(readSettings(kProgram).fontFace), 127u);
}

TEST_F(SettingsTest, CuttingNeverSplitsADoubleByteCharacter)
{
    // 126 single bytes, then a two-byte character that would end at byte 128.
    set("system", "FontFace", std::string(126, 'F') + "表");
    EXPECT_EQ(std::strlen(readSettings(kProgram).fontFace), 126u);
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string capitalised(std::string text)
{
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

struct PassCase {
    std::string password;
    bool debug;
};

class PassPhraseTest : public SettingsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassPhraseTest, OnlyTheExactPhraseSwitchesDebugModeOn)
{
    const PassCase& c = GetParam();
    set("debug", "password", c.password);
    const Settings settings = readSettings(kProgram);
    EXPECT_EQ(settings.debug, c.debug);
    EXPECT_STREQ(settings.title, c.debug ? "ZUXナンバープレイス - Debug" : "ZUXナンバープレイス");
}

INSTANTIATE_TEST_SUITE_P(Phrases, PassPhraseTest,
                         ::testing::Values(PassCase{debugPassPhrase, true}, PassCase{"", false},
                                           PassCase{upper(debugPassPhrase), false},
                                           PassCase{capitalised(debugPassPhrase), false},
                                           PassCase{std::string(debugPassPhrase, 7), false},
                                           PassCase{std::string(debugPassPhrase) + "5", false}));

TEST_F(SettingsTest, PassPhraseInAnotherSectionDoesNothing)
{
    set("system", "password", debugPassPhrase);
    EXPECT_FALSE(readSettings(kProgram).debug);
}

TEST_F(SettingsTest, DataDirIsShiftJisTextUnderTheProgramFolder)
{
    struct Case {
        const char* dataDir;  // as the file holds it
        FilePath expected;
    };
    for (const Case& c : {Case{"puzzles", L"D:\\games\\puzzles"}, Case{"", L"D:\\games\\"},
                          Case{"問題集\\表", L"D:\\games\\問題集\\表"},
                          Case{"..\\パズル", L"D:\\games\\..\\パズル"}}) {
        set("system", "DataDir", c.dataDir);
        EXPECT_EQ(readSettings(kProgram).dataDir, c.expected) << c.dataDir;
    }
    // As long as a path may be: 259 units of UTF-16.
    set("system", "DataDir", std::string(400, 'd'));
    EXPECT_EQ(readSettings(kProgram).dataDir, L"D:\\games\\" + FilePath(259 - 9, L'd'));
}

TEST_F(SettingsTest, DataDirIsNeverCutBetweenTheTwoHalvesOfALetter)
{
    // 🧩 as the two UTF-16 units that Windows gives, at units 258 and 259 of the folder.
    const FilePath program = L"D:\\" + FilePath(255, L'p') + FilePath{wchar_t(0xD83E), wchar_t(0xDDE9)} + L"\\numpl.exe";
    EXPECT_EQ(readSettings(program).dataDir, program.substr(0, 258));

}

TEST_F(SettingsTest, FileBesideAProgramInAFolderOfAnyLetters)
{
    // 表 ends in the byte of a backslash in Shift-JIS; the others are letters Shift-JIS lacks.
    struct Case {
        FilePath program;
        FilePath folder;
    };
    for (const Case& c : {Case{L"Z:\\home\\表\\numpl.exe", L"Z:\\home\\表\\"}, Case{L"Z:\\表", L"Z:\\"},
                          Case{L"C:\\Jeux\\José\\numpl.exe", L"C:\\Jeux\\José\\"},
                          Case{L"C:\\users\\Дмитрий\\说 🧩\\numpl.exe", L"C:\\users\\Дмитрий\\说 🧩\\"},
                          Case{L"numpl.exe", L""}}) {
        fakeProfiles.clear();
        fakeProfiles[c.folder + L"numpl.ini"]["system"]["win_top"] = "77";
        Settings settings = readSettings(c.program);
        EXPECT_EQ(settings.programDir, c.folder);
        EXPECT_EQ(settings.file.path, c.folder + L"numpl.ini");
        EXPECT_EQ(settings.window.top, 77);
        settings.window.left = 5;
        writeSettings(settings);
        EXPECT_EQ(fakeProfiles[c.folder + L"numpl.ini"]["system"]["win_left"], "5");
        EXPECT_EQ(fakeProfiles.size(), 1u);
    }
}

TEST_F(SettingsTest, ClosingWritesThePositionOnlyAsDecimalText)
{
    Settings settings = readSettings(kProgram);
    settings.window = {-12, 300, 640, 480};
    writeSettings(settings);
    EXPECT_EQ(fakeProfiles[kIni]["system"]["win_left"], "-12");
    EXPECT_EQ(fakeProfiles[kIni]["system"]["win_top"], "300");
    EXPECT_EQ(fakeProfiles[kIni]["system"].size(), 2u);
    EXPECT_EQ(fakeProfiles[kIni].size(), 1u);
    const Settings again = readSettings(kProgram);
    EXPECT_EQ(again.window.left, 50);
    EXPECT_EQ(again.window.top, 300);
    EXPECT_EQ(again.window.width, 420);
}

}  // namespace
