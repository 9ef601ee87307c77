#pragma once
// Writes the game's sound registry ("sfx/Sounds.txt") from the recipes, so that adding a
// sound is a change to one recipe file.

#include <string>
#include <vector>

#include "Recipe.h"

class Registry {
  public:
    // One "Sound" block per sound, by id. Throws when two sounds share an id or a file.
    static std::string Text(std::vector<SoundDef> sounds);
    // Writes through a temporary file; leaves the file untouched when the text is the same.
    static void Write(const std::string& path, const std::string& text);
};
