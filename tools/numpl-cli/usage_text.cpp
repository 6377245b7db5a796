// The usage of numpl-cli and of each command, in Japanese where the user's language is
// Japanese and in English otherwise. The texts are UTF-8, as all the tool's text inside.
#include "tools/numpl-cli/usage_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Each command's usage and what it does; the whole usage holds them all.
struct CommandHelp {
    const char* name;
    const char* usage;
    const char* text;
};

// The words that name what rate and generate print (LEVEL, SWEEP, NUMS, ANSCOUNT) and the
// game's ReduceNumber setting stay as they are in both languages, as the output and the
// game's settings file spell them.
const CommandHelp kEnglish[] = {
    {"rate", "numpl-cli rate [--csv] [FILE...]\n",
     "rate      reads puzzles from each FILE in turn, or standard input ('-' or no FILE), one\n"
     "          a line: 81 characters, '1' to '9' a digit, '0' or '.' an empty cell; blank\n"
     "          lines and lines starting with '#' are skipped, characters after the 81st are\n"
     "          ignored. Input without such a line is read as a puzzle file of the game, as\n"
     "          Load reads it (nine digit rows, memo rows, other lines skipped). A UTF-8 byte\n"
     "          order mark is skipped; UTF-16 is refused.\n"
     "          Prints for each: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81, what the game's start\n"
     "          computes: LEVEL the Level, 1 to 10; SWEEP the logic sweep that solved it (or\n"
     "          the last one made); NUMS the givens; ANSCOUNT the solutions, 0, 1 or 2 for\n"
     "          two or more; SOLUTION81 the solution (of several the first found). With more\n"
     "          than one FILE the file's path ends the line.\n"
     "--csv     prints a header line, then comma-separated fields:\n"
     "          puzzle,level,sweep,givens,solutions,solution and, with more than one FILE,\n"
     "          file.\n"},
    {"generate",
     "numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
     "                          [--level L] [--max-tries T] [--files DIR] [--csv]\n"
     "                          [--symmetry S]\n",
     "generate  makes N puzzles (default 1) as the game's New command does and prints for each:\n"
     "          PUZZLE81 LEVEL ANSCOUNT. R is the game's ReduceNumber setting, how many cells\n"
     "          are emptied (default 45, give or take 2 at random, fewer where a second\n"
     "          solution would come); --debug lifts its limit of 44 as the game's debug mode\n"
     "          does. --seed S seeds the random source with S instead of the time.\n"
     "          --level L (1 to 10) keeps only the puzzles of Level L and makes N of\n"
     "          them. When 100 puzzles in a row hold none of Level L or above, R goes up\n"
     "          by one, past 44 as in debug mode, up to 66; standard error then tells\n"
     "          the R of the puzzles kept. Levels 9 and 10 come from a search instead,\n"
     "          which changes the hardest puzzles it has dug (R plays no part): givens\n"
     "          moved while one solution stays, digits renamed, lines moved.\n"
     "          --max-tries T stops after T puzzles made and rated, kept or not (default:\n"
     "          no limit).\n"
     "          --files DIR also writes each puzzle as a puzzle file of the game into the\n"
     "          folder DIR, named as the Save dialog proposes for its Level with the first\n"
     "          number that no file there has: L05-01.csv, L05-02.csv, ... L05-99.csv,\n"
     "          L05-100.csv and on. No file is replaced. The file's path ends the line.\n"
     "          --symmetry S lays the givens out symmetrically, S being rotate180 (a half\n"
     "          turn), rotate90 (a quarter turn), mirror (left to right), flip (top to\n"
     "          bottom) or diagonal (about the diagonal from top left to bottom right):\n"
     "          cells are emptied, and by the search moved, a symmetric set at a time.\n"
     "          none (the default) makes the puzzles made without it.\n"
     "          While it (or book) makes puzzles, a line on standard error, when that is a\n"
     "          terminal, tells how many are made, the time taken and about how long the\n"
     "          rest takes.\n"
     "--csv     prints a header line, then comma-separated fields: puzzle,level,solutions\n"
     "          and, with --files, file.\n"},
    {"canon", "numpl-cli canon [--unique] [FILE...]\n",
     "canon     reads puzzles as rate does and prints for each its canonical form: of all the\n"
     "          puzzles equivalent to it by transposing, moving bands, stacks, rows inside a\n"
     "          band and columns inside a stack, and renaming the digits, the smallest as 81\n"
     "          characters, '0' an empty cell. Equivalent puzzles give the same line, others\n"
     "          different ones. A game in progress gives the form of its givens.\n"
     "          --unique prints instead each input line whose form has not come before, in\n"
     "          input order, and tells on standard error how many were duplicates.\n"},
    {"book",
     "numpl-cli book [--per-page 1|2|4|6] [--paper a4|letter] [--no-solutions]\n"
     "                      [--explain] [--title TEXT] [--output FILE] [FILE...]\n"
     "       numpl-cli book [options] --level L [--count N] [--seed S]\n",
     "book      writes a puzzle book to print from a browser: one HTML file (UTF-8, no\n"
     "          script, nothing fetched) of the puzzles of the FILEs (read as rate reads\n"
     "          them; of a puzzle file its givens), or of standard input, in that order;\n"
     "          or, with --level, --count or --seed, of the puzzles that generate prints\n"
     "          with the same options. Each page has the title (default\n"
     "          \"ZUX Number Place\" in Japanese) and --per-page puzzles (default 4), each\n"
     "          with its number and Level; then the solutions follow, 12 a page, unless\n"
     "          --no-solutions. --paper: a4 (default) or letter. --output FILE writes\n"
     "          the book there, replacing FILE (or the file a link there leads to, keeping\n"
     "          its mode) only once the book is whole; without it the book goes to\n"
     "          standard output. A puzzle without exactly one solution is refused.\n"
     "          --explain puts under each solution the Level's reason in a line (in\n"
     "          Japanese, as the book is): solved by logic in sweep N, or guesses N deep.\n"},
    {"explain", "numpl-cli explain [--full] [--csv] [FILE...]\n",
     "explain   reads puzzles as rate does and tells for each why it has its Level, from the\n"
     "          rating's own run: the Level, SWEEP and the givens, the reason in a sentence,\n"
     "          then each logic sweep's placements (cells r1c1 to r9c9) with the technique\n"
     "          that made them and the naked subset or box-line removals that led to them;\n"
     "          where the logic stalls, each guess on the path to the solution (cell, its\n"
     "          digits, the one tried, the depth) and the guesses that failed and why,\n"
     "          summed by depth when there are more than 12. Sweeps count from 0 as SWEEP\n"
     "          does.\n"
     "--full    lists every guess of the search, however many.\n"
     "--csv     prints a header line, then one row a step:\n"
     "          puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits and, with more\n"
     "          than one FILE, file.\n"},
};

