#pragma once
// The comma-separated text forms of the value types: numbers read by the data-file rules
// and floats written in the nine-digit form, whatever the C locale says.

#include <string>
#include <string_view>
#include <vector>

namespace ValueText {

// The pieces of a text form; a missing trailing piece means "keep the default".
std::vector<std::string> Pieces(std::string_view text, char separator = ',');
float Float(const std::vector<std::string>& pieces, size_t i, float fallback);
int Int(const std::vector<std::string>& pieces, size_t i, int fallback);

// Joins the written values with ",".
std::string Join(const std::vector<std::string>& values, char separator = ',');

}  // namespace ValueText
