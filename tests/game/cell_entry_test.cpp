#include <sstream>
#include <string>

#include "game/cell_entry.h"
#include "game_test_support.h"

namespace {

// The two modes, short for the table of cases below.
constexpr GameMode Edit = GameMode::Edit;
constexpr GameMode Game = GameMode::Game;

// Cell (0, 0) in a short notation: "." empty, "4" the player's 4, "G4" a given 4, then
// "/57" for the memo 57.
void setCell(Cell& cell, const std::string& text)
{
    const std::size_t slash = text.find('/');
    const std::string digit = text.substr(0, slash);
    if (digit[0] == 'G') {
        cell.setGiven(static_cast<std::int16_t>(digit[1] - '0'));
    } else if (digit != ".") {
        cell.setValue(static_cast<std::int16_t>(digit[0] - '0'));
    }
    if (slash != std::string::npos)
        cell.setMemo(text.c_str() + slash + 1);
}

// Givens beside cell (0, 0): columns 1 to 8 of row 0, then after a "|" rows 1 to 8 of
// column 0; "." for none.
void placeUnits(Board& board, const std::string& units)
{
    const std::size_t bar = units.find('|');
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i == bar || units[i] == '.')
            continue;
        const std::int16_t digit = static_cast<std::int16_t>(units[i] - '0');
        if (i < bar) {
            board.puzzle.at(0, static_cast<int>(i) + 1).setGiven(digit);
        } else {
            board.puzzle.at(static_cast<int>(i - bar), 0).setGiven(digit);
        }
    }
}

std::string cellText(const Cell& cell)
{
    std::string text =
        cell.digit() == 0 ? "." : std::string(cell.isGiven() ? "G" : "") + char('0' + cell.digit());
    if (cell.memo()[0] != '\0')
        text += std::string("/") + cell.memo();
    return text;
}

struct EntryCase {
    const char* name;
    GameMode mode;
    const char* before;  // cell (0, 0)
    const char* units;   // givens beside it
    // One step after the other:
    //   L, Lm   left press on the value zone, on the memo zone
    //   1 to 9  a digit key of the main keyboard
    //   0, k5   the key 0, the keypad's 5: keys that only type
    //   p:TEXT  text pasted into the box
    //   R, E    Return, Escape
    //   H, r    the Hint switch on, a right press
    const char* script;
    const char* box;    // "-" when nothing opened; else the zone it edits, and ", closed"
    const char* after;  // cell (0, 0)
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c)
{
    return out << c.name;
}

class CellEntryTest : public GameTest, public ::testing::WithParamInterface<EntryCase> {};

