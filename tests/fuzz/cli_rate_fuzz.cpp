// numpl-cli rate on a file of arbitrary lines: the tool's own entry point reads the
// input from a file; every line it prints must be a sound rating of its puzzle. A file
// without a puzzle line is a puzzle file when the game's reader finds nine digit rows in
// it: its one puzzle is rated.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "game/puzzle_file.h"
#include "tests/brute_count.h"

int runNumplCli(int argc, char** argv);

namespace {

char inputPath[] = "/tmp/numpl-fuzz-cli-XXXXXX";
int errorFd = -1;   // where the tool's standard error goes during a run
int savedErrorFd = -1;

// A scratch file of our own, emptied, with the fd open on it.
int scratchFile() {
    char path[] = "/tmp/numpl-fuzz-cli-out-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) std::abort();
    unlink(path);
    return fd;
}

void emptyFile(int fd) {
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) std::abort();
}

std::string contents(int fd) {
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

std::size_t countOf(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

struct InputLines {
    std::vector<std::string> puzzles;  // the first 81 characters of each line rated
    int bad = 0;                       // lines neither skipped nor puzzles
    std::size_t keep = 0;              // the input is cut here, before one puzzle too many
};

// The lines as the tool reads them: blank lines and comments skipped, every other line a
// puzzle when its first 81 characters are digits or dots.
InputLines splitInput(const std::string& input) {
    InputLines result;
    result.keep = input.size();
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        const std::size_t lineStart = start;
        start = end + 1;
        if (isBlank(line) || line[0] == '#') continue;
        bool puzzle = line.size() >= 81;
        for (std::size_t i = 0; puzzle && i < 81; ++i) {
            puzzle = (line[i] >= '0' && line[i] <= '9') || line[i] == '.';
        }
        if (!puzzle) {
            ++result.bad;
            continue;
        }
        if (static_cast<int>(result.puzzles.size()) == kMaxPuzzleLines) {
            result.keep = lineStart;
            break;
        }
        result.puzzles.push_back(line.substr(0, 81));
    }
    return result;
}

bool validSolution(const std::string& puzzle, const std::string& solution) {
    for (int i = 0; i < 81; ++i) {
        if (solution[i] < '1' || solution[i] > '9') return false;
        if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != solution[i]) return false;
    }
    for (int a = 0; a < 81; ++a) {
        for (int b = a + 1; b < 81; ++b) {
            const bool peers = a / 9 == b / 9 || a % 9 == b % 9 ||
                               (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
            if (peers && solution[a] == solution[b]) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" void __sanitizer_set_report_fd(void* fd);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const int fd = mkstemp(inputPath);
    if (fd < 0) std::abort();
    close(fd);
    std::atexit([] { unlink(inputPath); });
    // The tool's standard output and error go into files of our own, read back after each
    // run; sanitizer reports keep the real standard error.
    if (dup2(scratchFile(), STDOUT_FILENO) < 0) std::abort();
    errorFd = scratchFile();
    savedErrorFd = dup(STDERR_FILENO);
    if (savedErrorFd < 0) std::abort();
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(savedErrorFd)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(bytes), size);
    // A byte order mark is skipped (fuzz_cli_rate_inputs sees to it); UTF-16 is refused.
    if (input.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return 0;
    const bool utf16 = input.compare(0, 2, "\xFF\xFE") == 0 || input.compare(0, 2, "\xFE\xFF") == 0 ||
                       (input.size() >= 2 && (input[0] == '\0') != (input[1] == '\0'));
    const InputLines split = splitInput(input);
    std::vector<std::string> puzzles = split.puzzles;
    int bad = split.bad;
    input.resize(split.keep);

    std::FILE* file = std::fopen(inputPath, "wb");
    FUZZ_CHECK(file != nullptr, "cannot write %s", inputPath);
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    if (puzzles.empty()) {
        static PuzzleFileData data;
        file = std::fopen(inputPath, "rb");
        FUZZ_CHECK(file != nullptr && readPuzzleStream(file, data), "cannot read %s", inputPath);
        std::fclose(file);
        if (data.digitRows == 9) {
            // Player's digits (+5) are digits of the puzzle as the game's start sees them.
            std::string digits;
            for (int row = 0; row < 9; ++row) {
                for (int col = 0; col < 9; ++col) {
                    digits += static_cast<char>('0' + std::abs(data.digits[row][col]));
                }
            }
            puzzles.push_back(digits);
            bad = 0;
        } else if (data.digitRows > 0) {
            bad = 1;  // one message: the file ends too soon
        }
    }

    std::fflush(stdout);
    std::fflush(stderr);
    emptyFile(STDOUT_FILENO);
    emptyFile(errorFd);
    char program[] = "numpl-cli";
    char command[] = "rate";
    char* argv[] = {program, command, inputPath, nullptr};
    dup2(errorFd, STDERR_FILENO);
    const int status = runNumplCli(3, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedErrorFd, STDERR_FILENO);
    FUZZ_CHECK(status == 0 || status == 2, "exit status %d", status);
    const std::string output = contents(STDOUT_FILENO);
    const std::string errors = contents(errorFd);
    if (utf16) {
        FUZZ_CHECK(status == 2 && output.empty() && countOf(errors, "the text is UTF-16") == 1,
                   "UTF-16: status %d, '%s'", status, errors.c_str());
        return 0;
    }
    FUZZ_CHECK(countOf(errors, "not a puzzle") == static_cast<std::size_t>(bad),
               "%d bad lines, messages:\n%s", bad, errors.c_str());

    // One line LEVEL SWEEP NUMS ANSCOUNT SOLUTION81 for each puzzle line, in order.
    std::istringstream lines(output);
    std::string line;
    std::size_t index = 0;
    while (std::getline(lines, line)) {
        FUZZ_CHECK(index < puzzles.size(), "more ratings than puzzles: '%s'", line.c_str());
        const std::string& puzzle = puzzles[index++];
        int level = 0, sweep = 0, nums = 0, count = 0;
        char solution[82] = {};
        FUZZ_CHECK(std::sscanf(line.c_str(), "%d %d %d %d %81s", &level, &sweep, &nums, &count,
                               solution) == 5 &&
                       std::strlen(solution) == 81,
                   "bad rating line '%s'", line.c_str());
        int givens = 0;
        for (char c : puzzle) givens += c >= '1' && c <= '9';
        FUZZ_CHECK(nums == givens, "%s: Nums %d for %d digits", puzzle.c_str(), nums, givens);
        FUZZ_CHECK(count >= 0 && count <= 2, "%s: %d solutions", puzzle.c_str(), count);
        FUZZ_CHECK(level >= 1 && level <= std::max(3, 4 + (81 - givens) / 2), "%s: level %d",
                   puzzle.c_str(), level);
        // Logic alone cannot finish a puzzle of two solutions.
        FUZZ_CHECK(count < 2 || level >= 4, "%s: level %d with two solutions", puzzle.c_str(),
                   level);
        if (count >= 1) {
            FUZZ_CHECK(validSolution(puzzle, solution), "%s: bad solution %s", puzzle.c_str(),
                       solution);
        }
        static BruteCount brute;
        const int expected = brute.count(puzzle.c_str(), 2, 200000);
        FUZZ_CHECK(expected < 0 || expected == count, "%s: %d solutions, counted %d", puzzle.c_str(),
                   count, expected);
        FUZZ_CHECK(expected != 1 || std::strcmp(brute.first, solution) == 0,
                   "%s: solution %s, counted %s", puzzle.c_str(), solution, brute.first);
    }
    FUZZ_CHECK(index == puzzles.size(), "%zu ratings for %zu puzzles", index, puzzles.size());
    FUZZ_CHECK(status == (bad > 0 ? 2 : 0), "exit status %d with %d bad lines", status, bad);
    return 0;
}