const CommandHelp kJapanese[] = {
    {"rate", "numpl-cli rate [--csv] [FILE...]\n",
     "rate      FILE を順に（FILE がないか '-' なら標準入力を）読み、1 行 1 問の問題を\n"
     "          評価する。問題は 81 文字で、'1' から '9' が数字、'0' か '.' が空き\n"
     "          マス。空行と '#' で始まる行は飛ばし、82 文字目からは見ない。そういう\n"
     "          行のない入力はゲームの問題ファイルとして、Load と同じく読む（数字の\n"
     "          9 行、メモの行などほかの行は飛ばす）。UTF-8 の BOM は飛ばし、UTF-16 は\n"
     "          受け付けない。\n"
     "          1 問ごとに LEVEL SWEEP NUMS ANSCOUNT SOLUTION81 を出す。ゲームの開始\n"
     "          時と同じ計算で、LEVEL はレベル（1 から 10）、SWEEP は論理で解き終えた\n"
     "          周回（解けなければ最後の周回）、NUMS はヒント（初めからある数字）の\n"
     "          数、ANSCOUNT は解の数（0、1、2 つ以上は 2）、SOLUTION81 は解（いくつも\n"
     "          あれば最初に見つけたもの）。FILE が 2 つ以上なら行の終わりにそのパス。\n"
     "--csv     見出しの行に続けて、コンマ区切りで\n"
     "          puzzle,level,sweep,givens,solutions,solution を出す（FILE が 2 つ\n"
     "          以上なら file も）。\n"},
    {"generate",
     "numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
     "                          [--level L] [--max-tries T] [--files DIR] [--csv]\n"
     "                          [--symmetry S]\n",
     "generate  ゲームの「新規」と同じく問題を N 問（既定 1）作り、1 問ごとに\n"
     "          PUZZLE81 LEVEL ANSCOUNT を出す。R はゲームの ReduceNumber の設定で、\n"
     "          空けるマスの数（既定 45、乱数で前後 2。2 つ目の解ができるマスは\n"
     "          空けない）。--debug はゲームのデバッグモードと同じく上限 44 を外す。\n"
     "          --seed S は時刻の代わりに S で乱数を始める。\n"
     "          --level L（1 から 10）はレベル L の問題だけを残し、それを N 問作る。\n"
     "          100 問続けてレベル L 以上が出なければ R を 1 増やし（デバッグモードと\n"
     "          同じく 44 を超え、66 まで）、残した問題の R を標準エラーに出す。\n"
     "          レベル 9 と 10 は探索で作る：掘った中で最も難しい問題を、解が 1 つの\n"
     "          ままヒントを動かし、数字を付け替え、行を入れ替えて変える（R は\n"
     "          関わらない）。\n"
     "          --max-tries T は、残したかどうかによらず T 問作って評価したところで\n"
     "          止める（既定は上限なし）。\n"
     "          --files DIR は各問題をゲームの問題ファイルとしてフォルダ DIR にも\n"
     "          書く。名前は保存ダイアログがそのレベルに出すもので、まだないファイルの\n"
     "          最初の番号：L05-01.csv、L05-02.csv、... L05-99.csv、L05-100.csv と\n"
     "          続く。ファイルを置き換えることはない。行の終わりにそのパス。\n"
     "          --symmetry S はヒントを対称に置く。S は rotate180（半回転）、\n"
     "          rotate90（4 分の 1 回転）、mirror（左右）、flip（上下）、diagonal\n"
     "          （左上から右下への対角線）。マスは対称な組ごとに空け、探索でも組ごとに\n"
     "          動かす。none（既定）は対称なし。\n"
     "          問題を作る間（book でも）、標準エラーが端末なら、作った数、かかった\n"
     "          時間、残りのおよその時間を 1 行で示す。\n"
     "--csv     見出しの行に続けて、コンマ区切りで puzzle,level,solutions を出す\n"
     "          （--files があれば file も）。\n"},
    {"canon", "numpl-cli canon [--unique] [FILE...]\n",
     "canon     rate と同じく問題を読み、それぞれの標準形を出す：転置、バンドと\n"
     "          スタックの入れ替え、バンドの中の行とスタックの中の列の入れ替え、\n"
     "          数字の付け替えで移り合うすべての問題のうち、81 文字として最小のもの\n"
     "          （'0' が空きマス）。同じ形に移り合う問題は同じ行に、そうでない問題は\n"
     "          違う行になる。途中のゲームはヒントの標準形。\n"
     "          --unique は代わりに、標準形がそれまでに出ていない入力行を入力順に\n"
     "          出し、重複がいくつあったかを標準エラーに出す。\n"},
    {"book",
     "numpl-cli book [--per-page 1|2|4|6] [--paper a4|letter] [--no-solutions]\n"
     "                      [--explain] [--title TEXT] [--output FILE] [FILE...]\n"
     "       numpl-cli book [options] --level L [--count N] [--seed S]\n",
     "book      ブラウザから印刷する問題集を書く：FILE の問題（rate と同じく読み、\n"
     "          問題ファイルならそのヒント）か標準入力の問題を、その順に並べた HTML\n"
     "          ファイル 1 つ（UTF-8、スクリプトなし、外から何も読まない）。--level、\n"
     "          --count、--seed があれば、generate が同じオプションで出す問題を使う。\n"
     "          各ページにタイトル（既定「ZUXナンバープレイス」）と --per-page 問\n"
     "          （既定 4）、それぞれに番号とレベル。続いて解答を 1 ページ 12 問ずつ\n"
     "          （--no-solutions なら出さない）。--paper は a4（既定）か letter。\n"
     "          --output FILE は本を FILE に書き、本ができあがってから FILE（リンク\n"
     "          ならその先、モードはそのまま）を置き換える。なければ標準出力に出す。\n"
     "          解がちょうど 1 つでない問題は受け付けない。\n"
     "          --explain は解答それぞれの下にレベルの理由を 1 行で添える（理詰めで\n"
     "          スイープ N に解けた、または仮定が深さ N まで必要）。\n"},
    {"explain", "numpl-cli explain [--full] [--csv] [FILE...]\n",
     "explain   rate と同じく問題を読み、それぞれがなぜそのレベルなのかを評価そのものの\n"
     "          道筋で示す：レベル、SWEEP、ヒントの数、理由の一文。続いて理詰めの\n"
     "          スイープごとに置いた数字（升は r1c1 から r9c9）と、それを置いた手筋、\n"
     "          そこに至ったネイキッドサブセットやボックス・ラインの除去。理詰めが\n"
     "          止まる問題では、解に至る仮定（升、その候補、試した数字、深さ）と、\n"
     "          失敗した仮定とその理由（12 を超えれば深さごとの数）。スイープは SWEEP\n"
     "          と同じく 0 から数える。\n"
     "--full    探索のすべての仮定を出す。\n"
     "--csv     見出しの行に続けて、1 手 1 行で\n"
     "          puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits を出す\n"
     "          （FILE が 2 つ以上なら file も）。\n"},
};

