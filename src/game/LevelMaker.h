#pragma once
// The board generator's front end for the level tools: `larkspire --make-level RECIPE`
// reads a recipe (see BoardGenerator::ReadRecipe; "-" reads standard input), makes the
// level, checks it in the board engine with the game's own definitions, prints the level
// file on standard output and "moves N coins N" on standard error. Exit code 0, 1 when no
// level could be made or it failed the engine's checks, 2 for an unreadable recipe.

#include <string>

namespace LevelMaker {
int Run(const std::string& recipe);
}
