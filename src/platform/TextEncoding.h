#pragma once
// Text inside the game is UTF-8. Data files may be Latin-1 or UTF-16, so these helpers
// convert at the edges. Case changes are ASCII-only, which is safe on UTF-8 bytes and
// matches how names and keys are compared in the data files.

#include <string>
#include <string_view>
#include <vector>

namespace TextEncoding {

// One byte per character, each byte taken as the code point of the same number.
std::string Latin1ToUtf8(std::string_view bytes);
// Code points above 255 (and malformed sequences) become the replacement byte.
std::string Utf8ToLatin1(std::string_view utf8, char replacement = '?');
// UTF-16 without its byte-order mark; unpaired surrogates and a trailing odd byte
// become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);
// Malformed sequences become U+FFFD, so the result is always valid UTF-8.
std::string SanitizeUtf8(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (plain ASCII is).
bool IsUtf8(std::string_view bytes);
// Decodes UTF-8; malformed bytes become U+FFFD (one per bad byte).
std::u32string Utf8ToCodePoints(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Letter case ignored for ASCII letters only.
bool EqualsNoCase(std::string_view a, std::string_view b);

// White space as the data formats see it: space, tab, carriage return, line feed.
bool IsTrimSpace(char c);
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);

// Number of characters (not bytes) of UTF-8 text.
size_t CountChars(std::string_view utf8);

}  // namespace TextEncoding
