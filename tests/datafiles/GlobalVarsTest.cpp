/*
 * Tests the registry that ties tuning variables to upper-case names, and the step that writes
 * values parsed from INI-style text into those variables. SetUp and TearDown both call
 * RegisterTuningVars, which rebuilds the registry and restores the Tuning defaults. Text goes
 * through ParseIniText into sections, then GlobalVars::Apply matches each key against the
 * registry. Reports reach a DataProblems list only when a file name and list are passed to both
 * steps.
 */
#include "datafiles/GlobalVars.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "support/TempDir.h"

namespace {

// Every test starts from (and leaves) the built-in defaults.
class GlobalVarsTest : public testing::Test {
  protected:
    void SetUp() override { GlobalVars::RegisterTuningVars(); }
    // Re-registering after the test matters for the test that clears the registry and registers
    // locals: it drops the pointers to those locals.
    void TearDown() override { GlobalVars::RegisterTuningVars(); }

    // No file name or problem list is passed, so values that do not fit go unreported through this
    // helper.
    void Apply(std::string_view text) { GlobalVars::Apply(ParseIniText(text)); }
};

TEST_F(GlobalVarsTest, RegistryHoldsEveryNameInOrderWithDefaults) {
    const auto& vars = GlobalVars::Registry();
    // Array variables register one name per element. The names are 1-based and X and Y interleave
    // per stage, e.g. index 24 is CHANT_STAGE_1_X and 25 is CHANT_STAGE_1_Y.
    ASSERT_EQ(vars.size(), 45u);
    EXPECT_EQ(vars.front()->name, "AUTOPROFILECREATE");
    EXPECT_EQ(vars[4]->name, "POWERUP1COLLECTNEED");
    EXPECT_EQ(vars[10]->name, "POWERUP2UNLOCKER");
    EXPECT_EQ(vars[24]->name, "CHANT_STAGE_1_X");
    EXPECT_EQ(vars[25]->name, "CHANT_STAGE_1_Y");
    EXPECT_EQ(vars[34]->name, "AURORACHANTTIME");
    EXPECT_EQ(vars[35]->name, "CHAPTER1UPGRADEA");
    EXPECT_EQ(vars.back()->name, "CHAPTER5UPGRADEB");
    EXPECT_EQ(Tuning::AutoProfileCreate, 1);
    EXPECT_FLOAT_EQ(Tuning::PopUpShowSpeed, 0.025f);
    EXPECT_FLOAT_EQ(Tuning::StoryHideDownMusicVolume, 0.45f);
    EXPECT_EQ(Tuning::AuroraChantTime, 5000);
    EXPECT_EQ(Tuning::TriStarScore, 200);
}

TEST_F(GlobalVarsTest, KeysMatchInAnyCase) {
    Apply(
        "[Main]\nPopUpShowSpeed = 0.05\npowerup3collectneed = 12\nChant_Stage_2_Y = -40\nChapter4UpgradeB = "
        "9\n");
    // Numbered names map to 0-based elements: powerup3collectneed sets PowerUpCollectNeed[2],
    // Chant_Stage_2_Y sets ChantStageY[1] and Chapter4UpgradeB sets ChapterUpgradeB[3].
    EXPECT_FLOAT_EQ(Tuning::PopUpShowSpeed, 0.05f);
    EXPECT_EQ(Tuning::PowerUpCollectNeed[2], 12);
    EXPECT_EQ(Tuning::ChantStageY[1], -40);
    EXPECT_EQ(Tuning::ChapterUpgradeB[3], 9);
    EXPECT_FLOAT_EQ(Tuning::PopUpDarkFadeSpeed, 0.05f) << "unmentioned names keep their defaults";
}

TEST_F(GlobalVarsTest, FlagsTakeOnlyTheWordTrue) {
    struct Case {
        const char* value;
        int flag;
    };
    for (const Case& c : {Case{"true", 1}, Case{"True", 1}, Case{"TRUE", 1}, Case{"1", 0}, Case{"yes", 0}}) {
        // Seeding 7, which no parse yields, proves Apply wrote the flag in every case, including
        // the 0 results for "1" and "yes".
        Tuning::isMusicContinued = 7;
        Apply(std::string("[S]\nisMusicContinued = ") + c.value + "\n");
        EXPECT_EQ(Tuning::isMusicContinued, c.flag) << c.value;
    }
}

TEST_F(GlobalVarsTest, LaterOccurrencesWinAndUnknownKeysAreIgnored) {
    // Sections do not scope names: all sections apply in order, so [B]'s 300 overwrites [A]'s 100,
    // and NoSuchThing matches nothing and is skipped.
    Apply("[A]\nAuroraChantTime = 100\nNoSuchThing = 5\n[B]\nAuroraChantTime = 300\n");
    EXPECT_EQ(Tuning::AuroraChantTime, 300);
}

// A value that does not fit its variable is reported by file and line; a number keeps its
// default, a flag that is not TRUE or FALSE reads as FALSE.
TEST_F(GlobalVarsTest, ValuesThatDoNotFitAreReported) {
    const std::string text =
        "[A]\nOneStarScore = abc\nPopUpShowSpeed = 0.5x\nisMusicContinued = 1\nAutoProfileCreate = FALSE\n"
        "TwoStarScore = 7\n";
    DataProblems problems;
    Log::SetQuiet(true);
    GlobalVars::Apply(ParseIniText(text, "g.txt", &problems), "g.txt", &problems);
    Log::SetQuiet(false);
    // 40 is the default, kept because "abc" fails; "0.5x" is refused whole rather than read as
    // 0.5. FALSE sets 0 without any report.
    EXPECT_EQ(Tuning::OneStarScore, 40);
    EXPECT_FLOAT_EQ(Tuning::PopUpShowSpeed, 0.025f);
    EXPECT_EQ(Tuning::isMusicContinued, 0);
    EXPECT_EQ(Tuning::AutoProfileCreate, 0);
    EXPECT_EQ(Tuning::TwoStarScore, 7);
    std::vector<std::string> seen;
    for (const DataProblem& p : problems) seen.push_back(p.ToString());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "g.txt:2: ONESTARSCORE = ABC: a number was expected; the default is kept",
                        "g.txt:3: POPUPSHOWSPEED = 0.5X: a number was expected; the default is kept",
                        "g.txt:4: ISMUSICCONTINUED = 1: TRUE or FALSE was expected; FALSE is used",
                    }));
}

