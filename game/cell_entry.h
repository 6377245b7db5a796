// What the presses on a puzzle cell and the keys typed into the entry box do to the
// board, by mode and by the zone of the cell that was pressed. The window layer finds the
// cell under the mouse, shows and hides the box and reads its text.
#pragma once

#include <cstdint>

#include "game/board.h"
#include "game/game_state.h"

// The memo zone is a cell's upper strip, the value zone the rest.
enum class Zone : std::uint8_t { Value, Memo };

// The cell the box edits, and whether it edits the digit or the memo.
struct EntryTarget {
    std::int16_t row;
    std::int16_t col;
    Zone zone;
};

// What a left press on a cell opens.
struct EntryOpening {
    bool opens;  // false on a given cell in Game mode: nothing changes
    EntryTarget target;
    const char* text;  // the box text to start with
};

EntryOpening openEntry(const Board& board, GameMode mode, std::int16_t row, std::int16_t col, Zone pressed);

// The keys that act on the cell; every other key (0, the keypad's digits) only types.
struct EntryKey {
    enum Kind : std::uint8_t { Digit, Return, Escape, Other } kind;
    std::int16_t digit;  // of a digit key, 1 to 9
};

// A key typed into the box, boxText being the text as it stands before the key's own
// character reaches it. True when the key closes the box.
bool typeEntryKey(Board& board, GameMode mode, const EntryTarget& target, EntryKey key, const char* boxText);

// A right press on a cell: in Edit mode it empties a cell that holds a digit; in Game mode
// it erases a digit of the player, or writes the candidates of an empty cell into its memo
// while the Hint switch is on. True when the cell changed.
bool rightPress(Board& board, GameMode mode, bool hintSwitch, std::int16_t row, std::int16_t col);
