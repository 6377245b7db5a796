// numpl.ini's reader and writer on any bytes: the input is the file. The start-up read
// takes what the reader finds and cuts it as it should; the close's write of win_left and
// win_top reads back as written, leaves every other key as it read, and changes no byte
// but those of the two values and the lines it adds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <stdlib.h>

#include "fake_view.h"
#include "fuzz_check.h"
#include "game/settings.h"

namespace {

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

// Keys the write must not change.
const char* const kOthers[][2] = {{"system", "win_width"}, {"system", "DataDir"}, {"system", "FontFace"},
                                  {"debug", "password"},    {"game", "ReduceNumber"}, {"s", "b"}};

bool isLead(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC);
}

// What a read gives of a value: its beginning, as long as limit bytes hold, cut before a
// lead byte whose second byte would not fit; the font's holder also drops a lead byte
// alone at the end.
void checkCut(const char* what, const std::string& read, const std::string& value, std::size_t limit,
              bool dropsLoneLead = false)
{
    FUZZ_CHECK(read.size() <= limit, "%s: %zu bytes", what, read.size());
    FUZZ_CHECK(value.compare(0, read.size(), read) == 0, "%s is no beginning of its value", what);
    const bool loneLeadDropped = dropsLoneLead && read.size() + 1 == value.size() && isLead(value.back());
    if (read.size() < value.size() && !loneLeadDropped) {
        FUZZ_CHECK(read.size() + 1 >= limit, "%s: %zu of %zu bytes kept", what, read.size(), value.size());
        FUZZ_CHECK(read.size() == limit || isLead(value[read.size()]), "%s cut at %zu", what, read.size());
    }
    std::size_t i = 0;
    while (i < read.size())
        i += isLead(read[i]) && i + 1 < value.size() && value[i + 1] != '\0' ? 2 : 1;
    FUZZ_CHECK(i == read.size(), "%s ends inside a character", what);
}

bool plainDecimal(const std::string& text, std::int32_t& value)
{
    std::size_t start = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (text.size() == start || text.size() - start > 9)
        return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    value = std::stoi(text);
    return true;
}

std::string valueOf(const std::string& bytes, const char* section, const char* key, bool& found)
{
    std::string value;
    found = findProfileValue(bytes, section, key, value);
    return value;
}

// One write: before = P X S and after = P Y S, Y only what the write may add.
void checkOnlyValueChanged(const std::string& before, const std::string& after, const char* key,
                           const std::string& value)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
    const std::string added = after.substr(prefix, after.size() - prefix - suffix);
    // Only a value goes, which may hold a CR or LF that a lead byte took.
    FUZZ_CHECK(removed.size() <= before.size(), "the write removed %zu bytes", removed.size());
    const std::string allowed = std::string(key) + value + "[system]=\r\n";
    FUZZ_CHECK(added.find_first_not_of(allowed) == std::string::npos, "the write added more than its line");
    FUZZ_CHECK(added.size() <= std::strlen("\r\n[system]\r\n=\r\n") + std::strlen(key) + value.size(),
               "the write added %zu bytes", added.size());
}

