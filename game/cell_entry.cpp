#include "game/cell_entry.h"

EntryOpening openEntry(const Board& board, GameMode mode, std::int16_t row, std::int16_t col, Zone pressed)
{
    const Cell& cell = board.puzzle.at(row, col);
    if (mode == GameMode::Game && cell.isGiven())
        return {false, {row, col, Zone::Value}, ""};
    // Only a game keeps memos: in Edit mode the box types a digit on either zone.
    const Zone zone = mode == GameMode::Game ? pressed : Zone::Value;
    return {true, {row, col, zone}, zone == Zone::Memo ? cell.memo() : ""};
}

bool typeEntryKey(Board& board, GameMode mode, const EntryTarget& target, EntryKey key, const char* boxText)
{
    Cell& cell = board.puzzle.at(target.row, target.col);
    const bool memo = mode == GameMode::Game && target.zone == Zone::Memo;
    switch (key.kind) {
    case EntryKey::Digit:
        if (mode != GameMode::Game) {
            cell.setGiven(key.digit);
        } else if (memo) {
            cell.setMemo(boxText);
        } else {
            cell.setValue(key.digit);
        }
        return false;
    case EntryKey::Return:
        if (memo) {
            cell.setMemo(boxText);
        } else if (mode != GameMode::Game && boxText[0] >= '1' && boxText[0] <= '9') {
            // A digit composed in Edit mode (on the keypad, say) is a clue, as the digit
            // keys make it; a given cell keeps its digit.
            if (!cell.isGiven())
                cell.setGiven(static_cast<std::int16_t>(boxText[0] - '0'));
        } else if (boxText[0] >= '0' && boxText[0] <= '9') {
            // Only a digit is stored: an empty or pasted text leaves the cell as it is.
            cell.setValue(static_cast<std::int16_t>(boxText[0] - '0'));
        }
        return true;
    case EntryKey::Escape: return true;
    case EntryKey::Other: return false;
    }
    return false;
}

bool rightPress(Board& board, GameMode mode, bool hintSwitch, std::int16_t row, std::int16_t col)
{
    if (mode != GameMode::Game)
        return board.clearCellAt(row, col);
    if (board.digitAt(row, col) != 0)
        return board.clearPlayerDigitAt(row, col);
    if (!hintSwitch)
        return false;
    const std::int16_t set = static_cast<std::int16_t>(board.candidatesAt(row, col));
    return set > 0 && board.writeHint(row, col, set);
}
