#pragma once
// Reads a figure from the texts of its three files: "gfxs.avo" (the picture list),
// "vectors.avo" (the tree of parts and their states) and "Anims.avo" (the animations).
// Pictures are fetched through a callback, so the reader itself needs no files.

#include <functional>
#include <memory>
#include <string>

#include "datafiles/DataProblem.h"
#include "resources/TAppVector.h"

struct VectorFileTexts {
    std::string where;  // the folder or archive, for messages
    std::string gfxs, vectors, anims;
};

// Fills pic.image (and pic.mirrored when there is one) for the picture named pic.name;
// leaves them null when the picture is missing (the callback reports that).
using VectorPictureLoader = std::function<void(TAVOImage& pic)>;

class VectorReader {
  public:
    // Guards against hostile or broken files: deeper trees, more parts, pictures or
    // animations than this are refused.
    static constexpr int kMaxDepth = 32, kMaxParts = 512, kMaxPictures = 512, kMaxAnims = 256;
    static constexpr int kMaxStates = 256, kMaxSteps = 256;

    // The figure in state 0 with its bounds measured, or null when the files cannot make a
    // figure (no root part, an animation step naming a state some part lacks, limits
    // exceeded). Every problem is reported once with its file and line.
    static std::unique_ptr<TAppVectorObj> Read(const VectorFileTexts& texts,
                                               const VectorPictureLoader& loadPicture,
                                               DataProblems* problems = nullptr);
};
