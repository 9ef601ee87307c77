/*
 * Measures every text of one language against the box it is shown in, and collects text that
 * overflows, letters the font lacks, and keys missing or unused against the reference language.
 * Checker caches the language's text files and walks each layout file. A block whose Line is a
 * number becomes a box from its XY size and text class, and that line's text is fitted into it.
 * CodeBoxes does the same for texts placed by code, with boxes built from the screens' own
 * constants. Check switches to the language and runs both passes, the normal size and then the
 * large size, before restoring the large-text setting and the language. Run repeats this for one
 * language or every available one, prints each finding, and returns 0 only when everything is
 * clean.
 */
#include "game/TextCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "campaign/dialogs/TTalk.h"
#include "campaign/level/TLosePopUp.h"
#include "campaign/map/TMapInfoText.h"
#include "campaign/menus/TEnterName.h"
#include "campaign/story/TStory.h"
#include "campaign/tutorial/TTip.h"
#include "core/Log.h"
#include "core/ScreenGeometry.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/ImageFont.h"
#include "platform/TextEncoding.h"
#include "resources/TMyFont.h"
#include "ui/ClassManager.h"
#include "ui/TFormatedText.h"

namespace {
// A player's name where a text is built around one: as long as names get, in wide letters.
const char* kLongName = "WILHELMINA MM";
// Texts laid across the screen keep this far from its edges.
constexpr int kScreenMargin = 32;

// A place a text must fit. Fit puts the where label at the front of each report line. A box with
// no style is reported as having no font.
struct TextBox {
    std::string where;  // "BuyWindow: Title", "dialog cloud"
    int w = 0, h = 0;   // h 0: one line of the class's font
    TTextClassPtr style;
};

// Strips any number of trailing CR and LF characters, so "abc\r\n" becomes "abc"; line breaks
// inside the text are kept.
std::string WithoutCR(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// Pads to at least four hex digits: 0xE9 gives "U+00E9" and 0x1F600 gives "U+1F600". The widest
// 32-bit value, "U+FFFFFFFF", still fits the buffer.
std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// One report is shared by both passes and by every layout and code box. The text files are read
// once per file name and kept for the whole check.
class Checker {
  public:
    TextCheck::Report report;

    std::string Text(const std::string& file, int n) {
        auto it = files_.find(file);
        // A file is loaded through Localization::Texts the first time any of its lines is asked
        // for. Every later line comes from the cache.
        if (it == files_.end()) it = files_.emplace(file, Localization::Texts(file)).first;
        return WithoutCR(GetLine(it->second, n));
    }
    int Lines(const std::string& file) {
        // This loads the file into the cache first. Without it, operator[] would insert an empty
        // file and report 0 lines.
        Text(file, 1);
        return files_[file].Lines();
    }

    // The second pass measures only the reading texts, in their large size.
    bool largePass = false;

    // Blank texts are never measured. The height limit is box.h, or one line of the font when
    // box.h is 0. Example: a 300x0 box with a 24-pixel font allows 300x24, so a text that wraps
    // onto two lines measures 48 high and is reported.
    void Fit(const std::string& key, const std::string& text, const TextBox& given) {
        if (TextEncoding::Trim(text).empty()) return;
        // In the large pass, only text classes marked LargeFont are measured again.
        if (largePass && !(given.style && given.style->LargeFont)) return;
        TextBox box = given;
        if (largePass) box.where += " (large text)";
        const std::shared_ptr<ImageFont> font = box.style ? box.style->Font : nullptr;
        // With no font there is nothing to measure against, so the glyph check is skipped too.
        if (!font) {
            report.overflows.push_back(key + " in " + box.where + ": its text class has no font");
            return;
        }
        const int h = box.h > 0 ? box.h : font->Height();
        const TextCheck::Size size = TextCheck::Measure(text, font, box.w);
        if (size.w > box.w || size.h > h)
            report.overflows.push_back(key + " in " + box.where + " " + std::to_string(box.w) + "x" +
                                       std::to_string(h) + " (" + box.style->Name +
                                       "): " + std::to_string(size.w) + "x" + std::to_string(size.h) + " \"" +
                                       text + "\"");
        // The large size is the same font file: its letters were checked in the first pass.
        if (largePass) return;
        // Lacking lists each missing code point once, so a letter repeated in the text gives one
        // report line.
        for (char32_t c : TextCheck::Lacking(text, *font)) {
            std::string letter;
            TextEncoding::AppendUtf8(letter, c);
            report.glyphs.push_back(key + ": " + Hex(c) + " \"" + letter + "\" is not in the font of " +
                                    box.style->Name);
        }
    }

    // Every text object of every layout whose words come from a numbered line.
    void Layouts() {
        // Layout names are taken from the .txt files of both the reference language and the
        // current one, without the extension, each name once. "Foo.txt" gives "Foo", and a file
        // named just ".txt" is ignored.
        std::vector<std::string> names;
        for (const std::string& code : {std::string(Localization::kReference), AppDirs::Language()})
            for (const std::string& file : FileSystem::List(AppDirs::BaseDir() + "local/" + code + "/data"))
                if (file.size() > 4 && file.compare(file.size() - 4, 4, ".txt") == 0 &&
                    std::find(names.begin(), names.end(), file.substr(0, file.size() - 4)) == names.end())
                    names.push_back(file.substr(0, file.size() - 4));
        for (const std::string& name : names) {
            // The buy window is laid out inside the shop and speaks with the shop's lines.
            const std::string texts = name == "BuyWindow" ? "UpgradeScreen" : name;
            // A layout that cannot be found or loaded is skipped without a report.
            if (auto root = Layout(name)) Walk(root, name, texts);
        }
    }

    // A text object of a layout as a box, found by its name.
    std::optional<TextBox> Object(const std::string& layout, const std::string& object) {
        // The layout is loaded again on each call; nothing here caches it.
        auto root = Layout(layout);
        return root ? Find(root, layout, object) : std::nullopt;
    }

  private:
    std::map<std::string, TTxtFile> files_;

    // Returns null unless the path resolves to a regular file, so a missing layout is skipped
    // rather than loaded.
    static TBlockFilePtr Layout(const std::string& name) {
        const std::string path = FileSystem::Resolve(Localization::LocalPath("data/" + name + ".txt"));
        return FileSystem::TypeOf(path) == FileType::File ? LoadBlockFile(path) : nullptr;
    }

    // An object needs an XY list of at least four entries; entries 2 and 3 are taken as the box's
    // width and height. Anything shorter gives no box, and its text goes unchecked.
    static std::optional<TextBox> BoxOf(const TBlockFilePtr& block, const std::string& layout) {
        const TBlockFilePtr xy = FindPathNoNew(block, "XY");
        if (!xy || xy->GetSize() < 4) return std::nullopt;
        return TextBox{layout + ": " + ReadString(block, "Name"), xy->GetInt(2), xy->GetInt(3),
                       GetTextClass(ReadString(block, "Class", 0))};
    }

    // Depth-first over BLOCK children only. Children of a numbered object are visited too.
    void Walk(const TBlockFilePtr& block, const std::string& layout, const std::string& texts) {
        for (const TBlockFilePtr& child : block->SubFiles) {
            if (child->MyType != TBlockFile::BLOCK) continue;
            const std::string line = ReadString(child, "Line");
            // Only a non-empty run of digits counts: "12" is numbered, while "12a" and "" are not,
            // so std::stoi is given digits alone.
            const bool numbered = !line.empty() && std::all_of(line.begin(), line.end(),
                                                               [](char c) { return c >= '0' && c <= '9'; });
            if (numbered)
                if (auto box = BoxOf(child, layout))
                    Fit(texts + ":" + line, Text(texts, std::stoi(line)), *box);
            Walk(child, layout, texts);
        }
    }

    // Returns the first match in depth-first order. A child's own name is tested before its
    // descendants, and an earlier sibling's whole subtree before a later sibling.
    static std::optional<TextBox> Find(const TBlockFilePtr& block, const std::string& layout,
                                       const std::string& object) {
        for (const TBlockFilePtr& child : block->SubFiles) {
            if (child->MyType != TBlockFile::BLOCK) continue;
            if (ReadString(child, "Name") == object) return BoxOf(child, layout);
            if (auto found = Find(child, layout, object)) return found;
        }
        return std::nullopt;
    }
};

// The texts that screens place in boxes of their own making, or in a layout's object
// whose words they set.
void CodeBoxes(Checker& c) {
    // An object missing from its layout becomes a 0x0 box with no style, labelled "(missing)". Any
    // non-blank text sent to it is then reported as having no font, except in the large pass,
    // which skips boxes with no style.
    const NamedTextClasses& classes = TextClasses();
    const auto named = [&c](const std::string& layout, const std::string& object) {
        return c.Object(layout, object)
            .value_or(TextBox{layout + ": " + object + " (missing)", 0, 0, nullptr});
    };

    const TextBox title = named("BuyWindow", "Title"), description = named("BuyWindow", "Description");
    for (int k = 1; k <= 25; ++k) {
        c.Fit("UpgradeScreen:" + std::to_string(2 * k - 1), c.Text("UpgradeScreen", 2 * k - 1), title);
        c.Fit("UpgradeScreen:" + std::to_string(2 * k), c.Text("UpgradeScreen", 2 * k), description);
    }

    const TextBox question = named("YesOrNo", "Text");
    // These questions all appear in the yes-or-no window's text object.
    for (const auto& [file, line] : std::vector<std::pair<std::string, int>>{{"InGameMenu", 1},
                                                                             {"InGameMenu", 2},
                                                                             {"MainMenu", 1},
                                                                             {"Profiles", 1},
                                                                             {"UpgradeScreen", 58},
                                                                             {"YesOrNo", 4}})
        c.Fit(file + ":" + std::to_string(line), c.Text(file, line), question);
    c.Fit("Profiles:7+8", c.Text("Profiles", 7) + " " + kLongName + " " + c.Text("Profiles", 8), question);

    const TextBox greeting = named("MainMenu", "ProfileText");
    c.Fit("MainMenu:3+4", c.Text("MainMenu", 3) + " " + kLongName + c.Text("MainMenu", 4), greeting);
    c.Fit("MainMenu:5", c.Text("MainMenu", 5), greeting);

    // A height of 0 allows one line of the NameRefused font.
    const TextBox reason{"the name panel's refusal", TEnterName::kReasonWidth, 0,
                         GetTextClass("NameRefused")};
    for (int line = 4; line <= 6; ++line)
        c.Fit("EnterName:" + std::to_string(line), c.Text("EnterName", line), reason);

    const TextBox loseText{"the lose window", TLosePopUp::kTextW, TLosePopUp::kTextH, classes.MidPopUpText};
    const TextBox loseButton{"the lose window's button", TLosePopUp::kTextW, TLosePopUp::kButtonH,
                             classes.TextButton[0]};
    c.Fit("Lose:1", c.Text("Lose", 1), loseText);
    c.Fit("Lose:5", c.Text("Lose", 5), loseText);
    c.Fit("Lose:2", c.Text("Lose", 2), loseButton);
    c.Fit("Lose:3", c.Text("Lose", 3), loseButton);

    // The signs of the map and the shop: one line of large letters across the screen.
    auto signFont = GetFont(AppDirs::BaseDir() + "gfx/font.ttf", TMapInfoText::kFontSize);
    // This style exists only for the check; its name is what the report prints.
    auto signStyle = NewTextClass(signFont, std::nullopt, std::nullopt, std::nullopt);
    signStyle->Name = "the sign's letters";
    // The width is the screen less 32 pixels on each side; a height of 0 means one line.
    const TextBox sign{"the map sign", ScreenGeometry::kWidth - 2 * kScreenMargin, 0, signStyle};
    c.Fit("MapScreen:1", c.Text("MapScreen", 1) + " 5", sign);
    for (int line = 2; line <= 6; ++line)
        c.Fit("MapScreen:" + std::to_string(line), c.Text("MapScreen", line), sign);
    c.Fit("UpgradeScreen:59", c.Text("UpgradeScreen", 59), sign);
    c.Fit("UpgradeScreen:60", c.Text("UpgradeScreen", 60), sign);

    // With no tutorial class or font, the height falls to kMaxLines pixels. Fit then reports the
    // missing font anyway.
    const int tipLines =
        classes.TutorialText && classes.TutorialText->Font ? classes.TutorialText->Font->Height() : 0;
    const TextBox tip{"the tip band", TTip::kTextWidth, TTip::kMaxLines * std::max(tipLines, 1),
                      classes.TutorialText};
    // A tip's words for the mouse, the keys and the pad share its band.
    for (const char* file : {"Tutorial", "TutorialKeys", "TutorialPad"})
        for (int line = 1; line <= c.Lines(file); ++line)
            c.Fit(std::string(file) + ":" + std::to_string(line), c.Text(file, line), tip);

    const TextBox cloud{"the dialog cloud", TTalk::CloudTextWidth(), TTalk::CloudTextHeight(),
                        classes.DialogText};
    for (int line = 1; line <= c.Lines("Dialogs"); ++line)
        c.Fit("Dialogs:" + std::to_string(line), c.Text("Dialogs", line), cloud);

    const TextBox narration{"the story's narration", TStory::kTextW, TStory::TextH(), classes.StoryText};
    for (const std::string file : {"Intro", "Outro"})
        for (int line = 1; line <= c.Lines(file); ++line)
            c.Fit(file + ":" + std::to_string(line), c.Text(file, line), narration);

    // Credits: "$title$" and "#heading#" rows in their own looks, one line each.
    const int across = ScreenGeometry::kWidth - 2 * kScreenMargin;
    // "$Title$" becomes "Title" in CreditsText3, "#Head#" becomes "Head" in CreditsText2, and
    // other rows use CreditsText1. Without a closing mark, find gives npos and the rest is kept:
    // "$Title" becomes "Title". A lone "$" is measured as it stands.
    for (int line = 1; line <= c.Lines("credits"); ++line) {
        std::string text = c.Text("credits", line);
        TTextClassPtr style = classes.CreditsText1;
        if (text.size() > 1 && (text.front() == '$' || text.front() == '#')) {
            style = text.front() == '$' ? classes.CreditsText3 : classes.CreditsText2;
            text = text.substr(1, text.find(text.front(), 1) - 1);
        }
        c.Fit("credits:" + std::to_string(line), text, TextBox{"the credits", across, 0, style});
    }

    // The pause and loading lines are drawn in the 32-point system font, not in a text class.
    auto systemStyle = NewTextClass(GetFont(AppDirs::BaseDir() + "gfx/font.ttf", 32), std::nullopt,
                                    std::nullopt, std::nullopt);
    systemStyle->Name = "the system font";
    c.Fit("Pause:1", c.Text("Pause", 1), TextBox{"the pause line", across, 0, systemStyle});
    c.Fit("LoadingText:1", c.Text("LoadingText", 1), TextBox{"the loading line", across, 0, systemStyle});
}
}  // namespace

// Without a font the size is 0x0. Otherwise the text is laid out at width w. The height is its
// line count times the font height, and the width is its widest line. Example: lines of 120 and
// 180 pixels in a 24-pixel font measure 180x48.
TextCheck::Size TextCheck::Measure(std::string_view text, const std::shared_ptr<ImageFont>& font, int w) {
    if (!font) return {};
    const TFormatedText laid = FormatText(text, font, w, 0);
    Size size{0, laid.lines * font->Height()};
    for (const std::string& line : laid.texts) size.w = std::max(size.w, font->TextWidth(line));
    return size;
}

// Gives each code point the font lacks once, in order of first appearance.
std::vector<char32_t> TextCheck::Lacking(std::string_view text, const ImageFont& font) {
    std::vector<char32_t> lacking;
    for (char32_t c : TextEncoding::Utf8ToCodePoints(text))
        if (!font.Has(c) && std::find(lacking.begin(), lacking.end(), c) == lacking.end())
            lacking.push_back(c);
    return lacking;
}

// The language in use is remembered first and restored at the end, so the check leaves the run as
// it found it.
TextCheck::Report TextCheck::Check(const std::string& code) {
    const std::string before = AppDirs::Language();
    Localization::Use(code);
    Checker checker;
    // Every text in its normal size, then the reading texts again in their large size.
    for (const bool large : {false, true}) {
        // largePass is set before the walks so that Fit filters and labels the second pass.
        UseLargeText(large);
        checker.largePass = large;
        checker.Layouts();
        CodeBoxes(checker);
    }
    // The large-text setting goes back to the player's own, whatever the last pass set.
    UseLargeText(Settings::LargeText != 0);
    const Localization::KeyReport keys = Localization::CompareKeys(code);
    checker.report.missing = keys.missing;
    checker.report.unused = keys.unused;
    Localization::Use(before);
    return checker.report;
}

// An empty code checks every available language. An unknown code is reported and marks the run
// unclean, but the other languages are still checked.
int TextCheck::Run(const std::string& code) {
    AppDirs::Discover();
    LoadGameTextClasses();
    const std::vector<std::string> available = Localization::Available();
    const std::vector<std::string> codes = code.empty() ? available : std::vector<std::string>{code};
    bool clean = true;
    for (const std::string& language : codes) {
        if (std::find(available.begin(), available.end(), language) == available.end()) {
            std::printf("%s: there is no language folder %slocal/%s/ with a language.txt\n", language.c_str(),
                        AppDirs::BaseDir().c_str(), language.c_str());
            clean = false;
            continue;
        }
        // Logging is silenced only during the check, so loading messages do not mix into the
        // report.
        Log::SetQuiet(true);
        const Report report = Check(language);
        Log::SetQuiet(false);
        const auto list = [&language](const char* what, const std::vector<std::string>& items) {
            for (const std::string& item : items)
                std::printf("%s: %s %s\n", language.c_str(), what, item.c_str());
        };
        list("overflow", report.overflows);
        list("lacks a glyph:", report.glyphs);
        if (!report.missing.empty())
            std::printf("%s: missing %zu keys: %s\n", language.c_str(), report.missing.size(),
                        Localization::Summarize(report.missing, 100).c_str());
        if (!report.unused.empty())
            std::printf("%s: unused %zu keys (beyond English's): %s\n", language.c_str(),
                        report.unused.size(), Localization::Summarize(report.unused, 100).c_str());
        std::printf("%s: %s\n", language.c_str(), report.Clean() ? "every text fits" : "has problems");
        clean = clean && report.Clean();
    }
    // Exits 1 if any language had a problem or was not found, and 0 otherwise.
    return clean ? 0 : 1;
}
