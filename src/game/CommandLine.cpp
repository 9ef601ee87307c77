#include "game/CommandLine.h"

#include <cctype>
#include <cstdlib>

namespace {
bool ReadInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

// STAGE, STAGE:LEVEL, STAGE:FIRST-LAST, campaign or campaign:N.
bool ReadLevels(const std::string& text, CommandLine& line) {
    if (text.rfind("campaign", 0) == 0) {
        line.campaign = true;
        if (text.size() == 8) return true;
        return text[8] == ':' && ReadInt(text.substr(9), line.campaignLevels) && line.campaignLevels > 0;
    }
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

// Letters, digits, '_' and '-': a language code becomes part of paths.
bool PlainCode(const std::string& code) {
    if (code.empty() || code.size() > 10) return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

const char* CommandLineUsage() {
    return "usage: larkspire [--autoplay STAGE|STAGE:LEVEL|STAGE:FIRST-LAST|campaign|campaign:N [--seed N] "
           "[--seeds N] [--shots DIR]] [--fast] [--draw-every N] [--profile-dir DIR] [--lang CODE]\n"
           "       larkspire --check-texts [CODE]";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    line = CommandLine{};
    bool seedsGiven = false, seedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--fast") {
            line.fast = true;
        } else if (a == "--check-texts") {
            line.checkTexts = true;
            if (hasValue && args[i + 1].rfind("--", 0) != 0) line.checkLanguage = args[++i];
            if (!line.checkLanguage.empty() && !PlainCode(line.checkLanguage)) {
                error = "bad language \"" + line.checkLanguage + "\"";
                return false;
            }
        } else if (a == "--autoplay" || a == "--seed" || a == "--seeds" || a == "--shots" ||
                   a == "--draw-every" || a == "--profile-dir" || a == "--lang") {
            if (!hasValue) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--autoplay") {
                line.autoplay = true;
                if (!ReadLevels(v, line)) {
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
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    if (!line.autoplay && (seedsGiven || seedGiven || !line.shotsDir.empty())) {
        error = "--seed, --seeds and --shots go with --autoplay";
        return false;
    }
    if (line.checkTexts && (line.autoplay || !line.language.empty())) {
        error = "--check-texts goes alone (its language follows it)";
        return false;
    }
    if (line.campaign && seedsGiven) {
        error = "--seeds goes with the levels of a stage, not the campaign";
        return false;
    }
    return true;
}

void ApplyFrameOptions(const CommandLine& line, App::Options& options) {
    if (!line.profileDir.empty()) options.userDir = line.profileDir;
    options.language = line.language;
    if (line.fast) options.fixedStep = true;
    if (line.drawEvery > 0) {
        const int every = line.drawEvery;
        options.drawFrame = [every](int frame) { return frame % every == 0; };
    } else if (line.fast) {
        options.drawFrame = [](int) { return false; };
    }
}