// The words around the commands' own texts, in one language.
struct UsageWords {
    const CommandHelp* commands;
    const char* usage;        // before the first synopsis
    const char* helpLine;     // the synopsis of COMMAND --help
    const char* exitStatus;
};

const UsageWords kEnglishWords = {
    kEnglish, "usage: ", "numpl-cli COMMAND --help\n",
    "Exit status: 0 on success; 2 on bad usage, when a FILE cannot be opened or read, when\n"
    "any input line is no puzzle (book then writes nothing), when the output cannot be\n"
    "written, and when generate's --max-tries runs out (after printing the puzzles found).\n",
};

const UsageWords kJapaneseWords = {
    kJapanese, "使い方 ", "numpl-cli COMMAND --help（COMMAND の使い方）\n",
    "終了ステータス：成功なら 0。使い方の誤り、FILE を開けないか読めないとき、\n"
    "問題でない入力行があるとき（book は何も書かない）、出力を書けないとき、\n"
    "generate の --max-tries を使い切ったとき（見つけた問題を出したあと）は 2。\n",
};

constexpr int kCommandCount = sizeof kEnglish / sizeof kEnglish[0];
static_assert(kCommandCount == sizeof kJapanese / sizeof kJapanese[0], "every command in both languages");

const UsageWords& userWords()
{
    return userReadsJapanese() ? kJapaneseWords : kEnglishWords;
}

}  // namespace

