/*
 * Turns a recipe into a checked level file. The recipe text comes from a named file or from
 * standard input, capped at kMaxRecipeBytes, and BoardGenerator parses it. A recipe with a
 * difficulty is handed whole to the generator; otherwise its maps are checked, dealt starting
 * chips for the seed, and turned into level text with counts of moves and coins. The finished text
 * is then loaded into a TM3Game with the game's definitions for the engine's own check, and only a
 * level that passes reaches standard output.
 */
#include "game/LevelMaker.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>

#include "match3/BoardGenerator.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {
// A recipe is a few lines; anything larger is not one.
constexpr size_t kMaxRecipeBytes = 64 * 1024;

std::optional<std::string> ReadRecipeText(const std::string& where) {
    if (where == "-") {
        std::string text;
        char buffer[4096];
        // read() turns false on a short last chunk, but gcount() still holds its bytes, so the
        // tail is kept. For 5000 bytes: 4096 are appended, then 904 with read() false, then
        // gcount() is 0 and the loop ends.
        while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
            text.append(buffer, static_cast<size_t>(std::cin.gcount()));
            // The cap is tested after each chunk, so a stream longer than 64 KiB stops being read
            // at once; exactly 65536 bytes still passes.
            if (text.size() > kMaxRecipeBytes) return std::nullopt;
        }
        return text;
    }
    // The size is asked for first, so an oversized file is never read; a missing file has no size
    // and also ends here.
    const auto size = FileSystem::SizeOf(where);
    if (!size || *size > kMaxRecipeBytes) return std::nullopt;
    return FileSystem::ReadText(where);
}
}  // namespace

int LevelMaker::Run(const std::string& recipePath) {
    const auto text = ReadRecipeText(recipePath);
    if (!text) {
        std::fprintf(stderr, "larkspire: the recipe %s cannot be read (missing, or over %zu bytes)\n",
                     recipePath.c_str(), kMaxRecipeBytes);
        return 2;
    }
    BoardGenerator::Recipe recipe;
    std::string error;
    if (!BoardGenerator::ReadRecipe(*text, recipe, error)) {
        std::fprintf(stderr, "larkspire: recipe %s\n", error.c_str());
        return 2;
    }
    std::string level;
    int moves = 0, coins = 0;
    // A difficulty of 0 or more lets the generator choose the maps. Then moves and coins stay 0,
    // and "moves 0 coins 0" is printed.
    if (recipe.difficulty >= 0) {
        level = BoardGenerator::MakeLevelText(recipe.difficulty, recipe.seed);
    } else {
        const std::string wrong = BoardGenerator::CheckMaps(recipe.maps);
        if (!wrong.empty()) {
            std::fprintf(stderr, "larkspire: the maps cannot be played: %s\n", wrong.c_str());
            return 1;
        }
        const BoardChips chips = BoardGenerator::MakeChips(recipe.maps, recipe.seed);
        if (chips.empty()) {
            std::fprintf(stderr, "larkspire: no starting board with moves for seed %llu\n",
                         static_cast<unsigned long long>(recipe.seed));
            return 1;
        }
        level = BoardGenerator::LevelText(recipe.maps, chips);
        moves = BoardGenerator::CountMoves(recipe.maps, chips);
        coins = BoardGenerator::Coins(recipe.maps);
    }
    if (level.empty()) {
        std::fprintf(stderr, "larkspire: no board passed the checks\n");
        return 1;
    }
    // The engine's own checks, with the game's definitions.
    AppDirs::Discover();
    TM3Game engine;
    engine.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    engine.SetLevel(TM3Level::CreateFromText("recipe", level, engine));
    const std::string wrong = BoardGenerator::EngineCheck(engine);
    // The engine's level is cleared as soon as the check has its answer, before either return.
    engine.SetLevel(nullptr);
    if (!wrong.empty()) {
        std::fprintf(stderr, "larkspire: the level fails the engine's checks: %s\n", wrong.c_str());
        return 1;
    }
    // Only the level goes to standard output, byte for byte, so it can be redirected into a file
    // while the counts go to standard error.
    std::fwrite(level.data(), 1, level.size(), stdout);
    std::fprintf(stderr, "moves %d coins %d\n", moves, coins);
    return 0;
}
