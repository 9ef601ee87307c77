// The program's arguments: the autoplayer's levels, seeds and shots, and the frame options;
// the levels and the shots folder checked against the data and the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/App.h"
#include "game/CommandLine.h"
#include "platform/AppDirs.h"
#include "support/TempDir.h"

// A table test of ParseCommandLine alone: each case gives the arguments, whether parsing should
// succeed, and the fields expected afterwards. Nothing on the disk is looked at here.
TEST(CommandLine, ReadsWhatIsGivenAndRefusesWhatIsNot) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // The defaults match a run with no autoplay: stage 0 and levels 0..0 mean no stage was
        // named, and seeds is 1. Refused cases give only args and ok, since their fields are never
        // compared.
        int stage = 0, first = 0, last = 0, seeds = 1;
        bool campaign = false;
        int campaignLevels = 0;
        // The "p" case expects "p/" while "/tmp/p/" is expected unchanged, so the parser adds a
        // trailing separator only when one is missing.
        std::string profileDir = "";
        // The expected --seed value: 1 when the option is absent. The "--seed 0" case shows that
        // zero is refused.
        int firstSeed = 1;
    };
    // Levels are written as stage, stage:level or stage:first-last: "1" leaves first and last at
    // 0, and "2:7" sets both to 7. An empty part, a reversed range such as 5-3, a zero, negative
    // or non-numeric stage, and options given without --autoplay must all fail. "campaign" takes
    // an optional positive level count and refuses --seeds but accepts --seed.
    const Case cases[] = {
        {{}, true, 0, 0, 0, 1},
        {{"--autoplay", "1"}, true, 1, 0, 0, 1},  // every level of the stage
        {{"--autoplay", "2:7"}, true, 2, 7, 7, 1},
        {{"--autoplay", "1:3-14", "--seeds", "5"}, true, 1, 3, 14, 5},
        {{"--fast", "--autoplay", "1:1", "--draw-every", "10", "--shots", "out"}, true, 1, 1, 1, 1},
        {{"--autoplay"}, false, 0, 0, 0, 1},
        {{"--autoplay", "0"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1:"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1:5-3"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1:2-"}, false, 0, 0, 0, 1},
        {{"--autoplay", "x"}, false, 0, 0, 0, 1},
        {{"--autoplay", "-1"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1", "--seeds", "0"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1", "--seeds", "two"}, false, 0, 0, 0, 1},
        {{"--autoplay", "1", "--draw-every", "0"}, false, 0, 0, 0, 1},
        {{"--seeds", "3"}, false, 0, 0, 0, 1},  // only with --autoplay
        {{"--shots", "out"}, false, 0, 0, 0, 1},
        {{"--fullscreen"}, false, 0, 0, 0, 1},
        {{"--autoplay", "campaign"}, true, 0, 0, 0, 1, true, 0},
        {{"--autoplay", "campaign:14", "--profile-dir", "p"}, true, 0, 0, 0, 1, true, 14, "p/"},
        {{"--profile-dir", "/tmp/p/"}, true, 0, 0, 0, 1, false, 0, "/tmp/p/"},
        {{"--autoplay", "campaign:"}, false},
        {{"--autoplay", "campaign:0"}, false},
        {{"--autoplay", "campaigns"}, false},
        {{"--autoplay", "campaign", "--seeds", "2"}, false},  // one run of the campaign
        {{"--autoplay", "campaign", "--seed", "3"}, true, 0, 0, 0, 1, true, 0, "", 3},
        {{"--autoplay", "2", "--seed", "4", "--seeds", "2"}, true, 2, 0, 0, 2, false, 0, "", 4},
        {{"--autoplay", "1", "--seed", "0"}, false},
        {{"--seed", "2"}, false},  // only with --autoplay
        {{"--profile-dir", ""}, false},
        {{"--profile-dir"}, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        // Builds a label such as "--autoplay 1:3-14 --seeds 5 " so that a failing expectation
        // names its case.
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        CommandLine line;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, line, error), c.ok);
        // The error text must be filled exactly when parsing fails and stay empty on success; the
        // message is printed when this disagrees.
        EXPECT_EQ(error.empty(), c.ok) << error;
        // Fields are only compared for accepted cases.
        if (!c.ok) continue;
        EXPECT_EQ(line.stage, c.stage);
        EXPECT_EQ(line.firstLevel, c.first);
        EXPECT_EQ(line.lastLevel, c.last);
        EXPECT_EQ(line.seeds, c.seeds);
        EXPECT_EQ(line.campaign, c.campaign);
        EXPECT_EQ(line.campaignLevels, c.campaignLevels);
        EXPECT_EQ(line.profileDir, c.profileDir);
        EXPECT_EQ(line.firstSeed, c.firstSeed);
    }
}

