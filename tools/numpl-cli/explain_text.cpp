// The explanation of a puzzle's Level, walked from the rating's trace: the path to the
// solution step by step, the placements with what led to them, and the search summed up.
#include "tools/numpl-cli/explain_text.h"

#include <map>
#include <vector>

#include "model/digits.h"
#include "model/tables.h"
#include "tools/numpl-cli/csv_field.h"

namespace {

// Every phrase in both languages; {0} stands for what follows it in the code.
struct Words {
    const char* level;      // "Level %d, sweep %d, %d givens."
    const char* sweep;      // "Sweep %d:"
    const char* nothing;    // "nothing placed"
    const char* naked;      // "naked single"
    const char* hidden;     // "hidden single in"
    const char* row;
    const char* column;
    const char* box;
    const char* subset;     // "naked subset"
    const char* removed;    // "removed"
    const char* from;
    const char* stalled;    // "Logic stalls at depth"
    const char* filled;     // "cells filled"
    const char* guess;      // "Guess"
    const char* tried;      // "try"
    const char* depth;
    const char* search;     // "Search:"
    const char* guesses;
    const char* failedWord;
    const char* deepest;
    const char* byDepth;
    // Indexed by the value of GuessFailure, so the order must follow that enum. Entry 0 belongs to
    // `none` and stays empty, as a guess that did not fail is described by onPath.
    const char* reasons[5];
    const char* onPath;
};

// Both tables are filled by position: a phrase added to Words needs its place in each of them, or
// the later phrases shift.
const Words kEnglish = {
    "Level", "Sweep", "nothing placed", "naked single", "hidden single in", "row", "column", "box",
    "naked subset", "removed", "from", "Logic stalls at depth", "cells filled", "Guess", "try",
    "depth", "Search:", "guesses", "failed", "deepest depth", "Failed guesses by depth:",
    {"", "a digit twice in a unit", "a cell left without a digit", "a unit without a place for a digit",
     "every digit of the next guess failed"},
    "on the path to the solution"};

// The phrase for `hidden` is empty because appendPlacement builds the whole Japanese wording
// around the unit's name.
const Words kJapanese = {
    "レベル", "スイープ", "置いた数字なし", "ネイキッドシングル（候補が一つだけ）", "",
    "行", "列", "ブロック", "ネイキッドサブセット", "が除いた", "から", "理詰めが止まった：深さ",
    "升が埋まった", "仮定", "試す", "深さ", "探索：", "回の仮定", "回失敗", "最も深い深さ", "失敗した仮定（深さごと）：",
    {"", "一つのユニットに同じ数字が二つ", "数字の入らない升ができた", "ある数字の入る場所のないユニットができた",
     "次の仮定のどの数字も失敗"},
    "解への道筋"};

// Cells count from 0 along the rows: cell 40 is 40 / 9 = 4 and 40 % 9 = 4, so "r5c5".
std::string cellName(int cell)
{
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

// Bit d - 1 stands for digit d: binary 101 gives "1 3", and an empty set gives an empty string.
std::string digitList(DigitSet set)
{
    std::string out;
    for (int d = 1; d <= 9; ++d)
        if (set & (1u << (d - 1)))
            out += (out.empty() ? "" : " ") + std::to_string(d);
    return out;
}

// Boxes count from 0, left to right and then down: cell 40 gives 40 / 27 * 3 = 3 plus 40 % 9 / 3 =
// 1, box 4. Callers add 1 when they print it.
int boxOf(int cell)
{
    return cell / 27 * 3 + cell % 9 / 3;
}

// The rater's unit kind * 9 + u, by the row, column or box its cells are.
std::string unitName(int unit, const Words& w)
{
    // Unit 12 is kind 1, u 3. The printed number comes from the unit's first cell and not from u,
    // so only the order of the kinds matters here: rows, columns, then boxes.
    const int first = kTables.unit[unit / 9][unit % 9][0];
    switch (unit / 9) {
    case 0:
        return std::string(w.row) + " " + std::to_string(first / 9 + 1);
    case 1:
        return std::string(w.column) + " " + std::to_string(first % 9 + 1);
    default:
        return std::string(w.box) + " " + std::to_string(boxOf(first) + 1);
    }
}

bool inUnit(int cell, int unit)
{
    const std::uint8_t* cells = kTables.unit[unit / 9][unit % 9];
    for (int k = 0; k < 9; ++k)
        if (cells[k] == cell)
            return true;
    return false;
}

// A box-line step: its line (row or column of the segment), its box, and the digits that
// the line has only in that box.
std::string claimName(int unit, DigitSet digits, const Words& w, bool japanese)
{
    // For a box-line step `unit` numbers segments, 27 to a direction, and must not go to unitName
    // or inUnit. Unit 30, for instance, is segment 3 of the second table, whose lines are rows.
    // The first cell is enough to name both the line and the box.
    const std::uint8_t* segment = kTables.segment[unit / 27][unit % 27];
    const bool byRows = unit / 27 != 0;
    const std::string line = byRows ? std::string(w.row) + " " + std::to_string(segment[0] / 9 + 1)
                                    : std::string(w.column) + " " + std::to_string(segment[0] % 9 + 1);
    const std::string box = std::string(w.box) + " " + std::to_string(boxOf(segment[0]) + 1);
    if (japanese)
        return "ボックス・ライン（" + line + " の " + digitList(digits) + " は " + box + " の中だけ）";
    return "box-line (" + line + " has " + digitList(digits) + " only in " + box + ")";
}

std::string removalText(const TraceStep& r, const Words& w, bool japanese)
{
    // `rule` holds the digits that justify the step, `removed` those it took from the cell. An
    // English result reads "naked subset 2 7 (row 3) removed 7 from r3c5".
    const std::string rule = r.kind == TraceStep::subsetRemoval
                                 ? std::string(w.subset) + " " + digitList(r.rule) + " (" + unitName(r.unit, w) + ")"
                                 : claimName(r.unit, r.rule, w, japanese);
    if (japanese)
        return rule + " " + w.removed + "：" + cellName(r.cell) + " " + w.from + " " + digitList(r.removed);
    return rule + " " + w.removed + " " + digitList(r.removed) + " " + w.from + " " + cellName(r.cell);
}

}  // namespace

// The case without a solution is tested first, since such a puzzle may or may not have guesses and
// would otherwise be told as completed or merely hard. The thresholds in the sentences are fixed
// text and not computed here, so they must be kept in step with the rater. By them depth 1 is
// Level 4 and depth 3 is Level 5.
std::string levelReason(const Rating& rating, bool solved, const RatingTrace& trace, bool japanese)
{
    const std::string sweep = std::to_string(rating.solvedSweep);
    const std::string level = std::to_string(rating.level);
    if (!solved)
        return japanese ? "解がなく、レベル " + level + " は評価が止まった所のもの。"
                        : "It has no solution; Level " + level + " is where the rating stopped.";
    if (trace.guesses.empty())
        return japanese ? "理詰めだけでスイープ " + sweep +
                              "（0 から数える）で解けた：スイープ 1 までならレベル 1、2 なら 2、3 以降なら 3。"
                        : "Logic alone completes it, in sweep " + sweep +
                              " (counted from 0): Level 1 up to sweep 1, 2 for sweep 2, 3 for sweep 3 or later.";
    const std::string deep = std::to_string(trace.deepest);
    return japanese ? "理詰めが止まり、仮定を深さ " + deep + " まで重ねた：深さ 1 でレベル 4、深さが 2 増すごとに 1 上がる。"
                    : "Logic stalls, and the search had to guess " + deep +
                          " deep: Level 4 for depth 1, one more for every two depths.";
}

// The same three cases in the same order as levelReason, cut to a phrase that leaves out the Level
// and its thresholds.
std::string briefReason(const Rating& rating, bool solved, const RatingTrace& trace, bool japanese)
{
    if (!solved)
        return japanese ? "解なし" : "no solution";
    if (trace.guesses.empty())
        return japanese ? "理詰めだけでスイープ " + std::to_string(rating.solvedSweep) + " に解けた"
                        : "solved by logic in sweep " + std::to_string(rating.solvedSweep);
    return japanese ? "仮定が深さ " + std::to_string(trace.deepest) + " まで必要"
                    : "guessing needed " + std::to_string(trace.deepest) + " deep";
}

namespace {

// A single placed, and under it the removals of its sweep that led to it: from its cell, or
// of its digit within its unit. Those told leave `pending`.
void appendPlacement(std::string& out, const TraceStep& s, std::vector<TraceStep>& pending, const Words& w,
                     bool japanese)
{
    out += "  " + cellName(s.cell) + " = " + std::to_string(s.digit) + "  " +
           (s.kind == TraceStep::nakedSingle ? std::string(w.naked)
            : japanese ? "ヒドゥンシングル（" + unitName(s.unit, w) + " でこの数字が入るのはここだけ）"
                       : std::string(w.hidden) + " " + unitName(s.unit, w)) +
           "\n";
    // The digit as a DigitSet bit, to be tested against `removed`: digit 7 is 1 << 6, or 64.
    const DigitSet bitOf = static_cast<DigitSet>(1u << (s.digit - 1));
    for (std::size_t k = 0; k < pending.size();) {
        const TraceStep& r = pending[k];
        // A naked single follows from digits taken out of its own cell. A hidden single follows
        // from its digit being taken out of other cells of the unit: for a 5 hidden in row 2,
        // removing 5 from r2c8 counts, but removing 4 from there does not.
        const bool led = s.kind == TraceStep::nakedSingle ? r.cell == s.cell
                                                          : (inUnit(r.cell, s.unit) && (r.removed & bitOf));
        if (led) {
            out += "      " + removalText(r, w, japanese) + "\n";
            // Erasing moves the next removal into place k, so k stays put in this branch. It also
            // ends the use of `r`, which is why the line is written first.
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

// The path to the solution, sweep by sweep: each placement with the removals of its sweep
// that led to it, where the logic stalled, and each guess on the way.
void appendPath(std::string& out, const std::string& digits, const RatingTrace& trace, const Words& w,
                bool japanese)
{
    // Starts from the givens and grows with each placement and each guess on the path, so it is
    // the count out of 81 at the moment of a stall.
    int filled = Digits(digits).count();
    int placedInSweep = -1;  // -1 before the first sweep
    std::vector<TraceStep> pending;  // removals of this sweep not told yet
    // Only a sweep that is open and still at 0 is reported as empty; the -1 used outside a sweep
    // prints nothing.
    const auto endSweep = [&] {
        if (placedInSweep == 0)
            out += std::string("  ") + w.nothing + "\n";
    };
    for (const TraceStep& s : trace.path) {
        switch (s.kind) {
        case TraceStep::sweep:
            endSweep();
            out += std::string(w.sweep) + " " + std::to_string(s.digit) + (japanese ? "：\n" : ":\n");
            placedInSweep = 0;
            // Removals that led to no placement in their own sweep are dropped from the text here.
            // explanationCsv still gives each one a row.
            pending.clear();
            break;
        case TraceStep::subsetRemoval:
        case TraceStep::boxLineRemoval:
            // A removal is not printed when met; it waits for a placement later in the sweep that
            // it explains.
            pending.push_back(s);
            break;
        case TraceStep::nakedSingle:
        case TraceStep::hiddenSingle:
            ++placedInSweep;
            ++filled;
            appendPlacement(out, s, pending, w, japanese);
            break;
        case TraceStep::stalled:
            endSweep();
            // Marks the sweep as closed. Without this, the next call of endSweep would say
            // "nothing placed" a second time for a sweep that stalled empty.
            placedInSweep = -1;
            out += std::string(w.stalled) + " " + std::to_string(s.depth) + ", " + std::to_string(filled) + "/81 " +
                   w.filled + "\n";
            break;
        case TraceStep::guess:
            // The digit tried fills a cell like any placement, so a later stall counts it too.
            ++filled;
            out += std::string(w.guess) + " " + cellName(s.cell) + " (" + digitList(s.rule) + "): " + w.tried + " " +
                   std::to_string(s.digit) + ", " + w.depth + " " + std::to_string(s.depth) + "\n";
            break;
        }
    }
    // The last sweep has no step after it to close it.
    endSweep();
}

// The search summed up: a short one guess by guess, a long one by depth unless asked in
// full.
void appendSearch(std::string& out, const Rating& rating, const RatingTrace& trace, const Words& w, bool full)
{
    std::size_t failed = 0;
    // The comparison adds 1 for each guess that failed; those on the path to the solution have
    // GuessFailure::none.
    for (const TraceGuess& g : trace.guesses)
        failed += g.failure != GuessFailure::none;
    out += std::string(w.search) + " " + std::to_string(trace.guesses.size()) + " " + w.guesses + ", " +
           std::to_string(failed) + " " + w.failedWord + "; " + w.deepest + " " + std::to_string(trace.deepest) +
           " → " + w.level + " " + std::to_string(rating.level) + "\n";
    constexpr std::size_t kListedGuesses = 12;
    // Twelve guesses are still listed one by one; from thirteen on they are summed, unless `full`
    // is set.
    if (full || trace.guesses.size() <= kListedGuesses) {
        for (const TraceGuess& g : trace.guesses)
            out += "  " + std::string(w.depth) + " " + std::to_string(g.depth) + ": " + cellName(g.cell) + " = " +
                   std::to_string(g.digit) + " (" + digitList(g.candidates) + "): " +
                   (g.failure == GuessFailure::none ? w.onPath : w.reasons[static_cast<int>(g.failure)]) + "\n";
        return;
    }
    out += std::string(w.byDepth) + "\n";
    // The ordered maps put the lines in rising depth and the reasons in the enum's order. Guesses
    // that did not fail are left out, so the totals add up to `failed`. Three clashes and one dead
    // cell at depth 2 print "depth 2: 4 (3 a digit twice in a unit, 1 a cell left without a
    // digit)".
    std::map<int, std::map<int, std::size_t>> sums;  // depth, failure: guesses
    for (const TraceGuess& g : trace.guesses)
        if (g.failure != GuessFailure::none)
            ++sums[g.depth][static_cast<int>(g.failure)];
    for (const auto& depth : sums) {
        std::string line;
        std::size_t all = 0;
        for (const auto& why : depth.second) {
            all += why.second;
            line += (line.empty() ? "" : ", ") + std::to_string(why.second) + " " + w.reasons[why.first];
        }
        out += "  " + std::string(w.depth) + " " + std::to_string(depth.first) + ": " + std::to_string(all) + " (" +
               line + ")\n";
    }
}

}  // namespace

// Puts the report together in reading order: the puzzle, its figures, the reason, the path, and
// the search only when there was a guess. The text ends in a line end and has no blank line, which
// explainCommand adds between puzzles.
std::string explanationText(const std::string& digits, const Rating& rating, bool solved, const RatingTrace& trace,
                            const ExplainStyle& style)
{
    const Words& w = style.japanese ? kJapanese : kEnglish;
    std::string out = digits + "\n";
    const char* comma = style.japanese ? "、" : ", ";
    out += std::string(w.level) + " " + std::to_string(rating.level) + comma +
           (style.japanese ? "スイープ " : "sweep ") + std::to_string(rating.solvedSweep) + comma +
           (style.japanese ? "ヒント " + std::to_string(rating.nums) + " 個。\n"
                           : std::to_string(rating.nums) + " givens.\n");
    out += levelReason(rating, solved, trace, style.japanese) + "\n";
    appendPath(out, digits, trace, w, style.japanese);
    if (!trace.guesses.empty())
        appendSearch(out, rating, trace, w, style.full);
    return out;
}

// Writes one "level" row, then the path in order, then the failed guesses. Each row must have the
// ten columns of the header that explainCommand prints, with the unused ones left empty, plus the
// file when one is given. The words are English whatever the user's language, so that programs can
// rely on them.
std::string explanationCsv(const std::string& digits, const Rating& rating, const RatingTrace& trace,
                           const std::string& file)
{
    // Indexed by GuessFailure like Words::reasons, and bound to the same order.
    static const char* const kReasons[] = {"", "clash", "dead-cell", "no-place", "deeper"};
    // The shared end of each row: an empty `file` leaves the column out altogether instead of
    // leaving it blank.
    const std::string end = file.empty() ? "\n" : "," + csvField(file) + "\n";
    std::string out = digits + ",level," + std::to_string(rating.level) + "," + std::to_string(rating.solvedSweep) +
                      "," + std::to_string(rating.nums) + "," + std::to_string(trace.deepest) + ",,,," + end;
    int sweep = 0;
    int depth = 0;
    // The lambda reads `sweep` and `depth` as they stand when it is called, so both must be set
    // before the row they belong to. Placements after a guess thus carry that guess's depth, and
    // those before the first one carry 0. A digit of 0 marks a removal and leaves its column
    // empty.
    const auto row = [&](const char* step, int cell, int digit, const std::string& unit, DigitSet set) {
        out += digits + "," + step + ",," + std::to_string(sweep) + ",," + std::to_string(depth) + "," +
               cellName(cell) + "," + (digit > 0 ? std::to_string(digit) : std::string()) + "," + csvField(unit) +
               "," + digitList(set) + end;
    };
    const Words& w = kEnglish;
    for (const TraceStep& s : trace.path) {
        switch (s.kind) {
        case TraceStep::sweep:
            sweep = s.digit;
            break;
        case TraceStep::nakedSingle:
            row("naked-single", s.cell, s.digit, "", 0);
            break;
        case TraceStep::hiddenSingle:
            row("hidden-single", s.cell, s.digit, unitName(s.unit, w), 0);
            break;
        case TraceStep::subsetRemoval:
            row("subset-removal", s.cell, 0, unitName(s.unit, w) + " " + digitList(s.rule), s.removed);
            break;
        case TraceStep::boxLineRemoval:
            row("box-line-removal", s.cell, 0, claimName(s.unit, s.rule, w, false), s.removed);
            break;
        case TraceStep::stalled:
            // Written by hand because a stall has no cell: row() would have to name one, and cell
            // 0 would read as r1c1.
            out += digits + ",stalled,,,," + std::to_string(s.depth) + ",,,," + end;
            break;
        case TraceStep::guess:
            depth = s.depth;
            row("guess", s.cell, s.digit, "", s.rule);
            break;
        }
    }
    for (const TraceGuess& g : trace.guesses) {
        // A guess that held is skipped here, as the path is where it is told.
        if (g.failure == GuessFailure::none)
            continue;
        depth = g.depth;
        // Without this, a failed guess would carry the number of the path's last sweep, which has
        // nothing to do with it.
        sweep = 0;
        row("failed-guess", g.cell, g.digit, kReasons[static_cast<int>(g.failure)], g.candidates);
    }
    return out;
}
