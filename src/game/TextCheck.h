#pragma once
// The translators' check: every text of a language laid out with the game's fonts in the
// box its screen gives it (the layouts' text objects, and the boxes screens build in code:
// buy window, questions, clouds, tips, narration, map signs, credits), with each overflow,
// each key the language lacks or has beyond English, and each character its font lacks.
// `larkspire --check-texts [CODE]` prints it and fails on any problem; a test runs it for
// every language.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ImageFont;

class TextCheck {
  public:
    struct Report {
        std::vector<std::string> overflows;  // "Options:4 in 150x48 (OptionLabel): 172x30 \"...\""
        std::vector<std::string> missing;    // keys English has and the language lacks
        std::vector<std::string> unused;     // keys the language has beyond English
        std::vector<std::string> glyphs;     // "Options:4: 'ő' (U+0151) not in font.ttf"
        bool Clean() const {
            return overflows.empty() && missing.empty() && unused.empty() && glyphs.empty();
        }
    };

    // Laid out at width `w` (as the game wraps it), the size the text takes; 0 x 0 for a
    // null font.
    struct Size {
        int w = 0, h = 0;
    };
    static Size Measure(std::string_view text, const std::shared_ptr<ImageFont>& font, int w);
    // The code points of `text` the font lacks, each once.
    static std::vector<char32_t> Lacking(std::string_view text, const ImageFont& font);

    // Checks one language of the data folder (AppDirs::BaseDir): its texts are read as the
    // game reads them, each falling back to English where it lacks one. Text classes must
    // be loaded (LoadGameTextClasses). Leaves the run's language as it found it.
    static Report Check(const std::string& code);
    // The command: every language of the data folder when `code` is "", prints each
    // report to standard output; 0 when all are clean, else 1.
    static int Run(const std::string& code);
};
