/*
 * Converts note names to MIDI numbers and frequencies, and chord symbols to a root and interval
 * list. ParseNumber tries a note name first and falls back to a plain number. Both parsers take
 * each letter's semitone from LetterClass.
 */
#include "Pitch.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace Pitch {

namespace {
// Accepts lower-case letters only; anything else, upper case included, gives -1.
int LetterClass(char c) {
    switch (c) {
        case 'c':
            return 0;
        case 'd':
            return 2;
        case 'e':
            return 4;
        case 'f':
            return 5;
        case 'g':
            return 7;
        case 'a':
            return 9;
        case 'b':
            return 11;
        default:
            return -1;
    }
}
}  // namespace

int NoteNumber(const std::string& text) {
    if (text.size() < 2) return -1;
    int cls = LetterClass(text[0]);
    if (cls < 0) return -1;
    size_t i = 1;
    if (text[i] == '#') {
        cls += 1;
        ++i;
    } else if (text[i] == 'b' && i + 1 < text.size()) {
        cls -= 1;
        ++i;
    }
    if (i >= text.size()) return -1;
    bool negative = text[i] == '-';
    if (negative) ++i;
    // Exactly one digit must end the name, optionally after '-'. So 'c-1' is 0, 'c4' is (4 + 1) *
    // 12 = 60, and 'f#5' is 6 * 12 + 6 = 78.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return -1;
    int octave = (text[i] - '0') * (negative ? -1 : 1);
    return (octave + 1) * 12 + cls;
}

double MidiToHz(double midi) {
    // MIDI 69 is 440 Hz and each semitone scales by 2^(1/12), so 60 gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double HzToMidi(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}

bool ParseNumber(const std::string& text, double& out) {
    int note = NoteNumber(text);
    if (note >= 0) {
        out = MidiToHz(note);
        return true;
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The empty check is needed because strtod on empty text leaves end on the terminator, which
    // would look like success.
    if (text.empty() || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseChord(const std::string& text, Chord& out) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},    {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},      {"add9", {0, 2, 4, 7}}, {"madd9", {0, 2, 3, 7}},  {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"5", {0, 7}},          {"7sus4", {0, 5, 7, 10}},
    };
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
    // The upper-case root is shifted to lower case so LetterClass can be reused.
    int cls = LetterClass(static_cast<char>(text[0] - 'A' + 'a'));
    size_t i = 1;
    if (i < text.size() && text[i] == '#') {
        ++cls;
        ++i;
    } else if (i < text.size() && text[i] == 'b') {
        --cls;
        ++i;
    }
    auto q = kQualities.find(text.substr(i));
    if (q == kQualities.end()) return false;
    // Adding 12 before the modulo wraps accidentals: Cb gives -1, which becomes 11, and B# gives
    // 12, which becomes 0.
    out.rootClass = (cls + 12) % 12;
    out.intervals = q->second;
    return true;
}

}  // namespace Pitch