TEST_F(GlobalVarsTest, LoadingAFile) {
    TempDir dir;
    dir.Put("data/globalvars.txt", "[Vars]\nAmbientVolume = 0.25\n");
    // The file was written in lower case but is found under Data/GlobalVars.txt; a missing file
    // makes the load return false.
    EXPECT_TRUE(GlobalVars::LoadGlobalVars(dir / "Data/GlobalVars.txt"));
    EXPECT_FLOAT_EQ(Tuning::AmbientVolume, 0.25f);
    EXPECT_FALSE(GlobalVars::LoadGlobalVars(dir / "Data/Missing.txt"));
}

TEST_F(GlobalVarsTest, RegisteringKeepsTheVariableAndTheFirstMatchWins) {
    float first = 3.0f;
    float second = 4.0f;
    // Clearing leaves only the two locals registered.
    GlobalVars::Clear();
    GlobalVars::RegisterFloatVar(first, "Dup");
    // Names differing only in case both register, and registering never writes the variable, so
    // first stays 3.0.
    GlobalVars::RegisterFloatVar(second, "DUP");
    EXPECT_FLOAT_EQ(first, 3.0f);
    Apply("[S]\ndup = 1.5\n");
    // Apply writes only the first registered match, so second keeps 4.0.
    EXPECT_FLOAT_EQ(first, 1.5f);
    EXPECT_FLOAT_EQ(second, 4.0f);
    GlobalVars::Clear();  // the locals die with the test
}

}  // namespace
