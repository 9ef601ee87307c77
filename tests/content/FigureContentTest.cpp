#include <gtest/gtest.h>

#include <string>

#include "datafiles/DataProblem.h"
#include "platform/AppDirs.h"
#include "platform/Image.h"
#include "resources/VectorLoader.h"

namespace {
// The generated figures as the game finds them: every dialog character with the parts the
// dialogs show and hide, an idle animation and a mirror image of each picture; every band
// member with 10 to 25 parts.
TEST(FigureContent, EveryFigureLoadsWithItsPartsAndPictures) {
    struct Case {
        const char* folder;
        bool dialog;
    };
    const Case cases[] = {
        {"gfx/Characters/Amethyst", true}, {"gfx/Characters/Aurora", true}, {"gfx/Characters/Bard", true},
        {"gfx/Characters/Dwarf", true},    {"gfx/Characters/Hobbit", true}, {"gfx/Characters/King", true},
        {"gfx/Characters/KingOrc", true},  {"gfx/Band/Aurora", false},      {"gfx/Band/Amethys", false},
        {"gfx/Band/Dwarf", false},         {"gfx/Band/Bard", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        DataProblemLog::Forget();
        const std::string path = AppDirs::BaseDir() + c.folder + "/Vectors.avo";
        auto fig = LoadVectorObject(path);
        ASSERT_TRUE(fig) << "generated into Game/ by the build";
        EXPECT_TRUE(DataProblemLog::All().empty()) << DataProblemLog::All()[0].ToString();
        EXPECT_GE(fig->AllVectors.size(), 10u);
        EXPECT_LE(fig->AllVectors.size(), 25u);
        for (const TAVOImage& pic : fig->gfx) {
            ASSERT_TRUE(pic.image) << pic.name;
            if (!c.dialog) continue;
            ASSERT_TRUE(pic.mirrored) << pic.name;
            EXPECT_EQ(pic.mirrored->Width(), pic.Width) << pic.name;
        }
        if (!c.dialog) continue;
        EXPECT_TRUE(HasVectorParts(*fig, path, {"EYES", "LIPSA", "LIPSE", "LIPSU"}));
        ASSERT_FALSE(fig->anims.empty());
        EXPECT_GE(fig->anims[0].Steps(), 2);
    }
}
}  // namespace
