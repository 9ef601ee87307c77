#pragma once
// Numbers as the data files write and read them. Independent of the C locale, so a
// player's regional settings never change how a save file is read or written.

#include <string>
#include <string_view>

namespace NumberText {

// Nine significant digits of the single-precision value, decimal point and trailing
// zeros kept ("%#.9g"): 0.7 -> "0.699999988", 1 -> "1.00000000".
std::string FloatToText(float value);
std::string IntToText(int value);

// Leading white space, optional sign, then "%" binary, "$" hexadecimal or decimal
// digits up to the first character that does not fit; no digits gives 0. Hexadecimal
// and binary keep the low 32 bits (so "$FFFFFFFF" is -1); decimal saturates.
int ReadInt(std::string_view text);
// Leading white space, optional sign, digits with optional point and exponent, up to
// the first character that does not fit; nothing readable gives 0.
float ReadFloat(std::string_view text);
// True when the whole text, white space around it aside, is a number either reader takes
// without leaving anything unread ("12", "-0.5", "1e3", "$FF", "%101"); "", "abc" and
// "12abc" are not.
bool IsNumber(std::string_view text);

}  // namespace NumberText
