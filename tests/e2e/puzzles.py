"""Puzzles with known properties, 81 characters row by row, '0' for an empty
cell. Levels, sweeps and solutions as the engine's rater gives them."""

# Level 3 (solved by logic in sweep 7), 17 digits, one solution.
LEVEL3 = "000000010400000000020000000000050407008000300001090000300400200050100000000806000"
LEVEL3_SOLUTION = "693784512487512936125963874932651487568247391741398625319475268856129743274836159"
LEVEL3_SWEEP = 7

# Level 1, 37 digits, one solution.
LEVEL1 = "020063008000210500000089106800145007206037000500008003602351080980400350035000001"
LEVEL1_SOLUTION = "129563748768214539354789126893145267246937815517628493672351984981476352435892671"

# Level 8: needs guessing, so Solve refuses it. 21 digits.
LEVEL8 = "800000000003600000070090200050007000000045700000100030001000068008500010090000400"

# Two full rows of 18 digits: more than one solution.
MULTIPLE = "123456789456789123" + "0" * 63

# 15 digits, no two alike in a unit, and no solution: row 0 leaves only 9 for
# its last cell, and column 8 already holds 9.
NO_SOLUTION = "123456780000000009400000000500000000600000000700000000000000000000000020000000001"
# The same without its last digit: 14, one too few to start.
FOURTEEN = NO_SOLUTION[:-1] + "0"


def digits(puzzle):
    return sum(1 for ch in puzzle if ch not in "0.")


def candidates(grid, row, col):
    """The digits, as text in ascending order, that no cell of the row, the
    column or the box of (row, col) holds."""
    seen = set()
    for i in range(9):
        seen.add(grid[row * 9 + i])
        seen.add(grid[i * 9 + col])
    top, left = row // 3 * 3, col // 3 * 3
    for r in range(top, top + 3):
        for c in range(left, left + 3):
            seen.add(grid[r * 9 + c])
    return "".join(d for d in "123456789" if d not in seen)


def puzzle_file(puzzle, player="", memos=None):
    """A puzzle file: the givens of puzzle, the player's digits of player
    (same layout), memos a {(row, col): text} map."""
    memos = memos or {}
    lines = []
    for r in range(9):
        fields = []
        for c in range(9):
            given = puzzle[r * 9 + c]
            mine = player[r * 9 + c] if player else "0"
            fields.append("+" + mine if given in "0." and mine not in "0." else ("0" if given == "." else given))
        lines.append(",".join(fields) + ",")
    for r in range(9):
        lines.append("#" + "".join(memos.get((r, c), "") + "," for c in range(9)))
    return "\r\n".join(lines) + "\r\n"
