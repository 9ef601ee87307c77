/*
 * UTF-8 decoding and encoding plus ASCII-only string helpers. Every decoding path goes through
 * DecodeOne, which reads one code point and, for a malformed, overlong, surrogate or out-of-range
 * sequence, reports U+FFFD with length 1, so callers resume at the very next byte; SanitizeUtf8
 * and IsUtf8 tell that case from a genuine U+FFFD by the length. AppendUtf8 is the one encoder and
 * replaces surrogates and values above U+10FFFF the same way.
 */
#include "platform/TextEncoding.h"

namespace TextEncoding {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Decodes one sequence at text[i]; returns its length (1 for a malformed byte).
size_t DecodeOne(std::string_view text, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len = 0;
    char32_t min = 0;
    // Leads C0 and C1 could only start overlong two-byte forms and leads above F4 would pass
    // U+10FFFF, so they fall to the replacement branch, as do stray continuation bytes 80..BF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        cp = kReplacement;
        return 1;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + len > text.size()) {
        cp = kReplacement;
        return 1;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            cp = kReplacement;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` rejects overlong forms, e.g. E0 80 80 decodes to 0, below 0x800; F4 90 80 80 gives
    // 0x110000, past the last code point; ED A0 80 gives 0xD800, a surrogate.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
        return 1;
    }
    return len;
}
}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // E.g. U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // The unsigned cast keeps bytes 0x80..0xFF as code points 128..255, which take two bytes each,
    // so the output can outgrow the reserve.
    for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += DecodeOne(utf8, i, cp);
        // Malformed input decodes to U+FFFD, above 0xFF, so it also becomes `replacement`.
        out += cp <= 0xFF ? static_cast<char>(cp) : replacement;
    }
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        // A high surrogate pairs only when a whole second unit follows: D83D then DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

std::string SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = DecodeOne(bytes, i, cp);
        // Only a length-1 replacement marks an error; a real U+FFFD in the text (EF BF BD) has
        // length 3 and is copied as is.
        if (cp == kReplacement && len == 1) {
            AppendUtf8(out, cp);
        } else {
            out.append(bytes.substr(i, len));
        }
        i += len;
    }
    return out;
}

bool IsUtf8(std::string_view bytes) {
    // Empty input counts as well-formed.
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = DecodeOne(bytes, i, cp);
        if (cp == kReplacement && len == 1) return false;
        i += len;
    }
    return true;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    // The byte count is an upper bound on the number of code points.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += DecodeOne(utf8, i, cp);
        out += cp;
    }
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    // Only a..z change, so every byte of a multibyte UTF-8 sequence, all 0x80 or above, passes
    // through.
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

bool IsTrimSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result points into `text`, so it lives only as long as the caller's buffer; all-space input
// gives an empty view.
std::string_view TrimView(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsTrimSpace(text[b])) ++b;
    while (e > b && IsTrimSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

size_t CountChars(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8) {
        // Counts each byte that is not a continuation byte (10xxxxxx): "é" as C3 A9 counts 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace TextEncoding
