// A level left in the middle goes on exactly: a game paused between two moves, written into
// a save file's text, read back and laid over a fresh board ends as the game played in one
// go, frame for frame; and a saved board that does not fit its level is refused.
#include <gtest/gtest.h>

#include <string>

#include "campaign/profiles/ProfileFile.h"
#include "match3/M3SavedBoard.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "play/M3AutoPlayer.h"

namespace {
constexpr int kFrameBudget = 60 * 60 * 5;
const std::string kGame = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";

TM3Game& Engine() {
    static TM3Game game;
    static const DataProblems problems = game.LoadDefinitions(kGame + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    return game;
}

std::string LevelPath(int stage, int level) {
    return kGame + "data/levels/stage-" + std::to_string(stage) + "/Level-" + std::to_string(level) + ".txt";
}

// Through the save file's text, as the game keeps it between two runs.
LevelInProgress ThroughSaveFile(const LevelInProgress& level) {
    TProfile saved;
    saved.Name = "ANN";
    saved.InProgress = level;
    TProfile read;
    const auto result = ProfileFile::Read(ProfileFile::SaveText(saved), read);
    EXPECT_EQ(result.status, ProfileFile::Status::Ok) << result.detail;
    EXPECT_EQ(result.levelDropped, "");
    EXPECT_TRUE(read.InProgress.has_value());
    return read.InProgress.value_or(LevelInProgress{});
}
}  // namespace

TEST(LevelInProgress, APausedGameTakenUpByAFreshPlayerEndsAsTheGamePlayedInOneGo) {
    struct Case {
        int stage, level;
        uint64_t seed;
        int moves;
    };
    // Plain levels, one with frost and chests, and the walker's level.
    for (const Case& c : {Case{1, 5, 1, 6}, Case{3, 7, 2, 10}, Case{4, 6, 3, 5}}) {
        SCOPED_TRACE(std::to_string(c.stage) + "-" + std::to_string(c.level));
        const std::string path = LevelPath(c.stage, c.level);
        M3AutoPlayer straight(Engine());
        ASSERT_TRUE(straight.Load(path, c.seed));
        const M3PlayResult whole = straight.Play(kFrameBudget);
        ASSERT_TRUE(whole.won) << whole.why;

        M3AutoPlayer first(Engine());
        ASSERT_TRUE(first.Load(path, c.seed));
        ASSERT_TRUE(first.PlayUntilPause(c.moves, kFrameBudget))
            << "no calm moment after " << c.moves << " moves";
        M3AutoPlayer::Pause pause = first.TakePause();
        pause.level.stage = c.stage;
        pause.level.level = c.level;
        const LevelInProgress written = pause.level;
        pause.level = ThroughSaveFile(written);
        EXPECT_EQ(pause.level, written);

        M3AutoPlayer second(Engine());
        ASSERT_TRUE(second.Resume(path, pause));
        const M3PlayResult rest = second.Play(kFrameBudget);
        EXPECT_TRUE(rest.won) << rest.why;
        EXPECT_EQ(rest.traceHash, whole.traceHash);
        EXPECT_EQ(rest.frames, whole.frames);
        EXPECT_EQ(rest.score, whole.score);
        EXPECT_EQ(rest.coins, whole.coins);
        EXPECT_EQ(rest.moves, whole.moves);
    }
}

TEST(LevelInProgress, ASavedBoardThatDoesNotFitItsLevelIsRefused) {
    M3AutoPlayer player(Engine());
    ASSERT_TRUE(player.Load(LevelPath(1, 5), 1));
    const M3SavedBoard good = M3SavedBoard::Capture(*player.Level(), Engine());
    auto firstHole = [](M3SavedBoard& b) -> M3SavedBoard::Cell* {
        for (auto& cell : b.cells)
            if (cell.base == 0) return &cell;
        return nullptr;
    };
    struct Case {
        const char* what;
        void (*spoil)(M3SavedBoard&);
    };
    const Case cases[] = {
        {"another shape", [](M3SavedBoard& b) { b.cols += 1; }},
        {"an unknown chip kind", [](M3SavedBoard& b) { b.cells[0].chip = 9999; }},
        {"an unknown tile kind", [](M3SavedBoard& b) { b.cells[0].base = 9999; }},
        {"an unknown obstacle", [](M3SavedBoard& b) { b.cells[0].obstacles = {9999}; }},
        {"a chip far outside its cell", [](M3SavedBoard& b) { b.cells[0].chipX = 0x47000000u; }},
        {"a character the level does not have",
         [](M3SavedBoard& b) {
             b.characters.push_back({0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M3SavedBoard spoiled = good;
        c.spoil(spoiled);
        M3AutoPlayer fresh(Engine());
        ASSERT_TRUE(fresh.Load(LevelPath(1, 5), 1));
        EXPECT_NE(spoiled.ApplyTo(const_cast<TM3Level&>(*fresh.Level()), Engine()), "");
    }
    // A hole of the level that holds a chip in the save.
    M3SavedBoard spoiled = good;
    if (M3SavedBoard::Cell* hole = firstHole(spoiled)) {
        hole->base = good.cells[0].base;
        M3AutoPlayer fresh(Engine());
        ASSERT_TRUE(fresh.Load(LevelPath(1, 5), 1));
        EXPECT_NE(spoiled.ApplyTo(const_cast<TM3Level&>(*fresh.Level()), Engine()), "");
    }
}