// The box as the window layer keeps it. A key acts first and its character reaches the
// box text afterwards, as in the window.
TEST_P(CellEntryTest, PressesAndKeysChangeTheCellByModeAndZone)
{
    const EntryCase& c = GetParam();
    game.gameMode = c.mode;
    placeUnits(*game.board, c.units);
    setCell(game.board->puzzle.at(0, 0), c.before);

    bool open = false;
    EntryTarget target{0, 0, Zone::Value};
    std::string text;
    std::string box = "-";
    auto type = [&](EntryKey key) {
        ASSERT_TRUE(open) << "a key with the box closed";
        if (typeEntryKey(*game.board, game.gameMode, target, key, text.c_str())) {
            open = false;
            box += ", closed";
        }
    };
    std::istringstream script(c.script);
    std::string step;
    while (script >> step) {
        if (step == "L" || step == "Lm") {
            const EntryOpening opening =
                openEntry(*game.board, game.gameMode, 0, 0, step == "Lm" ? Zone::Memo : Zone::Value);
            if (opening.opens) {
                open = true;
                target = opening.target;
                text = opening.text;
                box = target.zone == Zone::Memo ? "memo" : "value";
            }
        } else if (step.size() == 1 && step[0] >= '1' && step[0] <= '9') {
            type({EntryKey::Digit, static_cast<std::int16_t>(step[0] - '0')});
            text += step;
        } else if (step == "0" || step[0] == 'k') {
            type({EntryKey::Other, 0});
            text += step.back();
        } else if (step.rfind("p:", 0) == 0) {
            text = step.substr(2);
        } else if (step == "R") {
            type({EntryKey::Return, 0});
        } else if (step == "E") {
            type({EntryKey::Escape, 0});
        } else if (step == "H") {
            game.hintSwitch = true;
        } else if (step == "r") {
            rightPress(*game.board, game.gameMode, game.hintSwitch, 0, 0);
        } else {
            FAIL() << "no such step: " << step;
        }
    }
    EXPECT_EQ(box, c.box);
    EXPECT_EQ(cellText(game.board->puzzle.at(0, 0)), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CellEntryTest,
    ::testing::Values(
        // Edit mode: the digit keys make givens, on either zone, also over a given.
        EntryCase{"EditDigitKeysMakeGivens", Edit, ".", "", "L 1 2 R", "value, closed", "G2"},
        EntryCase{"EditMemoZoneTypesAGivenAndEmptiesTheMemo", Edit, "./57", "", "Lm 3", "value", "G3"},
        EntryCase{"EditOpensOverAGivenAndTheKeysReplaceIt", Edit, "G4", "", "L 6 E", "value, closed", "G6"},
        EntryCase{"EditReturnOfZeroLeavesAGiven", Edit, "G5", "", "L 0 R", "value, closed", "G5"},
        EntryCase{"EditReturnOfZeroEmptiesAPlayersDigit", Edit, "5/8", "", "L 0 R", "value, closed", "./8"},
        EntryCase{"EditKeypadDigitChangesNothingBeforeReturn", Edit, ".", "", "L k5", "value", "."},
        EntryCase{"EditKeypadDigitIsAGivenOnReturn", Edit, ".", "", "L k5 R", "value, closed", "G5"},
        // Game mode, value zone: the player's digits; Return stores the first character.
        EntryCase{"GameEachDigitKeyStoresAtOnce", Game, ".", "", "L 1 2", "value", "2"},
        EntryCase{"GameReturnStoresTheFirstCharacter", Game, ".", "", "L 1 2 R", "value, closed", "1"},
        EntryCase{"GameEscapeKeepsWhatTheKeysStored", Game, ".", "", "L 3 E", "value, closed", "3"},
        EntryCase{"GameKeyZeroAloneChangesNothing", Game, "7", "", "L 0", "value", "7"},
        EntryCase{"GameReturnOfZeroEmptiesAPlayersDigit", Game, "7", "", "L 0 R", "value, closed", "."},
        EntryCase{"GameKeypadDigitIsThePlayersOnReturn", Game, ".", "", "L k5 R", "value, closed", "5"},
        EntryCase{"GameReturnOfAnEmptyBoxKeepsTheDigit", Game, "4", "", "L R", "value, closed", "4"},
        EntryCase{"GameReturnOfPastedTextKeepsTheDigit", Game, "4", "", "L p:x R", "value, closed", "4"},
        EntryCase{"GameGivenCellOpensNothing", Game, "G4", "", "L", "-", "G4"},
        EntryCase{"GameGivenCellOpensNothingOnTheMemoZone", Game, "G4/1", "", "Lm", "-", "G4/1"},
        // Game mode, memo zone: the box starts with the memo and stores its text.
        EntryCase{"GameMemoKeyStoresTheTextBeforeIt", Game, "./57", "", "Lm 9", "memo", "./57"},
        EntryCase{"GameMemoReturnStoresTheWholeText", Game, "./57", "", "Lm 9 R", "memo, closed", "./579"},
        EntryCase{"GameMemoEscapeKeepsTheMemo", Game, "./57", "", "Lm 9 E", "memo, closed", "./57"},
        EntryCase{"GameMemoOfAPlayersDigitKeepsTheDigit", Game, "3", "", "Lm 1 2 R", "memo, closed", "3/12"},
        // Right presses: Edit mode empties, Game mode erases the player's digit or hints.
        EntryCase{"EditRightPressEmptiesAGivenAndItsMemo", Edit, "G4", "", "r", "-", "."},
        EntryCase{"EditRightPressEmptiesAPlayersDigitAndItsMemo", Edit, "6/12", "", "r", "-", "."},
        EntryCase{"EditRightPressOnAnEmptyCellKeepsItsMemo", Edit, "./34", "12345678|", "H r", "-", "./34"},
        EntryCase{"GameRightPressKeepsAGiven", Game, "G4", "", "H r", "-", "G4"},
        EntryCase{"GameRightPressErasesThePlayersDigit", Game, "6/12", "12345678|", "H r", "-", "./12"},
        EntryCase{"GameHintOfEightDigitsIsTheNinth", Game, ".", "12345678|", "H r", "-", "./9"},
        EntryCase{"GameHintCountsTheColumnToo", Game, "./1", "1234....|...5...6", "H r", "-", "./789"},
        EntryCase{"GameHintOfNoCandidateKeepsTheMemo", Game, "./57", "12345678|...9....", "H r", "-", "./57"},
        EntryCase{"GameHintOffChangesNothing", Game, "./57", "12345678|", "r", "-", "./57"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
