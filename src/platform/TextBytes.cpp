/*
 * Picks the decoding by a leading byte-order mark, strips the mark, and falls back to Latin-1 when
 * none matches, so any input yields UTF-8.
 */
#include "platform/TextBytes.h"

#include "platform/TextEncoding.h"

std::string TextFromFileBytes(std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return TextEncoding::SanitizeUtf8(b.substr(3));
    if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return TextEncoding::Utf16ToUtf8(b.substr(2), false);
    if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return TextEncoding::Utf16ToUtf8(b.substr(2), true);
    return TextEncoding::Latin1ToUtf8(b);
}
