/*
 * Splits a value's text form into pieces, reads piece i as a number or a fallback, and joins
 * written pieces back with a separator between them.
 */
#include "ui/ValueText.h"

#include "datafiles/NumberText.h"
#include "datafiles/TextSplit.h"

namespace ValueText {

std::vector<std::string> Pieces(std::string_view text, char separator) {
    return SplitChar(text, separator);
}

// Only an index past the end gives the fallback; a piece that is present but empty still goes to
// the reader.
float Float(const std::vector<std::string>& pieces, size_t i, float fallback) {
    return i < pieces.size() ? NumberText::ReadFloat(pieces[i]) : fallback;
}

int Int(const std::vector<std::string>& pieces, size_t i, int fallback) {
    return i < pieces.size() ? NumberText::ReadInt(pieces[i]) : fallback;
}

std::string Join(const std::vector<std::string>& values, char separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += values[i];
    }
    return out;
}

}  // namespace ValueText