// Checks how the parsed line becomes frame options: --fast turns on App::Options' fixed step, and
// --draw-every sets a predicate over frame numbers.
TEST(CommandLine, FastRunsOnTheFixedStepAndDrawsOnlyWhatIsAskedFor) {
    struct Case {
        std::vector<std::string> args;
        bool fixedStep;
        // With --fast alone no frame is drawn; with --draw-every 3 only the multiples of 3 are
        // drawn, here frames 3 and 6.
        std::vector<int> drawn;  // of frames 1..6
    };
    const Case cases[] = {
        {{}, false, {1, 2, 3, 4, 5, 6}},
        {{"--fast"}, true, {}},
        {{"--fast", "--draw-every", "3"}, true, {3, 6}},
        {{"--draw-every", "2"}, false, {2, 4, 6}},
    };
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.args, line, error));
        App::Options options;
        ApplyFrameOptions(line, options);
        EXPECT_EQ(options.fixedStep, c.fixedStep);
        std::vector<int> drawn;
        // A missing drawFrame means every frame is drawn; otherwise the predicate decides frame by
        // frame.
        for (int f = 1; f <= 6; ++f)
            if (!options.drawFrame || options.drawFrame(f)) drawn.push_back(f);
        EXPECT_EQ(drawn, c.drawn);
    }
}

// Unlike the parse, CheckAutoPlayTargets looks at the disk. The named levels must exist under the
// base folder, and the shots folder must be creatable, writable and outside the data folder.
TEST(CommandLine, TheAutoplayersLevelsAndShotsFolderAreCheckedBeforeItStarts) {
    TempDir base, out;
    // The base folder is global; it is saved here and set back at the end so later tests see the
    // original.
    const std::string savedBase = AppDirs::BaseDir();
    AppDirs::SetBaseDir(base.Path());
    // Stage 1 gets exactly three level files and stage 2 gets none. The expected messages follow
    // from that count: "1:4" is refused as "not 4", and the whole-range hint reads "1:1-3".
    for (int level = 1; level <= 3; ++level)
        base.Put("data/levels/stage-1/Level-" + std::to_string(level) + ".txt", "level");
    const std::string aFile = out.Put("notes.txt", "a file, not a folder");
    struct Case {
        std::vector<std::string> args;
        // The text is matched as a substring of the error. Since "" is found in any string, for
        // accepting cases only the return value is tested.
        const char* says;  // "" when the arguments pass
    };
    // "/proc" exists but cannot be written. base/gfx/shots lies inside the data folder and must be
    // refused without being created, which is checked after the loop.
    const Case cases[] = {
        {{"--autoplay", "1"}, ""},
        {{"--autoplay", "1:2-3"}, ""},
        {{"--autoplay", "campaign"}, ""},
        {{"--autoplay", "1:1-999999"},
         "stage 1 has levels 1-3, not 1-999999 (--autoplay 1:1-3 plays them all)"},
        {{"--autoplay", "1:4"}, "stage 1 has levels 1-3, not 4"},
        {{"--autoplay", "2"}, "stage 2 has no levels"},
        {{"--autoplay", "1", "--shots", out / "new/deeper"}, ""},
        {{"--autoplay", "1", "--shots", "/proc"}, "the shots folder /proc cannot be written"},
        {{"--autoplay", "1", "--shots", aFile + "/shots"}, "cannot be made"},
        {{"--autoplay", "1", "--shots", base / "gfx/shots"},
         "shots may not go inside the game's data folder"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        CommandLine line;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.args, line, error)) << error;
        // The check must return true exactly when no message is expected.
        EXPECT_EQ(CheckAutoPlayTargets(line, error), std::string(c.says).empty());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The accepted "new/deeper" case must have created both missing folder levels.
    EXPECT_TRUE(std::filesystem::is_directory(out / "new/deeper"));
    // Writability is tried with a probe file in the folder, which must be removed again, leaving
    // the folder empty.
    EXPECT_TRUE(std::filesystem::is_empty(out / "new/deeper"));  // the probe is gone
    EXPECT_FALSE(std::filesystem::exists(base / "gfx/shots"));   // nothing made in the data folder
    AppDirs::SetBaseDir(savedBase);
}