struct Folder {
    std::string path;
    Folder()
    {
        char made[] = "/tmp/numpl-fuzz-settings-XXXXXX";
        FUZZ_CHECK(mkdtemp(made) != nullptr, "no temporary folder");
        path = made;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Folder folder;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string iniPath = folder.path + "/numpl.ini";
    std::FILE* file = std::fopen(iniPath.c_str(), "wb");
    FUZZ_CHECK(file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                   std::fclose(file) == 0,
               "cannot write %s", iniPath.c_str());

    fakeView.reset();
    Settings settings = readSettings(asciiPath(folder.path + "/numpl.exe"));
    FUZZ_CHECK(settings.file.path == asciiPath(iniPath), "the file is not beside the program");

    bool found = false;
    for (const NumberKey& key : kNumbers) {
        const std::int32_t value = key.value(settings);
        FUZZ_CHECK(value >= 0, "%s = %d", key.name, value);
        const std::string text = valueOf(bytes, "system", key.name, found);
        std::int32_t written = 0;
        if (!found) {
            FUZZ_CHECK(value == key.fallback, "missing %s = %d", key.name, value);
        } else if (plainDecimal(text, written)) {
            FUZZ_CHECK(value == (written < 0 ? key.fallback : written), "%s '%s' = %d", key.name, text.c_str(), value);
        }
    }

    const std::string face = valueOf(bytes, "system", "FontFace", found);
    checkCut("FontFace's read", settings.file.readText("system", "FontFace"), face, kSettingsTextSize - 1);
    FUZZ_CHECK(settings.fontFace[0] != '\0', "empty fontFace");
    if (settings.fontFace != std::string("Arial Unicode MS") || face.compare(0, 16, "Arial Unicode MS") == 0) {
        checkCut("fontFace", settings.fontFace, face, kFontFaceSize - 1, true);
    } else {
        // Only a face that cuts down to nothing gives the default.
        FUZZ_CHECK(face.empty() || (face.size() == 1 && isLead(face[0])), "fontFace default for '%s'", face.c_str());
    }

    const std::string password = valueOf(bytes, "debug", "password", found);
    FUZZ_CHECK(settings.debug == (found && password.substr(0, kSettingsTextSize - 1) == NUMPL_DEBUG_PASSWORD),
               "debug %d", settings.debug);

    const std::string dataDir = valueOf(bytes, "system", "DataDir", found);
    checkCut("DataDir's read", settings.file.readText("system", "DataDir"), dataDir, kSettingsTextSize - 1);

    // The close, with a position of the input's own.
    settings.window.left = static_cast<std::int32_t>(size * 7 % 3000) - 1000;
    settings.window.top = static_cast<std::int32_t>(size % 900);
    std::string changed = bytes;
    const bool utf16 = !setProfileValue(changed, "system", "win_left", std::to_string(settings.window.left));
    FUZZ_CHECK(utf16 == (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))),
               "the write refused a file that is no UTF-16");
    writeSettings(settings);
    std::FILE* back = std::fopen(iniPath.c_str(), "rb");
    FUZZ_CHECK(back != nullptr, "numpl.ini gone");
    std::string after;
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, back)) > 0;)
        after.append(block, got);
    std::fclose(back);
    if (utf16) {
        FUZZ_CHECK(after == bytes, "a UTF-16 file changed");
        return 0;
    }
    checkOnlyValueChanged(bytes, changed, "win_left", std::to_string(settings.window.left));
    std::string both = changed;
    setProfileValue(both, "system", "win_top", std::to_string(settings.window.top));
    checkOnlyValueChanged(changed, both, "win_top", std::to_string(settings.window.top));
    FUZZ_CHECK(after == both, "the file is not what the two writes make");
    std::string again = after;
    setProfileValue(again, "system", "win_left", std::to_string(settings.window.left));
    setProfileValue(again, "system", "win_top", std::to_string(settings.window.top));
    FUZZ_CHECK(again == after, "writing the same position again changed the file");

    FUZZ_CHECK(valueOf(after, "system", "win_left", found) == std::to_string(settings.window.left) && found,
               "win_left does not read back");
    FUZZ_CHECK(valueOf(after, "system", "win_top", found) == std::to_string(settings.window.top) && found,
               "win_top does not read back");
    for (const auto& other : kOthers) {
        bool foundBefore = false;
        bool foundAfter = false;
        const std::string was = valueOf(bytes, other[0], other[1], foundBefore);
        const std::string is = valueOf(after, other[0], other[1], foundAfter);
        // A lead byte alone at the end of the file takes the CR of a line end added after
        // it: the decoder's same default character either way.
        const bool sameCharacter = !was.empty() && isLead(was.back()) && bytes.back() == was.back() &&
                                   is.size() == was.size() + 1 && is.compare(0, was.size(), was) == 0;
        FUZZ_CHECK(foundBefore == foundAfter && (was == is || sameCharacter), "[%s] %s changed", other[0], other[1]);
    }
    return 0;
}
