/*
 * Converts between numbers and the text of data files without throwing. FloatToText and IntToText
 * write values. ReadInt and ReadFloat read leniently: they skip leading white space, take one
 * sign, stop at the first character that does not fit, give 0 for unreadable text, and clamp or
 * wrap values that do not fit. IsNumber accepts the same spellings, with '%' for binary and '$'
 * for hexadecimal, but only when the whole text is used.
 */
#include "datafiles/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace NumberText {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Skips white space and reads an optional sign; returns true for "-".
bool TakeSign(std::string_view& text) {
    // Only one sign is taken: "--5" leaves "-5", which ReadFloat rejects and ReadInt reads as 0.
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    text.remove_prefix(i);
    if (text.empty()) return false;
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    return negative;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The decimal exponent of the leading digit of a number that does not fit a double,
// which tells an underflow (negative) from an overflow.
long DecimalMagnitude(std::string_view number) {
    size_t i = 0;
    long magnitude = 0;
    long intDigits = 0;
    bool seenNonZero = false;
    // Example "123e400": three integer digits give 2, plus the exponent 400, so 402 means
    // overflow.
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        if (seenNonZero) ++intDigits;
    }
    if (intDigits > 0) {
        magnitude = intDigits - 1;
    } else if (i < number.size() && number[i] == '.') {
        long zeros = 0;
        for (++i; i < number.size() && number[i] == '0'; ++i) ++zeros;
        magnitude = -zeros - 1;
    }
    const auto e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        size_t k = e + 1;
        const bool negative = k < number.size() && number[k] == '-';
        if (k < number.size() && (number[k] == '-' || number[k] == '+')) ++k;
        long exponent = 0;
        for (; k < number.size() && number[k] >= '0' && number[k] <= '9'; ++k) {
            // The exponent is capped at 100000 so a very long exponent cannot overflow the long.
            exponent = std::min(exponent * 10 + (number[k] - '0'), 100000L);
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

}  // namespace

std::string FloatToText(float value) {
    const double v = value;
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    char buf[64];
    // The exponent after rounding to nine digits picks fixed or exponent notation.
    auto sci = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 8);
    const std::string_view s(buf, static_cast<size_t>(sci.ptr - buf));
    const auto e = s.find('e');
    int exponent = 0;
    // from_chars for integers does not accept '+', so it is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    // Only exponents from -4 to 8 print in fixed notation: 1e9f keeps "1.00000000e+09", and
    // 0.00001f stays scientific too.
    if (exponent < -4 || exponent >= 9) return std::string(s);
    // 8 - exponent decimals keep nine significant digits, enough for a float to read back the
    // same: 0.5f becomes "0.500000000".
    auto fixed = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 8 - exponent);
    std::string out(buf, fixed.ptr);
    // With exponent 8 no decimals are printed, so 1e8f gives "100000000." and still shows a point.
    if (out.find('.') == std::string::npos) out += '.';
    return out;
}

std::string IntToText(int value) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

int ReadInt(std::string_view text) {
    const bool negative = TakeSign(text);
    if (text.empty()) return 0;
    int base = 10;
    if (text.front() == '%') {
        base = 2;
        text.remove_prefix(1);
    } else if (text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (base != 10) {
        // '%' and '$' numbers wrap modulo 2^32 and are negated the same way: "$FFFFFFFF" gives -1,
        // and so does "-$1".
        uint32_t bits = 0;
        for (char c : text) {
            const int d = DigitValue(c);
            if (d >= base) break;
            bits = bits * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
        }
        if (negative) bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }
    // Accumulated as a magnitude with a limit, so huge digit strings cannot overflow.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        // Decimal digits saturate: "99999999999" gives 2147483647, and with '-' the limit is 2^31
        // so the minimum int is reachable.
        if (magnitude > limit) magnitude = limit;
    }
    // -2^31 has no positive int counterpart, so it is returned directly rather than negated.
    if (negative)
        return magnitude == (uint64_t{1} << 31) ? std::numeric_limits<int>::min()
                                                : -static_cast<int>(magnitude);
    return static_cast<int>(magnitude);
}

float ReadFloat(std::string_view text) {
    const bool negative = TakeSign(text);
    // A second sign makes the text unreadable, since from_chars would otherwise take it.
    if (text.empty() || text.front() == '-' || text.front() == '+') return 0.0f;
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // On out-of-range, from_chars leaves v alone; the digits it matched decide between 0 for too
    // small and infinity for too large, so "1e-400" gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        const std::string_view read(text.data(), static_cast<size_t>(r.ptr - text.data()));
        v = DecimalMagnitude(read) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (r.ec != std::errc()) {
        return 0.0f;
    }
    if (negative) v = -v;
    // A finite double beyond float's range becomes a signed infinity first, since converting it to
    // float directly is undefined.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
        v = v < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return static_cast<float>(v);
}

bool IsNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    TakeSign(text);
    if (text.empty()) return false;
    if (text.front() == '%' || text.front() == '$') {
        const int base = text.front() == '%' ? 2 : 16;
        text.remove_prefix(1);
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [&](char c) { return DigitValue(c) < base; });
    }
    // Only digits or a point may start a number ("inf" and "nan" are words here).
    if (!(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return false;
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // The whole text must be used: "1e" and "12abc" fail, while a number too large or too small
    // for a double still counts.
    return (r.ec == std::errc() || r.ec == std::errc::result_out_of_range) &&
           r.ptr == text.data() + text.size();
}

}  // namespace NumberText
