#pragma once
// Small splitting helpers shared by the data loaders. Every result keeps the order of
// the pieces.

#include <string>
#include <string_view>
#include <vector>

// Every occurrence of `from` replaced by `to`, left to right; a replacement is never
// searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Pieces between separators; empty pieces count, except a trailing one.
std::vector<std::string> SplitChar(std::string_view text, char separator);
std::vector<std::string> SplitWords(std::string_view text);
std::vector<std::string> SplitLines(std::string_view text);
// Splits at a separator string, but not inside a region opened by the first character of
// `open` and closed by the first character of `close` (both dropped). With `open` or
// `close` empty, every separator counts.
std::vector<std::string> SplitEx(std::string_view text, std::string_view separator, std::string_view open,
                                 std::string_view close);
// SplitEx that also ignores separators between double quotes, which stay in the pieces.
std::vector<std::string> SplitQuoted(std::string_view text, std::string_view separator, std::string_view open,
                                     std::string_view close);
