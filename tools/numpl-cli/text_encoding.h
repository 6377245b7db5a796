// Text inside numpl-cli is UTF-8 on every system. On Windows the arguments come in UTF-16
// and become UTF-8 once, at the start; text goes back to UTF-16 only where Windows takes
// it so (a path to open, make, rename or list; text for a console), and into Shift-JIS
// where it goes into a pipe or a file, as the game's own texts are.
#pragma once

#include <string>

// True when the text is UTF-8: no stray byte, overlong form, surrogate or code point past
// U+10FFFF.
bool isUtf8(const std::string& text);

#ifdef _WIN32
// UTF-16 from Windows as UTF-8. An unpaired surrogate, which a Windows file name may hold,
// is kept as the three bytes UTF-8 would give its code point, so that the path opens again;
// isUtf8 refuses such text.
std::string utf8FromWide(const wchar_t* wide);
// The reverse: what utf8FromWide gave comes back unchanged. A byte that starts no
// sequence becomes U+FFFD.
std::wstring wideFromUtf8(const std::string& utf8);
// Shift-JIS (code page 932) without Windows' best-fit mapping: a letter that code page
// lacks becomes "<U+XXXX>" (its code point, four to six hexadecimal digits). '<' and '>'
// are in no Windows file name, so such a path can never be read as another, real one.
std::string shiftJisFromUtf8(const std::string& utf8);
#endif