bool japaneseLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0')
            continue;
        // "ja", "ja_JP.UTF-8", "ja.eucJP", "ja_JP@...": the language before what follows it.
        return std::strncmp(value, "ja", 2) == 0 && std::strchr("_.@", value[2]) != nullptr;
    }
    return false;
}

bool userReadsJapanese()
{
#ifdef _WIN32
    // The language of Windows' menus and dialogs for this user, as the game's own text
    // follows it; the environment's locale variables are no Windows convention.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
#else
    return japaneseLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

std::string usageText()
{
    const UsageWords& words = userWords();
    std::string usage = words.usage;
    // The synopses' second lines are set for "usage: "; the Japanese word is as wide.
    const std::string indent(std::strlen("usage: "), ' ');
    for (int k = 0; k < kCommandCount; ++k)
        usage += (k == 0 ? "" : indent) + words.commands[k].usage;
    usage += indent + words.helpLine + "\n";
    for (int k = 0; k < kCommandCount; ++k)
        usage += words.commands[k].text;
    return usage + "\n" + words.exitStatus;
}

std::string commandUsage(const char* command)
{
    const UsageWords& words = userWords();
    for (int k = 0; k < kCommandCount; ++k)
        if (std::strcmp(words.commands[k].name, command) == 0)
            return std::string(words.usage) + words.commands[k].usage + "\n" + words.commands[k].text + "\n" +
                   words.exitStatus;
    return usageText();
}
