/*
 * Turns the program's arguments into a CommandLine, checks how the options combine, and maps the
 * frame options onto App::Options. ParseCommandLine looks each argument up in kOptions, so an
 * option missing from that table is refused as unknown, and --help prints from the same table. It
 * checks only the text and how options pair up; it touches no files. CheckAutoPlayTargets then
 * reads the parsed fields against the disk: the level files of the stage and the shots folder,
 * which it makes and test-writes. ApplyFrameOptions copies the frame-related fields onto
 * App::Options.
 */
#include "game/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "match3/TM3Level.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {
// A non-null value is the placeholder that help prints, and it means the parser takes the next
// argument as the value; --check-texts is the one exception, as its value may be left out.
struct Option {
    const char* name;
    const char* value;  // null: a switch
    const char* what;
};

// Every option, in the order --help lists them.
constexpr Option kOptions[] = {
    {"--help", nullptr, "print this help and exit"},
    {"--version", nullptr, "print the version and exit"},
    {"--fast", nullptr,
     "run on the fixed 60 Hz step without waiting for real time, drawing only what is captured"},
    {"--draw-every", "N", "draw every Nth frame"},
    {"--profile-dir", "DIR", "keep settings and profiles in DIR instead of the per-user folder"},
    {"--autoplay", "LEVELS",
     "play by itself: STAGE, STAGE:LEVEL, STAGE:FIRST-LAST, campaign, campaign:N, trial or endless"},
    {"--kind", "KIND", "with --autoplay trial|endless: swap, chain or group play (default swap)"},
    {"--max-boards", "N", "with --autoplay endless: end each run after N boards"},
    {"--make-level", "RECIPE", "print the level file the board generator makes from RECIPE (- reads stdin)"},
    {"--seed", "N", "with --autoplay: the first seed (default 1)"},
    {"--seeds", "N", "with --autoplay: play each level with N seeds"},
    {"--shots", "DIR", "with --autoplay: write a PNG of each screen and pop-up passed into DIR"},
    {"--input", "HAND",
     "with --autoplay: play by mouse (the default), keys (key events only) or pad (a virtual game "
     "controller only)"},
    {"--quit-after-moves", "N",
     "with --autoplay of one level and --profile-dir: leave the level after N moves, as a player closing "
     "the window"},
    {"--resume", nullptr, "with --autoplay of one level and --profile-dir: go on with the level left there"},
    {"--lang", "CODE", "play in this language (en, de, ...) for this run only"},
    {"--check-texts", "[CODE]",
     "lay out every text of a language (all when none) in its box; exit 1 on any problem"},
};

