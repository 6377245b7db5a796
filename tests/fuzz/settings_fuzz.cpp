// The start-up read over the in-memory settings store. The input is lines key=value; the
// keys are those of numpl.ini, and "exe" is the program's own path. A key without a line
// is missing from the file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "fake_view.h"
#include "fuzz_check.h"
#include "game/settings.h"

namespace {

// The two titles in Shift-JIS, as the game code has them.
const char kPlainTitle[] = "ZUX\203\151\203\223\203\157\201\133\203\166\203\214\203\103\203\130";
const char kDebugModeTitle[] = "ZUX\203\151\203\223\203\157\201\133\203\166\203\214\203\103\203\130 - Debug";

struct NumberKey {
    const char* name;
    std::int32_t (*value)(const Settings&);
    std::int32_t fallback;
};

const NumberKey kNumbers[] = {
    {"win_left", [](const Settings& s) { return s.window.left; }, 50},
    {"win_top", [](const Settings& s) { return s.window.top; }, 50},
    {"win_width", [](const Settings& s) { return s.window.width; }, 420},
    {"win_height", [](const Settings& s) { return s.window.height; }, 500},
    {"FontSize_Number", [](const Settings& s) { return s.numberFontSize; }, 36},
    {"FontSize_Memo", [](const Settings& s) { return s.memoFontSize; }, 14},
};

bool isLeadByte(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC);
}

const char* sectionOf(const std::string& key) { return key == "password" ? "debug" : "system"; }

// What readText gives for a value: the store's text up to a NUL, cut to 1023 bytes.
std::string asRead(const std::string& value) {
    return value.substr(0, std::min(std::strlen(value.c_str()), std::size_t{kSettingsTextSize - 1}));
}

bool plainDecimal(const std::string& text, std::int32_t& value) {
    std::size_t start = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (text.size() == start || text.size() - start > 9) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    value = std::stoi(text);
    return true;
}

// A holder of `limit` characters at most, filled from `text` by a cut that may stop one
// byte early so as not to split a double-byte character.
void checkCut(const char* what, const char* holder, const std::string& text, std::size_t limit) {
    const std::size_t length = std::strlen(holder);
    FUZZ_CHECK(length <= limit, "%s: %zu characters", what, length);
    FUZZ_CHECK(text.compare(0, length, holder) == 0, "%s '%s' is no beginning of '%s'", what, holder,
               text.c_str());
    const std::size_t whole = std::min(text.size(), limit);
    FUZZ_CHECK(length + 1 >= whole, "%s: %zu of %zu characters kept", what, length, whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    std::map<std::string, std::string> keys;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 1;
    }
    // The program's path, written in Shift-JIS in the input.
    const FilePath program = pathFromShiftJis(keys.count("exe") ? keys["exe"].c_str() : "D:\\games\\numpl.exe");
    keys.erase("exe");

    fakeProfiles.clear();
    // A first read with no file tells where the file is looked for; the store files the
    // keys under that path.
    const FilePath path = readSettings(program).file.path;
    for (const auto& key : keys) fakeProfiles[path][sectionOf(key.first)][key.first] = key.second;
    const Settings settings = readSettings(program);
    const bool debugMode = settings.debug;
    const FilePath& programDir = settings.programDir;
    const FilePath& dataDir = settings.dataDir;
    const char* fontFace = settings.fontFace;

    FUZZ_CHECK(program.compare(0, programDir.size(), programDir) == 0, "programDir of %zu is no beginning",
               programDir.size());
    FUZZ_CHECK(fileNameStart(program) == programDir.size(), "programDir ends at %zu", programDir.size());
    FUZZ_CHECK(path == programDir + L"numpl.ini", "the file is not beside the program");
    FUZZ_CHECK(path == settings.file.path, "the path changed between two reads");

    for (const NumberKey& key : kNumbers) {
        const std::int32_t value = key.value(settings);
        FUZZ_CHECK(value >= 0, "%s = %d", key.name, value);
        auto entry = keys.find(key.name);
        std::int32_t written;
        if (entry == keys.end()) {
            FUZZ_CHECK(value == key.fallback, "missing %s = %d", key.name, value);
        } else if (plainDecimal(asRead(entry->second), written)) {
            const std::int32_t expected = written < 0 ? key.fallback : written;
            FUZZ_CHECK(value == expected, "%s '%s' = %d", key.name, entry->second.c_str(), value);
        }
    }

    const std::string face = keys.count("FontFace") ? asRead(keys["FontFace"]) : "";
    FUZZ_CHECK(fontFace[0] != '\0', "empty fontFace");
    // Only a value that cuts down to nothing (one half of a double-byte character) may
    // give the default besides an empty one.
    const bool nothingLeft = face.empty() || (face.size() == 1 && isLeadByte(face[0]));
    if (nothingLeft) {
        FUZZ_CHECK(std::strcmp(fontFace, "Arial Unicode MS") == 0, "fontFace '%s'", fontFace);
    } else {
        checkCut("fontFace", fontFace, face, kFontFaceSize - 1);
    }

    const std::string password = keys.count("password") ? asRead(keys["password"]) : "";
    FUZZ_CHECK(debugMode == (password == NUMPL_DEBUG_PASSWORD), "debugMode %d", debugMode);
    FUZZ_CHECK(std::strcmp(settings.title, debugMode ? kDebugModeTitle : kPlainTitle) == 0, "title '%s'",
               settings.title);

    const std::string folder = keys.count("DataDir") ? asRead(keys["DataDir"]) : "";
    FUZZ_CHECK(dataDir == programDir + pathFromShiftJis(folder.c_str()), "dataDir of %zu is not DataDir's folder",
               dataDir.size());
    return 0;
}
