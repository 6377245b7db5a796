#include <cctype>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game/settings.h"

namespace {

constexpr const char* kProgram = "D:\\games\\numpl.exe";
constexpr const char* kIni = "D:\\games\\numpl.ini";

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
    const bool debugMode = readStartupSettings(kProgram);
    EXPECT_STREQ(programDir, "D:\\games\\");
    EXPECT_STREQ(settingsFile->path, kIni);
    EXPECT_EQ(win_left, 50);
    EXPECT_EQ(win_top, 50);
    EXPECT_EQ(win_width, 420);
    EXPECT_EQ(win_height, 500);
    EXPECT_EQ(FontSize_Number, 36);
    EXPECT_EQ(FontSize_Memo, 14);
    EXPECT_STREQ(fontFace, "Arial Unicode MS");
    EXPECT_FALSE(debugMode);
    EXPECT_STREQ(windowTitle, "ZUXナンバープレイス");
    EXPECT_STREQ(dataDir, "D:\\games\\");
    EXPECT_TRUE(fakeProfiles.empty());  // reading writes nothing
}

struct NumberCase {
    const char* key;
    const char* text;
    std::int32_t* value;
    std::int32_t expected;
};

class NumberKeyTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberKeyTest, NegativeValuesGiveTheDefault)
{
    const NumberCase& c = GetParam();
    set("system", c.key, c.text);
    readStartupSettings(kProgram);
    EXPECT_EQ(*c.value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, NumberKeyTest,
                         ::testing::Values(NumberCase{"win_left", "-20", &win_left, 50},
                                           NumberCase{"win_left", "0", &win_left, 0},
                                           NumberCase{"win_top", "-1", &win_top, 50},
                                           NumberCase{"win_top", "333", &win_top, 333},
                                           NumberCase{"win_width", "-5", &win_width, 420},
                                           NumberCase{"win_width", "640", &win_width, 640},
                                           NumberCase{"win_height", "-500", &win_height, 500},
                                           NumberCase{"win_height", "480", &win_height, 480},
                                           NumberCase{"FontSize_Number", "-36", &FontSize_Number, 36},
                                           NumberCase{"FontSize_Number", "24", &FontSize_Number, 24},
                                           NumberCase{"FontSize_Memo", "-2", &FontSize_Memo, 14},
                                           NumberCase{"FontSize_Memo", "10", &FontSize_Memo, 10}));

TEST_F(SettingsTest, ReadIntTakesDecimalsAndMissingKeysReadMinusOne)
{
    set("game", "a", "44");
    set("game", "b", "-7");
    set("game", "c", "12abc");
    set("game", "d", "99999999999");
    // Zero-padded numbers longer than a number's width still read whole.
    set("game", "e", std::string(100, '0') + "44");
    set("game", "f", "-" + std::string(100, '0') + "7");
    readStartupSettings(kProgram);
    EXPECT_EQ(settingsFile->readInt("game", "a"), 44);
    EXPECT_EQ(settingsFile->readInt("game", "b"), -7);
    EXPECT_EQ(settingsFile->readInt("game", "c"), 12);
    EXPECT_EQ(settingsFile->readInt("game", "d"), 2147483647);
    EXPECT_EQ(settingsFile->readInt("game", "e"), 44);
    EXPECT_EQ(settingsFile->readInt("game", "f"), -7);
    EXPECT_EQ(settingsFile->readInt("game", "ReduceNumber"), -1);
    EXPECT_EQ(settingsFile->readInt("nosection", "a"), -1);
}

TEST_F(SettingsTest, FontFaceEmptyGivesTheDefaultAndLongIsCut)
{
    set("system", "FontFace", "");
    readStartupSettings(kProgram);
    EXPECT_STREQ(fontFace, "Arial Unicode MS");

    set("system", "FontFace", "ＭＳ ゴシック");
    readStartupSettings(kProgram);
    EXPECT_STREQ(fontFace, "ＭＳ ゴシック");

    set("system", "FontFace", std::string(300, 'F'));
    readStartupSettings(kProgram);
    EXPECT_EQ(std::strlen(fontFace), 127u);
}

TEST_F(SettingsTest, CuttingNeverSplitsADoubleByteCharacter)
{
    // 126 single bytes, then a two-byte character that would end at byte 128.
    set("system", "FontFace", std::string(126, 'F') + "表");
    readStartupSettings(kProgram);
    EXPECT_EQ(std::strlen(fontFace), 126u);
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
    EXPECT_EQ(readStartupSettings(kProgram), c.debug);
    EXPECT_STREQ(windowTitle, c.debug ? "ZUXナンバープレイス - Debug" : "ZUXナンバープレイス");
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
    EXPECT_FALSE(readStartupSettings(kProgram));
}

TEST_F(SettingsTest, DataDirIsRelativeToTheProgramFolder)
{
    set("system", "DataDir", "puzzles");
    readStartupSettings(kProgram);
    EXPECT_STREQ(dataDir, "D:\\games\\puzzles");

    set("system", "DataDir", std::string(400, 'd'));
    readStartupSettings(kProgram);
    EXPECT_EQ(std::strlen(dataDir), 259u);
    EXPECT_EQ(std::string(dataDir).rfind("D:\\games\\dd", 0), 0u);
}

TEST_F(SettingsTest, ProgramFolderKeepsDoubleByteNamesWhole)
{
    // The second byte of 表 is a backslash; it must not count as a separator.
    readStartupSettings("Z:\\home\\表\\numpl.exe");
    EXPECT_STREQ(programDir, "Z:\\home\\表\\");
    readStartupSettings("Z:\\表");
    EXPECT_STREQ(programDir, "Z:\\");
}

TEST_F(SettingsTest, WriteIntStoresDecimalTextUnderTheKey)
{
    readStartupSettings(kProgram);
    EXPECT_TRUE(settingsFile->writeInt("system", "win_left", -12));
    EXPECT_TRUE(settingsFile->writeInt("system", "win_top", 300));
    EXPECT_EQ(fakeProfiles[kIni]["system"]["win_left"], "-12");
    EXPECT_EQ(fakeProfiles[kIni]["system"].size(), 2u);
    readStartupSettings(kProgram);
    EXPECT_EQ(win_left, 50);
    EXPECT_EQ(win_top, 300);
}

}  // namespace
