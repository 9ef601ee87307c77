#pragma once
// The level in progress inside a save file: the block "LevelInProgress", with a version of
// its own. The reader is strict: a number that is not one, a board larger than a level can
// be, a row of the wrong length, a value out of its range or a random stream that cannot
// be refuses the whole block (the profile around it is kept). Memory stays within the size
// of the text: nothing is sized by a count the file claims.

#include <string>

#include "datafiles/TBlockFile.h"
#include "play/LevelInProgress.h"

class LevelInProgressFile {
  public:
    static constexpr int kVersion = 1;
    static constexpr const char* kBlock = "LevelInProgress";

    // Adds the block to a save file's root.
    static void Write(const TBlockFilePtr& root, const LevelInProgress& level);
    // Reads the block; "" when it was read whole, else what is wrong with it (`level` is
    // then not to be used).
    static std::string Read(const TBlockFilePtr& block, LevelInProgress& level);
};
