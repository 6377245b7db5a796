#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/commands.h"
#include "game/file_commands.h"
#include "game/puzzle_file.h"
#include "game/settings.h"
#include "file_size_limit.h"
#include "game_test_support.h"
#include "model/grid.h"
#include "resources/resource.h"

namespace {

namespace fs = std::filesystem;

// ---- digit rows -------------------------------------------------------------------------

struct RowCase {
    const char* line;
    std::optional<std::array<int, 9>> values;
};

class PuzzleRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PuzzleRowTest, GivesNineValuesOrNone)
{
    const RowCase& c = GetParam();
    // An exact-size copy, so that a sanitized build catches a read past the line.
    std::vector<char> line(c.line, c.line + std::strlen(c.line) + 1);
    const DigitRow row = parsePuzzleRow(line.data());
    ASSERT_EQ(row.found, c.values.has_value());
    if (!c.values)
        return;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(row.values[i], (*c.values)[i]) << "column " << i;
}

using V = std::array<int, 9>;

INSTANTIATE_TEST_SUITE_P(
    Lines, PuzzleRowTest,
    ::testing::Values(RowCase{"5,3,+4,0,7,0,0,0,0,", V{5, 3, -4, 0, 7, 0, 0, 0, 0}},
                      RowCase{"5,3,+4,0,7,0,0,0,0,\r\n", V{5, 3, -4, 0, 7, 0, 0, 0, 0}},
                      RowCase{"530070000", V{5, 3, 0, 0, 7, 0, 0, 0, 0}},
                      RowCase{"5 3 _ - 7 0 0 0 0", V{5, 3, 0, 0, 7, 0, 0, 0, 0}},
                      RowCase{"+0,+9,1,2,3,4,5,6,7,", V{0, -9, 1, 2, 3, 4, 5, 6, 7}},
                      RowCase{"1.2.3.4.5.6.7.8.9", V{1, 2, 3, 4, 5, 6, 7, 8, 9}},  // a dot is no cell
                      RowCase{"1,2,3,4,5,6,7,8,9, / 4 5 6", V{1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      RowCase{"1,2,3,4,5,6,7,8,9,\n123", V{1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      RowCase{"\x81\x40"
                              "12\xff"
                              "3456789\x80",
                              V{1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      // A "+" without a digit after it gives no value.
                      RowCase{"+,1,2,3,4,5,6,7,8,9,", V{1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      RowCase{"++5,1,2,3,4,5,6,7,8,", V{-5, 1, 2, 3, 4, 5, 6, 7, 8}},
                      RowCase{"+_1234567+-", V{0, 1, 2, 3, 4, 5, 6, 7, 0}},
                      RowCase{"1,2,3,4,5,6,7,8,+", std::nullopt}, RowCase{"12345678+/9", std::nullopt},
                      RowCase{"12345678+\n9", std::nullopt},
                      RowCase{"1234567890", std::nullopt},  // ten values
                      RowCase{"1,2,3,4,5,6,7,8,9,+1", std::nullopt}, RowCase{"12345678", std::nullopt},
                      RowCase{"12345678/9", std::nullopt}, RowCase{"1234\n56789", std::nullopt},
                      RowCase{".........", std::nullopt}, RowCase{"Level 3 puzzle", std::nullopt},
                      RowCase{"#,,,,,,,,,", std::nullopt}, RowCase{"", std::nullopt}));

TEST(PuzzleRowBytes, AnyBytesGiveOnlyDigitValues)
{
    std::mt19937 random(20260101);
    const char alphabet[] = "+-_/,0123456789\r\x80\xff#a";
    for (int round = 0; round < 20000; ++round) {
        std::vector<char> line(random() % 24);
        for (char& c : line) {
            c = random() % 3 == 0 ? static_cast<char>(random() % 255 + 1)
                                  : alphabet[random() % (sizeof alphabet - 1)];
        }
        line.push_back('\0');
        const DigitRow row = parsePuzzleRow(line.data());
        if (!row.found)
            continue;
        for (int i = 0; i < 9; ++i) {
            ASSERT_GE(row.values[i], -9) << line.data();
            ASSERT_LE(row.values[i], 9) << line.data();
        }
    }
}

// ---- memo rows --------------------------------------------------------------------------

constexpr const char* kNone = nullptr;  // field not closed: no text

struct MemoCase {
    const char* line;
    bool isRow;
    std::array<const char*, 9> texts;
};

class MemoRowTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(MemoRowTest, FindsTheClosedFields)
{
    const MemoCase& c = GetParam();
    std::vector<char> line(c.line, c.line + std::strlen(c.line) + 1);
    const MemoRow row = parseMemoRow(line.data());
    ASSERT_EQ(row.found, c.isRow);
    if (!c.isRow)
        return;
    for (int i = 0; i < 9; ++i) {
        if (c.texts[i] == nullptr) {
            EXPECT_EQ(row.text(i), nullptr) << "column " << i;
        } else {
            ASSERT_NE(row.text(i), nullptr) << "column " << i;
            EXPECT_STREQ(row.text(i), c.texts[i]) << "column " << i;
        }
    }
}

using T = std::array<const char*, 9>;

INSTANTIATE_TEST_SUITE_P(
    Lines, MemoRowTest,
    ::testing::Values(
        MemoCase{"#,,,12,,,,,,", true, T{"", "", "", "12", "", "", "", "", ""}},
        MemoCase{"#,,,12,,,,,,\r\n", true, T{"", "", "", "12", "", "", "", "", ""}},
        MemoCase{"#123456789,987654321,1,2,3,4,5,6,7,", true,
                 T{"123456789", "987654321", "1", "2", "3", "4", "5", "6", "7"}},
        MemoCase{"#1a2,,,,,,,,,", true, T{"2", "", "", "", "", "", "", "", ""}},
        MemoCase{"#1234567890,,,,,,,,,", true, T{"", "", "", "", "", "", "", "", ""}},
        MemoCase{"#12345678901,,,,,,,,,", true, T{"1", "", "", "", "", "", "", "", ""}},
        MemoCase{"#1,2,3,4,", true, T{"1", "2", "3", "4", kNone, kNone, kNone, kNone, kNone}},
        MemoCase{"#1,2,3,4,5\r\n", true, T{"1", "2", "3", "4", kNone, kNone, kNone, kNone, kNone}},
        MemoCase{"#1,2,3,4,5,6,7,8,9,10,11,", true, T{"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        MemoCase{"#12/3,4,", true, T{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        MemoCase{"#\xff"
                 "9,\x80,",
                 true, T{"9", "", kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        MemoCase{"#", true, T{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        MemoCase{"#\r\n", true, T{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        MemoCase{" #1,", false, T{}}, MemoCase{"1,2,3,4,5,6,7,8,9,", false, T{}}, MemoCase{"", false, T{}}));

// ---- whole files ------------------------------------------------------------------------

PuzzleFileData readText(const std::string& text)
{
    PuzzleFileData data;
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    EXPECT_TRUE(readPuzzleStream(file, data));
    std::fclose(file);
    return data;
}

std::string digitRow(int row)
{
    std::string line;
    for (int col = 0; col < 9; ++col)
        line += std::to_string((row + col) % 9 + 1) + ",";
    return line;
}

TEST(PuzzleFileReader, SkipsWhatIsNoRowAndTakesEitherLineEnd)
{
    std::string text = "Sample puzzle\n\n/ a comment line\r\n1234567890\n";
    for (int row = 0; row < 9; ++row)
        text += digitRow(row) + (row % 2 ? "\r\n" : "\n");
    text += "0,0,0,0,0,0,0,0,0,\n";  // a tenth digit row is no memo row
    text += "notes\n#5,,,,,,,,,\n#\r\n#,6\n#,,7,,,,,,,\r\n";
    const PuzzleFileData data = readText(text);
    ASSERT_EQ(data.digitRows, 9);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(data.digits[row][col], (row + col) % 9 + 1);
    }
    ASSERT_EQ(data.memoRows, 4);
    EXPECT_TRUE(data.memoFound[0][0]);
    EXPECT_STREQ(data.memo[0][0], "5");
    for (int col = 0; col < 9; ++col)
        EXPECT_FALSE(data.memoFound[1][col]);  // bare "#"
    EXPECT_TRUE(data.memoFound[2][0]);
    EXPECT_FALSE(data.memoFound[2][1]);  // "6" not closed by a comma
    EXPECT_STREQ(data.memo[3][2], "7");
}

TEST(PuzzleFileReader, TakesALongLineAsSeveralLines)
{
    // Read whole, the comment would hide the digits; in pieces of 1023 they are a row.
    std::string text = "/" + std::string(kFileLineSize - 2, 'x') + "123456789\n";
    for (int row = 1; row < 9; ++row)
        text += digitRow(row) + "\n";
    const PuzzleFileData data = readText(text);
    ASSERT_EQ(data.digitRows, 9);
    EXPECT_EQ(data.digits[0][0], 1);
    EXPECT_EQ(data.digits[0][8], 9);
}

TEST(PuzzleFileReader, ANulEndsItsLineAndStopsAtTheNinthMemoRow)
{
    std::string text = "12345";
    text += '\0';
    text += "6789\n";
    for (int row = 0; row < 9; ++row)
        text += digitRow(row) + "\n";
    for (int row = 0; row < 10; ++row)
        text += "#" + std::to_string(row) + ",,,,,,,,,\n";
    const PuzzleFileData data = readText(text);
    EXPECT_EQ(data.digitRows, 9);
    EXPECT_EQ(data.digits[0][0], 1);
    EXPECT_EQ(data.memoRows, 9);
    EXPECT_STREQ(data.memo[8][0], "8");
}

// ---- the writer, the commands -----------------------------------------------------------

// The lines of a file, each ended by CR LF.
std::string fileOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<std::string> emptyLines()
{
    std::vector<std::string> lines(9, "0,0,0,0,0,0,0,0,0,");
    lines.insert(lines.end(), 9, "#,,,,,,,,,");
    return lines;
}

const std::string kEmptyFile = fileOf(emptyLines());

// kUniquePuzzle with the player's 4 and 2 in row 0, memos in rows 0 and 8.
const std::vector<std::string> kGameLines = {
    "5,3,+4,0,7,0,0,0,+2,", "6,0,0,1,9,5,0,0,0,", "0,9,8,0,0,0,0,6,0,", "8,0,0,0,6,0,0,0,3,",
    "4,0,0,8,0,3,0,0,1,",   "7,0,0,0,2,0,0,0,6,", "0,6,0,0,0,0,2,8,0,", "0,0,0,4,1,9,0,0,5,",
    "0,0,0,0,8,0,0,7,9,",   "#,,4,26,,,,,,",      "#,,,,,,,,,",         "#,,,,,,,,,",
    "#,,,,,,,,,",           "#,,,,,,,,,",         "#,,,,,,,,,",         "#,,,,,,,,,",
    "#,,,,,,,,,",           "#123456789,,,,,,,,,"};
const std::string kGameFile = fileOf(kGameLines);

// A native file name (UTF-8) as the path that the dialogs give.
FilePath widePath(const std::string& utf8)
{
    FilePath path;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned long code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        path += static_cast<wchar_t>(code);
        i += static_cast<std::size_t>(length);
    }
    return path;
}

class PuzzleFileTest : public GameTest {
  protected:
    fs::path folder;

    void SetUp() override
    {
        GameTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process's number too: the same test of another build tree may run at the same time.
        std::string name = std::string("numpl_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(getpid());
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        folder = fs::path(::testing::TempDir()) / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        GameTest::TearDown();
    }

    std::string put(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void load(const std::string& path)
    {
        fakeView.openFileAnswer = widePath(path);
        onLoadCommand(game);
    }
    std::string save(const std::string& path)
    {
        fakeView.saveFileAnswer = widePath(path);
        onSaveCommand(game);
        return contents(path);
    }
};

TEST_F(PuzzleFileTest, WritesAnEmptyGrid)
{
    EXPECT_EQ(puzzleFileText(game.board->puzzle), kEmptyFile);
}

TEST_F(PuzzleFileTest, WritesGivensPlayersDigitsAndMemosCut)
{
    game.board->puzzle.at(0, 0).setGiven(5);
    game.board->puzzle.at(0, 1).setValue(3);
    game.board->puzzle.at(0, 1).setMemo("1234567890123");
    game.board->puzzle.at(0, 8).setMemo("12");
    game.board->puzzle.at(8, 8).setValue(9);
    game.board->puzzle.at(8, 0).setMemo("789");
    std::vector<std::string> lines = emptyLines();
    lines[0] = "5,+3,0,0,0,0,0,0,0,";
    lines[8] = "0,0,0,0,0,0,0,0,+9,";
    lines[9] = "#,123456789,,,,,,,12,";
    lines[17] = "#789,,,,,,,,,";
    EXPECT_EQ(puzzleFileText(game.board->puzzle), fileOf(lines));
}

TEST_F(PuzzleFileTest, LoadStartsTheGameThenPutsInTheMemos)
{
    const std::string path = put("L01-01.csv", kGameFile);
    game.board->puzzle.at(0, 2).setMemo("9");  // replaced by the file's memo
    game.board->puzzle.at(1, 1).setMemo("7");  // an empty cell in the file: emptied
    load(path);
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(fakeView.panes[1], "L01-01.csv");
    EXPECT_EQ(game.boardTouched, 1);
    EXPECT_EQ(fakeView.invalidations, 1);
    EXPECT_TRUE(game.board->puzzle.at(0, 0).isGiven());
    EXPECT_FALSE(game.board->puzzle.at(0, 2).isGiven());
    EXPECT_EQ(game.board->puzzle.at(0, 2).digit(), 4);
    EXPECT_STREQ(game.board->puzzle.at(0, 2).memo(), "4");
    EXPECT_STREQ(game.board->puzzle.at(0, 3).memo(), "26");
    EXPECT_STREQ(game.board->puzzle.at(1, 1).memo(), "");
    EXPECT_STREQ(game.board->puzzle.at(8, 0).memo(), "123456789");
    EXPECT_EQ(save(put("again.csv", "")), kGameFile);
}

TEST_F(PuzzleFileTest, RefusedPuzzleIsStillLoadedWithItsMemosAfterTheNotice)
{
    std::vector<std::string> lines = emptyLines();
    lines[0] = "+5,7,0,0,0,0,0,0,0,";
    lines[17] = "#12,,,,,,,,,";
    const std::string file = fileOf(lines);
    const std::string path = put("few.csv", file);
    std::string memoWhileNoticeIsUp = "unseen";
    fakeView.whileBoxIsUp = [&] { memoWhileNoticeIsUp = game.board->puzzle.at(8, 0).memo(); };
    load(path);
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, "初期値の数が足りないのでゲームが開始できません");
    EXPECT_EQ(memoWhileNoticeIsUp, "");
    EXPECT_EQ(game.gameMode, GameMode::Edit);
    EXPECT_EQ(fakeView.panes[1], "few.csv");
    EXPECT_EQ(game.boardTouched, 1);
    EXPECT_EQ(puzzleFileText(game.board->puzzle), file);
}

TEST_F(PuzzleFileTest, WindowClosedUnderTheRefusalLeavesTheReleasedBoardAlone)
{
    std::vector<std::string> lines = emptyLines();
    lines[0] = "5,7,0,0,0,0,0,0,0,";
    lines[17] = "#12,,,,,,,,,";
    const std::string path = put("few.csv", fileOf(lines));
    // The notice has no owner: the window can be closed while it is up, and the close
    // releases the board and the view as the window's close does.
    fakeView.whileBoxIsUp = [this] {
        game.board.reset();
        game.view = nullptr;
    };
    fakeView.openFileAnswer = widePath(path);
    onLoadCommand(game);
    EXPECT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(game.board, nullptr);
    EXPECT_EQ(game.boardTouched, 0);
    EXPECT_EQ(fakeView.invalidations, 0);
}

// A command that comes in while the notice of a refused Load is up (the notice has no
// owner), and what the board and pane 1 show once the Load has gone on.
struct NestedCommand {
    const char* name;
    void (*run)(GameState& game);
    const char* pane1;
    bool memosKept;  // the refused file's memos went in
};

std::string nestedFolder;

void nestedLoad(GameState& game, const char* name)
{
    const std::string path = nestedFolder + "/" + name;
    fakeView.openFileAnswer = widePath(path);
    onLoadCommand(game);
}

class NestedCommandTest : public PuzzleFileTest, public ::testing::WithParamInterface<NestedCommand> {};

TEST_P(NestedCommandTest, RefusedLoadPutsItsMemosAndNameOnlyOnItsOwnGame)
{
    const NestedCommand* nested = &GetParam();
    nestedFolder = folder.string();
    // Every memo of the refused file is 77.
    std::vector<std::string> lines = emptyLines();
    lines[0] = "5,7,0,0,0,0,0,0,0,";
    for (int r = 9; r < 18; ++r)
        lines[r] = "#77,77,77,77,77,77,77,77,77,";
    const std::string path = put("few.csv", fileOf(lines));
    std::vector<std::string> other = emptyLines();
    other[17] = "#55,,,,,,,,,";
    put("other.csv", fileOf(other));
    put("game.csv", kGameFile);
    fakeView.panes[1] = "before.csv";
    fakeView.whileBoxIsUp = [this, nested] {
        fakeView.whileBoxIsUp = nullptr;
        nested->run(game);
    };

    load(path);
    int seventySevens = 0;
    for (int i = 0; i < 81; ++i)
        seventySevens += std::strcmp(game.board->puzzle[i].memo(), "77") == 0;
    EXPECT_EQ(seventySevens, nested->memosKept ? 81 : 0);
    EXPECT_EQ(fakeView.panes[1], nested->pane1);
    EXPECT_EQ(game.boardTouched, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NestedCommandTest,
    ::testing::Values(
        NestedCommand{"New", [](GameState& game) { onCommand(game, IDM_NEW); }, "New game", false},
        NestedCommand{"Clear", [](GameState& game) { onCommand(game, IDM_CLEAR); }, "before.csv", false},
        NestedCommand{"Start", [](GameState& game) { onCommand(game, IDM_MODE); }, "before.csv", false},
        NestedCommand{"RefusedLoad",
                      [](GameState& game) {
                          nestedLoad(game, "other.csv");
                          EXPECT_STREQ(game.board->puzzle.at(8, 0).memo(), "55");
                      },
                      "other.csv", false},
        NestedCommand{"Load",
                      [](GameState& game) {
                          nestedLoad(game, "game.csv");
                          EXPECT_EQ(game.gameMode, GameMode::Game);
                      },
                      "game.csv", false},
        // Nothing that changes the game: the Load goes on as if alone.
        NestedCommand{"LoadOfNoFile", [](GameState& game) { nestedLoad(game, "missing.csv"); }, "few.csv",
                      true},
        NestedCommand{"Hint", [](GameState& game) { onCommand(game, IDM_HINT); }, "few.csv", true}),
    [](const ::testing::TestParamInfo<NestedCommand>& info) { return std::string(info.param.name); });

TEST_F(PuzzleFileTest, NoMemoRowsKeepTheMemosOfThePlayersDigitsOnly)
{
    game.board->puzzle.at(0, 2).setMemo("19");
    game.board->puzzle.at(0, 0).setMemo("5");
    game.board->puzzle.at(0, 3).setMemo("26");
    load(put("digits.csv", kGameFile.substr(0, kGameFile.find('#'))));
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_STREQ(game.board->puzzle.at(0, 2).memo(), "19");
    EXPECT_STREQ(game.board->puzzle.at(0, 0).memo(), "");
    EXPECT_STREQ(game.board->puzzle.at(0, 3).memo(), "");
}

TEST_F(PuzzleFileTest, StatusShowsTheNameAfterTheLastSeparatorOnly)
{
    struct Case {
        std::string name;  // the file's native (UTF-8) name
        FilePath shown;
    };
    // "表" ends in the byte of a backslash in Shift-JIS; the others are letters that
    // Shift-JIS lacks, one of them beyond the 16 bits of a UTF-16 unit.
    for (const Case& c : {Case{u8"表.csv", L"表.csv"}, Case{"sub\\L02-01.dat", L"L02-01.dat"},
                          Case{u8"café Дмитрий 说🧩.csv", L"café Дмитрий 说🧩.csv"}}) {
        load(put(c.name, kGameFile));
        EXPECT_EQ(fakeView.widePanes[1], c.shown) << c.name;
        EXPECT_EQ(game.gameMode, GameMode::Game) << c.name;
    }
    // What Shift-JIS can show of it.
    EXPECT_EQ(fakeView.panes[1], "caf? Дмитрий ??.csv");
}

TEST_F(PuzzleFileTest, SaveAndLoadInAFolderOfLettersThatShiftJisLacks)
{
    const fs::path named = folder / u8"José Łukasz Дмитрий 说 🧩";
    fs::create_directories(named);
    const std::string path = (named / u8"müller 说.csv").string();
    fillPuzzle(kUniquePuzzle);
    ASSERT_TRUE(startGame(game, game.board->puzzle));
    game.board->puzzle.at(0, 2).setValue(4);
    game.board->puzzle.at(0, 3).setMemo("26");
    const std::string saved = save(path);
    EXPECT_EQ(saved, puzzleFileText(game.board->puzzle));
    EXPECT_TRUE(fakeView.messages.empty());
    // Saved again over itself: replaced, and the temporary file beside it gone.
    EXPECT_EQ(save(path), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(named), fs::directory_iterator()), 1);

    game.board->puzzle.at(0, 2).setValue(0);
    game.board->puzzle.at(0, 3).setMemo("");
    load(path);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_EQ(puzzleFileText(game.board->puzzle), saved);
    const FilePath name = L"müller 说.csv";
    EXPECT_EQ(fakeView.widePanes[1], name);
}

TEST_F(PuzzleFileTest, DebugModeShowsTheFolderAlsoWhenCancelled)
{
    game.settings.dataDir = L"Z:\\games\\Дмитрий 说\\puzzles";
    game.debugMode = 1;
    onLoadCommand(game);
    EXPECT_EQ(fakeView.widePanes[2], L"DataDir=" + game.settings.dataDir);
    EXPECT_EQ(fakeView.panes[1], "");
    EXPECT_EQ(game.boardTouched, 0);
    EXPECT_EQ(fakeView.invalidations, 0);
}

struct LoadFault {
    const char* name;
    const char* file;  // nullptr: no file at all; "/": a folder
    const char* notice;
};

class LoadFaultTest : public PuzzleFileTest, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(LoadFaultTest, ReportsAndChangesNothing)
{
    const LoadFault& c = GetParam();
    fillPuzzle(kUniquePuzzle);
    ASSERT_TRUE(startGame(game, game.board->puzzle));
    game.board->puzzle.at(0, 2).setValue(4);
    game.board->puzzle.at(0, 3).setMemo("26");
    fakeView.panes[1] = "New game";
    const std::string before = puzzleFileText(game.board->puzzle);
    fakeView.reset();
    fakeView.panes[1] = "New game";

    std::string path = (folder / "bad.csv").string();
    if (c.file != nullptr && std::strcmp(c.file, "/") == 0) {
        fs::create_directory(path);
    } else if (c.file != nullptr) {
        put("bad.csv", c.file);
    }
    load(path);
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, c.notice);
    EXPECT_EQ(fakeView.messages[0].type, kBoxNotice);
    EXPECT_EQ(puzzleFileText(game.board->puzzle), before);
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_EQ(fakeView.panes[1], "New game");
    EXPECT_EQ(game.boardTouched, 0);
}

const char kEightRows[] =
    "1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n"
    "1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n1,2,3,4,5,6,7,8,9,\r\n"
    "#12,,,,,,,,,\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFaultTest,
    ::testing::Values(LoadFault{"Missing", nullptr, "ファイルを読み込めませんでした"},
                      LoadFault{"Folder", "/", "ファイルを読み込めませんでした"},
                      LoadFault{"Empty", "", "データファイルの形式が正しくないので読み込めません"},
                      LoadFault{"EightRows", kEightRows,
                                "データファイルの形式が正しくないので読み込めません"}),
    [](const ::testing::TestParamInfo<LoadFault>& info) { return std::string(info.param.name); });

TEST_F(PuzzleFileTest, SaveProposesTheLevelAndReplacesWithoutLeftovers)
{
    const std::string path = put("L03-01.csv", "old contents");
    // The user's own files of names like the target's are no business of a save.
    const std::string saving = put("L03-01.csv.saving", "mine");
    const std::string replaced = put("L03-01.csv.replaced", "mine too");
    game.currentLevel = 3;
    game.board->puzzle.at(4, 4).setGiven(8);
    const std::string written = save(path);
    EXPECT_EQ(fakeView.lastSaveLevel, 3);
    EXPECT_EQ(written, puzzleFileText(game.board->puzzle));
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(fakeView.invalidations, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
    EXPECT_EQ(contents(saving), "mine");
    EXPECT_EQ(contents(replaced), "mine too");
}

TEST_F(PuzzleFileTest, SaveCancelledWritesNothing)
{
    onSaveCommand(game);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fakeView.messages.empty());
}

TEST_F(PuzzleFileTest, FailedSaveIsReportedAndKeepsTheOldFileAlone)
{
    const std::string good = put("good.csv", kGameFile);
    const std::string folderPath = (folder / "folder.csv").string();
    fs::create_directory(folderPath);
    // A disk that takes no byte more, or only a few: RLIMIT_FSIZE stands for it.
    constexpr rlim_t kNoLimit = RLIM_INFINITY;
    struct Failure {
        std::string path;
        rlim_t fileSizeLimit;
    };
    for (const Failure& c : {Failure{good, 0}, Failure{good, 10}, Failure{folderPath, kNoLimit},
                             Failure{(folder / "no" / "such.csv").string(), kNoLimit}}) {
        fakeView.reset();
        fakeView.saveFileAnswer = widePath(c.path);
        {
            const FileSizeLimit full(c.fileSizeLimit);
            onSaveCommand(game);
        }
        ASSERT_EQ(fakeView.messages.size(), 1u) << c.path;
        EXPECT_EQ(fakeView.messages[0].text, "ファイルを保存できませんでした");
        EXPECT_EQ(fakeView.messages[0].type, kBoxNotice);
        EXPECT_EQ(contents(good), kGameFile);
        EXPECT_TRUE(fs::is_directory(folderPath));
        EXPECT_TRUE(fs::is_empty(folderPath));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << c.path;
    }
}

}  // namespace
