// The game's reader and writer of numpl.ini against Wine's own GetPrivateProfileStringW,
// run in a prefix whose code page is 932: every file of the table, and a few thousand
// made of the pieces that matter, is read both ways for the same keys, and must read the
// same; after the game's write of win_left and win_top, those read as written and every
// other key as before.
//   settings_oracle.exe FOLDER   (an empty folder for the files)
// Prints each difference and the count of cases; exit status 1 on any difference.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/settings_file.h"

namespace {

struct Key {
    const char* section;
    const char* key;
};

// The keys of numpl.ini, and a few of the odd names the files hold.
const Key kKeys[] = {
    {"system", "win_left"}, {"system", "win_top"},   {"system", "win_width"},       {"system", "win_height"},
    {"system", "DataDir"},  {"system", "FontFace"},  {"system", "FontSize_Number"}, {"system", "FontSize_Memo"},
    {"debug", "password"},  {"game", "ReduceNumber"}, {"s", "b"},                   {"s", "a"},
    {"t", "[s"},            {"s]x", "b"},             {"SYSTEM", "WIN_LEFT"},
};

std::wstring wide(const std::string& text)
{
    std::wstring made(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), &made[0],
                                           static_cast<int>(made.size()));
    made.resize(static_cast<std::size_t>(length));
    return made;
}

// Shift-JIS as the program got it before: the W text in code page 932, cut to 1023 bytes
// on a whole character.
std::string shiftJis(const std::wstring& text)
{
    std::string bytes(text.size() * 2 + 1, '\0');
    const int length = WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), &bytes[0],
                                           static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t width = IsDBCSLeadByteEx(932, static_cast<BYTE>(bytes[end])) && end + 1 < bytes.size() ? 2 : 1;
        if (end + width > kSettingsTextSize - 1)
            break;
        end += width;
    }
    bytes.resize(end);
    return bytes;
}

const wchar_t kMissing[] = L"\x1(missing)";

// What Wine reads; kMissing for a missing key.
std::wstring wineValue(const std::wstring& path, const Key& key)
{
    std::vector<wchar_t> buffer(kSettingsTextSize);
    GetPrivateProfileStringW(wide(key.section).c_str(), wide(key.key).c_str(), kMissing, buffer.data(),
                             static_cast<DWORD>(buffer.size()), path.c_str());
    return buffer.data();
}

std::string hex(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (std::size_t i = 0; i < bytes.size() && i < 96; ++i) {
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(bytes[i]));
        text += digits;
    }
    return bytes.size() > 96 ? text + "..." : text;
}

struct Run {
    std::wstring folder;
    int cases = 0;
    int differences = 0;

    std::wstring write(const std::string& bytes)
    {
        // A name of its own each time: Wine keeps files it has read.
        const std::wstring path = folder + L"\\case" + std::to_wstring(cases) + L".ini";
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        return path;
    }

    void differ(const char* what, const std::string& bytes, const Key& key, const std::string& ours,
                const std::string& wine)
    {
        ++differences;
        std::printf("DIFFERENT %s [%s] %s\n  file: %s\n  ours: %s\n  wine: %s\n", what, key.section, key.key,
                    hex(bytes).c_str(), hex(ours).c_str(), hex(wine).c_str());
    }

    // Our value as the decoder reads it, to compare with Wine's text.
    std::string ours(const std::string& bytes, const Key& key, bool& found)
    {
        std::string value;
        found = findProfileValue(bytes, key.section, key.key, value);
        return found ? shiftJis(wide(value)) : std::string();
    }

    void check(const std::string& bytes)
    {
        const std::wstring path = write(bytes);
        std::vector<std::wstring> before;
        for (const Key& key : kKeys) {
            const std::wstring wine = wineValue(path, key);
            before.push_back(wine);
            bool found = false;
            const std::string mine = ours(bytes, key, found);
            const bool wineFound = wine != kMissing;
            if (found != wineFound || (found && mine != shiftJis(wine)))
                differ("read", bytes, key, found ? mine : "(missing)", wineFound ? shiftJis(wine) : "(missing)");
        }
        DeleteFileW(path.c_str());
        ++cases;

        // The close's write, then Wine reads the changed file.
        std::string changed = bytes;
        if (!setProfileValue(changed, "system", "win_left", "200") ||
            !setProfileValue(changed, "system", "win_top", "-150"))
            return;
        const std::wstring changedPath = write(changed);
        for (std::size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
            const Key& key = kKeys[i];
            const std::string name = key.key;
            const bool position = std::string(key.section) == "system" && (name == "win_left" || name == "win_top");
            const bool written = position || std::string(key.section) == "SYSTEM";
            const std::wstring expected = !written ? before[i] : name == "win_top" ? L"-150" : L"200";
            const std::wstring wine = wineValue(changedPath, key);
            if (wine != expected)
                differ("after the write", changed, key, shiftJis(expected), shiftJis(wine));
        }
        DeleteFileW(changedPath.c_str());
        ++cases;
    }
};