// --lang sets one run's language and is passed on by ApplyFrameOptions. --check-texts takes an
// optional language and cannot be combined with --autoplay or --lang.
TEST(CommandLine, LanguageForOneRunAndTheTextCheck) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string language = "";
        bool check = false;
        std::string checkLanguage = "";
    };
    // A language is refused when it is empty or holds a path separator, as in "../de" or "d/e".
    // After --check-texts, an argument starting with "--" is read as the next option, not as the
    // language.
    const Case cases[] = {
        {{"--lang", "de"}, true, "de"},
        {{"--autoplay", "campaign:20", "--fast", "--lang", "de", "--shots", "s"}, true, "de"},
        {{"--lang"}, false},
        {{"--lang", "../de"}, false},
        {{"--lang", ""}, false},
        {{"--check-texts"}, true, "", true, ""},
        {{"--check-texts", "de"}, true, "", true, "de"},
        {{"--check-texts", "--fast"}, true, "", true, ""},  // the next option is not a language
        {{"--check-texts", "d/e"}, false},
        {{"--check-texts", "de", "--autoplay", "1"}, false},
        {{"--check-texts", "de", "--lang", "en"}, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        CommandLine line;
        std::string error;
        ASSERT_EQ(ParseCommandLine(c.args, line, error), c.ok) << error;
        if (!c.ok) continue;
        EXPECT_EQ(line.language, c.language);
        EXPECT_EQ(line.checkTexts, c.check);
        EXPECT_EQ(line.checkLanguage, c.checkLanguage);
        App::Options options;
        ApplyFrameOptions(line, options);
        EXPECT_EQ(options.language, c.language);  // the autoplayer's run takes it the same way
    }
}

// Quick-play modes "trial" and "endless" take the place of a stage: --kind picks the kind of play,
// and --max-boards caps an endless run.
TEST(CommandLine, QuickPlayRunsTakeTheirKindAndCap) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string quick = "";
        // Expected kind numbers as the cases show them: swap 0, chain 1, group 2. 0 is also the
        // value when --kind is absent.
        int kind = 0, maxBoards = 0;
    };
    // Refused: the unknown kind "slide", --max-boards with trial or with 0, --kind without a
    // quick-play mode, and an empty --make-level path.
    const std::vector<Case> cases = {
        {{"--autoplay", "trial", "--seeds", "5", "--fast"}, true, "trial"},
        {{"--autoplay", "trial", "--kind", "chain"}, true, "trial", 1},
        {{"--autoplay", "endless", "--kind", "group", "--max-boards", "30"}, true, "endless", 2, 30},
        {{"--autoplay", "endless", "--kind", "swap"}, true, "endless", 0},
        {{"--autoplay", "trial", "--kind", "slide"}, false},
        {{"--autoplay", "trial", "--max-boards", "3"}, false},  // a trial ends by its clock
        {{"--autoplay", "endless", "--max-boards", "0"}, false},
        {{"--autoplay", "2", "--kind", "chain"}, false},  // campaign levels are swap play
        {{"--kind", "group"}, false},
        {{"--autoplay", "trials"}, false},
        {{"--make-level", "recipe.txt"}, true},
        {{"--make-level", ""}, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        CommandLine line;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, line, error), c.ok) << error;
        if (!c.ok) continue;
        EXPECT_EQ(line.quick, c.quick);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.maxBoards, c.maxBoards);
    }
    // A quick-play run names no stage: nothing to check on the disk.
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--autoplay", "endless"}, line, error));
    EXPECT_TRUE(CheckAutoPlayTargets(line, error)) << error;
}

// --input picks how the autoplayer gives its moves: mouse by default, keys or pad. Any other word,
// a missing value, or use without --autoplay is refused.
TEST(CommandLine, TheAutoplayersHandIsTheMouseKeysOrAPad) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        CommandLine::Hand hand = CommandLine::Hand::Mouse;
    };
    const std::vector<Case> cases = {
        {{"--autoplay", "campaign:14", "--fast"}, true, CommandLine::Hand::Mouse},
        {{"--autoplay", "campaign:14", "--input", "keys"}, true, CommandLine::Hand::Keys},
        {{"--autoplay", "1", "--seeds", "2", "--input", "pad"}, true, CommandLine::Hand::Pad},
        {{"--autoplay", "1", "--input", "mouse"}, true, CommandLine::Hand::Mouse},
        {{"--autoplay", "1", "--input", "joystick"}, false},
        {{"--autoplay", "1", "--input"}, false},
        {{"--input", "keys"}, false},  // only the autoplayer has a hand to choose
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        CommandLine line;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, line, error), c.ok) << error;
        // The hand is only compared when parsing succeeded.
        if (c.ok) {
            EXPECT_EQ(line.input, c.hand);
        }
    }
}