// Only an exact, whole match counts, so neither a shortened name nor the --name=value form is
// found.
const Option* FindOption(const std::string& name) {
    for (const Option& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// Only 1 to 6 plain digits are taken, so signs, spaces and empty text fail and the largest value
// is 999999, which atoi turns into an int without overflow; leading zeros are allowed, so "007"
// reads as 7.
bool ReadInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

// STAGE, STAGE:LEVEL, STAGE:FIRST-LAST, campaign or campaign:N.
bool ReadLevelRange(const std::string& text, CommandLine& line) {
    // A quick run sets only line.quick and leaves the stage and level fields as they were.
    if (text == "trial" || text == "endless") {
        line.quick = text;
        return true;
    }
    // "campaign" alone plays all it reaches, and "campaign:12" plays 12 levels; "campaignX" fails
    // because its ninth character is not ':', and "campaign:0" fails the check for more than zero.
    if (text.rfind("campaign", 0) == 0) {
        line.campaign = true;
        if (text.size() == 8) return true;
        return text[8] == ':' && ReadInt(text.substr(9), line.campaignLevels) && line.campaignLevels > 0;
    }
    // Without a colon, substr(0, npos) takes the whole text, so "3" gives stage 3 and nothing
    // more. "3:4" gives levels 4 to 4, "3:2-5" gives levels 2 to 5, and "3:5-2" fails the final
    // check because the last level is below the first.
    const size_t colon = text.find(':');
    if (!ReadInt(text.substr(0, colon), line.stage) || line.stage < 1) return false;
    if (colon == std::string::npos) return true;
    const std::string rest = text.substr(colon + 1);
    const size_t dash = rest.find('-');
    if (!ReadInt(rest.substr(0, dash), line.firstLevel) || line.firstLevel < 1) return false;
    line.lastLevel = line.firstLevel;
    if (dash != std::string::npos && !ReadInt(rest.substr(dash + 1), line.lastLevel)) return false;
    return line.lastLevel >= line.firstLevel;
}

// True when `inner` is `outer` or lies inside it.
bool Inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    std::error_code ec;
    // The trailing "/" keeps a sibling such as /data2 from matching /data as a prefix.
    // weakly_canonical also resolves paths that do not exist yet, so this works before the shots
    // folder is made.
    const std::string a = std::filesystem::weakly_canonical(inner, ec).generic_string() + "/";
    const std::string b = std::filesystem::weakly_canonical(outer, ec).generic_string() + "/";
    return a.rfind(b, 0) == 0;
}

// Makes the folder when it is missing, then writes and removes a file in it.
bool Writable(const std::string& folder, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        why = "cannot be made";
        return false;
    }
    // The process id in the probe's name, together with O_EXCL, means an existing file is never
    // opened, overwritten or removed; the probe is made owner-only and is deleted straight away.
    const std::string probe =
        (std::filesystem::path(folder) / ".larkspire-shot-").string() + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::string("cannot be written (") + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Letters, digits, '_' and '-': a language code becomes part of paths.
bool PlainCode(const std::string& code) {
    // The byte goes to isalnum as unsigned char, because a negative char there is undefined. '/'
    // and '.' are refused, so a code cannot climb out of a path.
    if (code.empty() || code.size() > 10) return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

// Counts level files from 1 until the first one that is missing, so a stage with files 1, 2 and 4
// has 2 levels; the cap matches the largest number ReadInt accepts.
int LevelsOfStage(int stage) {
    int count = 0;
    while (count < 999999 && FileSystem::Exists(LevelFilePath(stage, count + 1))) ++count;
    return count;
}

// Campaign and quick runs skip the stage check. Only lastLevel needs comparing, since
// ReadLevelRange already made firstLevel no larger than it.
bool CheckAutoPlayTargets(const CommandLine& line, std::string& error) {
    if (!line.campaign && line.quick.empty()) {
        const int levels = LevelsOfStage(line.stage);
        if (levels == 0) {
            error = "stage " + std::to_string(line.stage) + " has no levels";
            return false;
        }
        if (line.lastLevel > levels) {
            const std::string asked =
                line.firstLevel == line.lastLevel
                    ? std::to_string(line.firstLevel)
                    : std::to_string(line.firstLevel) + "-" + std::to_string(line.lastLevel);
            // For stage 2 with 10 levels and 8-12 asked, this reads: stage 2 has levels 1-10, not
            // 8-12 (--autoplay 2:1-10 plays them all).
            error = "stage " + std::to_string(line.stage) + " has levels 1-" + std::to_string(levels) +
                    ", not " + asked + " (--autoplay " + std::to_string(line.stage) + ":1-" +
                    std::to_string(levels) + " plays them all)";
            return false;
        }
    }
    // Without --shots, no folder is checked or made.
    if (line.shotsDir.empty()) return true;
    // Checked before the folder is made: nothing is ever written inside the data folder.
    if (Inside(line.shotsDir, AppDirs::BaseDir())) {
        error = "shots may not go inside the game's data folder " + AppDirs::BaseDir();
        return false;
    }
    std::string why;
    if (!Writable(line.shotsDir, why)) {
        error = "the shots folder " + line.shotsDir + " " + why;
        return false;
    }
    return true;
}

const char* CommandLineUsage() {
    return "usage: larkspire [--help] [--version] [--autoplay "
           "STAGE|STAGE:LEVEL|STAGE:FIRST-LAST|campaign|campaign:N [--seed N] "
           "[--seeds N] [--shots DIR] [--input HAND] [--quit-after-moves N|--resume]] "
           "[--autoplay trial|endless [--kind swap|chain|group] [--max-boards N]] "
           "[--fast] [--draw-every N] [--profile-dir DIR] [--lang CODE]\n"
           "       larkspire --check-texts [CODE]\n"
           "       larkspire --make-level RECIPE";
}

std::string CommandLineHelp() {
    std::string text = "Larkspire, a story-driven match-3 puzzle game.\n";
    text += CommandLineUsage();
    text += "\n\noptions:\n";
    for (const Option& o : kOptions) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // The name column is padded to 24 characters, or to 2 past its own length when longer: "
        // --profile-dir DIR" is 19 characters and is padded to 24, and "  --quit-after-moves N" is
        // 22 and also gets 24.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + o.what + "\n";
    }
    return text;
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    // The reset means no value from an earlier parse survives. A later repeat of an option
    // overwrites the earlier value.
    line = CommandLine{};
    bool seedsGiven = false, seedGiven = false, inputGiven = false, kindGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const Option* option = FindOption(a);
        if (!option) {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
        if (a == "--fast") {
            line.fast = true;
        } else if (a == "--resume") {
            line.resume = true;
        } else if (a == "--help") {
            line.help = true;
        } else if (a == "--version") {
            line.version = true;
        } else if (a == "--check-texts") {
            line.checkTexts = true;
            // The language is taken only when the next argument does not start with "--", so
            // "--check-texts --fast" checks all languages and still reads --fast.
            if (hasValue && args[i + 1].rfind("--", 0) != 0) line.checkLanguage = args[++i];
            if (!line.checkLanguage.empty() && !PlainCode(line.checkLanguage)) {
                error = "bad language \"" + line.checkLanguage + "\"";
                return false;
            }
        } else if (option->value) {
            if (!hasValue) {
                error = a + " needs a value";
                return false;
            }
            // A value option always takes the next argument, even one that starts with "--", so
            // "--seed --fast" fails as a bad seed.
            const std::string& v = args[++i];
            if (a == "--autoplay") {
                line.autoplay = true;
                if (!ReadLevelRange(v, line)) {
                    error = "bad levels \"" + v + "\"";
                    return false;
                }
            } else if (a == "--seed") {
                seedGiven = true;
                if (!ReadInt(v, line.firstSeed) || line.firstSeed < 1) {
                    error = "bad seed \"" + v + "\"";
                    return false;
                }
            } else if (a == "--seeds") {
                seedsGiven = true;
                if (!ReadInt(v, line.seeds) || line.seeds < 1) {
                    error = "bad seed count \"" + v + "\"";
                    return false;
                }
            } else if (a == "--shots") {
                if (v.empty()) {
                    error = "--shots needs a folder";
                    return false;
                }
                line.shotsDir = v;
            } else if (a == "--input") {
                inputGiven = true;
                if (v == "mouse")
                    line.input = CommandLine::Hand::Mouse;
                else if (v == "keys")
                    line.input = CommandLine::Hand::Keys;
                else if (v == "pad")
                    line.input = CommandLine::Hand::Pad;
                else {
                    error = "bad input \"" + v + "\" (mouse, keys or pad)";
                    return false;
                }
            } else if (a == "--quit-after-moves") {
                if (!ReadInt(v, line.quitAfterMoves) || line.quitAfterMoves < 1) {
                    error = "bad move count \"" + v + "\"";
                    return false;
                }
            } else if (a == "--kind") {
                static const char* kKinds[] = {"swap", "chain", "group"};
                const auto* k =
                    std::find_if(std::begin(kKinds), std::end(kKinds), [&](const char* n) { return v == n; });
                if (k == std::end(kKinds)) {
                    error = "bad kind \"" + v + "\" (swap, chain or group)";
                    return false;
                }
                // The kind is the name's place in kKinds: swap 0, chain 1, group 2.
                line.kind = static_cast<int>(k - std::begin(kKinds));
                kindGiven = true;
            } else if (a == "--max-boards") {
                if (!ReadInt(v, line.maxBoards) || line.maxBoards < 1) {
                    error = "bad board count \"" + v + "\"";
                    return false;
                }
            } else if (a == "--make-level") {
                if (v.empty()) {
                    error = "--make-level needs a recipe";
                    return false;
                }
                line.makeLevel = v;
            } else if (a == "--lang") {
                if (!PlainCode(v)) {
                    error = "bad language \"" + v + "\"";
                    return false;
                }
                line.language = v;
            } else if (a == "--profile-dir") {
                if (v.empty()) {
                    error = "--profile-dir needs a folder";
                    return false;
                }
                // The folder's own path, with its separator, as the per-user folder is kept.
                line.profileDir = v.back() == '/' ? v : v + "/";
            } else if (!ReadInt(v, line.drawEvery) || line.drawEvery < 1) {
                error = "bad frame count \"" + v + "\"";
                return false;
            }
        }
    }
    // These pairing checks run after the loop, so the order of the arguments never matters to
    // them.
    if (!line.autoplay && (seedsGiven || seedGiven || inputGiven || !line.shotsDir.empty())) {
        error = "--seed, --seeds, --input and --shots go with --autoplay";
        return false;
    }
    // A language for --check-texts has to follow it directly; --lang beside it is refused.
    if (line.checkTexts && (line.autoplay || !line.language.empty())) {
        error = "--check-texts goes alone (its language follows it)";
        return false;
    }
    if (line.quitAfterMoves > 0 || line.resume) {
        // One level, one seed, and a folder that keeps the level between the two runs.
        const bool one = line.autoplay && !line.campaign && line.firstLevel > 0 &&
                         line.lastLevel == line.firstLevel && line.seeds == 1;
        if (!one || line.profileDir.empty() || (line.quitAfterMoves > 0 && line.resume)) {
            error =
                "--quit-after-moves and --resume go apart, each with --autoplay STAGE:LEVEL, one seed "
                "and --profile-dir";
            return false;
        }
    }
    // maxBoards can be above zero only when it was given, since ReadInt and the check for at least
    // 1 allow nothing else.
    if ((kindGiven || line.maxBoards > 0) && line.quick.empty()) {
        error = "--kind and --max-boards go with --autoplay trial or endless";
        return false;
    }
    if (line.maxBoards > 0 && line.quick != "endless") {
        error = "--max-boards goes with --autoplay endless";
        return false;
    }
    // Only --seeds is refused with the campaign; --seed is still allowed.
    if (line.campaign && seedsGiven) {
        error = "--seeds goes with the levels of a stage, not the campaign";
        return false;
    }
    return true;
}

void ApplyFrameOptions(const CommandLine& line, App::Options& options) {
    // The user folder changes only when --profile-dir was given, while the language is always
    // copied, even when it is empty.
    if (!line.profileDir.empty()) options.userDir = line.profileDir;
    options.language = line.language;
    if (line.fast) options.fixedStep = true;
    if (line.drawEvery > 0) {
        const int every = line.drawEvery;
        // Draws frames whose number divides evenly: with N = 3 that is frames 0, 3, 6 and so on.
        // This takes precedence over --fast.
        options.drawFrame = [every](int frame) { return frame % every == 0; };
    } else if (line.fast) {
        // --fast without --draw-every turns down every frame here.
        options.drawFrame = [](int) { return false; };
    }
}