// The small random source of the made files, the same every run.
struct Draw {
    std::uint32_t state = 12345;
    std::uint32_t next(std::uint32_t bound)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_oracle FOLDER\n");
        return 2;
    }
    Run run;
    run.folder = wide(argv[1]);
    const std::string nul(1, '\0');
    const std::string password = "grape274";

    std::vector<std::string> files = {
        "",
        "[system]\r\n[debug]\r\n[game]\r\n",
        "win_left=120\r\nwin_top=130\r\n",
        "[game]\r\nReduceNumber=30\r\n[debugging]\r\npassword=" + password + "\r\n",
        "これは設定ではない\r\nwin_left 120\r\n=\r\n[[system]]\r\nwin_left=130\r\n[system\r\nwin_top=140\r\n",
        std::string(512, '\0'),
        "[system]\nwin_left=-99999\nwin_top=-2147483648\nwin_width=-99999\nwin_height=-5\n",
        "[system]\nwin_left=12abc\nwin_top=abc\nwin_width=   500\nwin_height=+480\n",
        "[system]\nwin_left=" + std::string(100, '0') + "120\nwin_top=-" + std::string(100, '0') + "7\n",
        "[system]\nFontSize_Number=12abc\nFontSize_Memo=  9\n",
        "[system]\nFontFace=" + std::string(300, 'F') + "\n",
        "[system]\r\nDataDir=保存 表\r\nFontFace=ＭＳ ゴシック\r\nwin_left=1\r\n",
        "[debug]\npassword=" + password + "   \n",
        "[debug]\npassword=\t " + password + " \t\n",
        "[debug]\npassword=grap e274\n",
        "[s]\rx=1\nb=2",
        "[SyStem]\nWIN_left=2\n",
        "\t[ \x1A s \v]\n\f b\x1A =\v 2 5\x1A\t\n",
        "[s]\nb=\x81\x40" "2\x81\x40\n",
        "[s]\nb=   \nc=2\n",
        "[s]\nb\nb=2\n",
        "[s]\nb=1\nB=2\n",
        "[s]\na=1\n[s]\nb=2\n",
        "[system]\nwin_left=1\n[debug]\n[system]\nwin_top=2\n",
        "b=2\n[s]\n",
        "[s]x] junk\nb=2\n",
        "[t]\n[s=5\n",
        "[s]\nb=[x]=y\n",
        "[s]\nb=\"  2 \"\n",
        "[s]\nb='2'\n",
        "[s]\nb='2\"\n",
        "[s]\nb=\"\n",
        "[s]\nb=\"\"\n",
        "[s]\nb=\"\x81\"\n",
        "[s]\nb=\"2" + nul + "x\"\n",
        "[s]\nb" + nul + "z=2\n",
        "[s" + nul + "z]\nb=2\n",
        "[s]\nb=2\n" + nul,
        "[s]\nb=x\x81" + nul + "y\n",
        "[s]\na=x\x81\nb=2\n",
        "[s]\na=2\x81\r\nb=3\n",
        "[ab\x83]\nb=5\n",
        "[s]\nb=2\x81 \n",
        "[s]\nb=2\x81",
        "\xEF\xBB\xBF[s]\nb=2\n",
        "[system]\nwin_left\n",
        "[system]\nwin_left=12" + nul + "x\n",
        "[system]\r\nDataDir=表\r\n\r\n\r\n[debug]\r\n",
        "[system]\rDataDir=表",
        "[system]\nDataDir=\x81\n",
        "; 表",
        "[debug]\r\n" + nul,
        "[debug]\nwin_left=1\n",
        "[system]\nwin_left='120'\n",
        "[SYSTEM]\n  Win_Left =\t120  \n",
    };
    for (const char* face : {"表", "ゴ"}) {
        std::string text;
        for (int i = 0; i < 600; ++i)
            text += face;
        files.push_back("[system]\nFontFace=A" + text + "\nDataDir=" + text + "\n");
        files.push_back("[system]\nFontFace=\"" + text + "\"\n");
    }
    {
        std::string sub;
        for (int i = 0; i < 80; ++i)
            sub += "sub\\";
        files.push_back("[system]\nDataDir=" + sub + "\n");
    }
    std::string everyByte;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            everyByte += static_cast<char>(b);
    files.push_back(everyByte);
    // Every byte around a value and between a name and its '=': which are blanks.
    for (int b = 1; b < 256; ++b) {
        const std::string c(1, static_cast<char>(b));
        files.push_back("[s]\r\nb=" + c + "2" + c + "\r\n");
        files.push_back("[s]\r\nb" + c + "=2\r\n[t]\r\n[s" + c + "=5\r\n");
        files.push_back("[s" + c + "]\r\nb=2\r\n[s]\r\nb=3\r\n");
    }
    // Files made of the pieces that matter, at random.
    const char* const pieces[] = {"[system]", "[s]", "[", "]", "=", "\r", "\n", "\r\n", " ", "\t", "\x1A", "\"", "'",
                                  "\x81", "\x83", "\x81\x40", "表", "ゴ", "win_left", "win_top", "WIN_LEFT", "b",
                                  "a", "DataDir", "12", "-7", "x", "\x82\xA0", "\xA0", "\xFF", "[debug]", "password"};
    const std::size_t pieceCount = sizeof pieces / sizeof pieces[0];
    Draw draw;
    for (int made = 0; made < 3000; ++made) {
        std::string text;
        const std::uint32_t count = 1 + draw.next(40);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t pick = draw.next(pieceCount + 1);
            text += pick == pieceCount ? nul : std::string(pieces[pick]);
        }
        files.push_back(text);
    }

    for (const std::string& bytes : files)
        run.check(bytes);
    std::printf("%d cases, %d different\n", run.cases, run.differences);
    return run.differences == 0 ? 0 : 1;
}
