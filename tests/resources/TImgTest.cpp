/*
 * Tests image handles from GetImg. A spec "file|name" picks a sub-image from an atlas, whose text
 * description shares the picture's base name; a plain path gives the whole picture. The fixture
 * writes opaque white PNGs into a fresh TempDir. Atlas adds the description beside a 64 x 64
 * picture. The cases check matching by name and spelling, deferred and skipped loading, the draw
 * scale, and how missing files are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"
#include "resources/TImg.h"
#include "support/TempDir.h"

namespace {
// A small picture and, for atlases, its description file, in a fresh folder.
class Pictures : public testing::Test {
  protected:
    std::string Picture(const std::string& name, int w, int h) {
        // The size is widened to size_t before multiplying, and every byte is 255, so each pixel
        // is opaque white.
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
        const std::string path = dir_.Path() + name;
        EXPECT_TRUE(Image::SavePNG(path, w, h, rgba));
        return path;
    }
    std::string Atlas(const std::string& name, const std::string& description) {
        // The picture and its description share a base name: "chips" gives chips.png and
        // chips.txt.
        const std::string path = Picture(name + ".png", 64, 64);
        EXPECT_TRUE(FileSystem::WriteText(dir_.Path() + name + ".txt", description));
        return path;
    }
    TempDir dir_;
};

TEST_F(Pictures, SpecsNamingOneSubImageGiveOneHandleAndReadTheAtlasOnce) {
    // A count comes first, then five lines per sub-image: name, x, y, w, h. So Blue starts at 32,
    // 0 and is 32 x 16.
    const std::string path = Atlas("chips", "2\nRed\n0\n0\n32\n32\nBlue\n32\n0\n32\n16\n");
    auto a = GetImg(path + "|RED");
    // Lower case and a trailing space still name Red, and the test expects the very same handle.
    auto b = GetImg(path + "|red ");
    // The atlas count is taken before the upper-case file name is looked up, so an unchanged count
    // shows no second atlas was read.
    const size_t atlases = TextureList().size();
    auto c = GetImg(dir_.Path() + "CHIPS.PNG|Blue");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(TextureList().size(), atlases);  // the other spelling found the same atlas
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->x, 32);
    EXPECT_FLOAT_EQ(c->h, 16);
    EXPECT_EQ(GetImg(path + "|Green"), nullptr);
}

TEST_F(Pictures, DescriptionGroupsOfFiveMakeSubImagesAndAnIncompleteGroupIsDropped) {
    struct Case {
        const char* text;
        size_t count;
    };
    // The third case lists B with only its name, so B is dropped. An empty or zero-count
    // description still gives a texture with no sub-images.
    const Case cases[] = {
        {"1\nA\n0\n0\n8\n8\n", 1},
        {"2\nA\n0\n0\n8\n8\nB\n8\n0\n8\n8", 2},  // last line without a line feed
        {"2\nA\n0\n0\n8\n8\nB\n", 1},
        {"0\n", 0},
        {"", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = Atlas("atlas" + std::to_string(n++), c.text);
        // The result is ignored: the call only loads the atlas so that FindTexture can see it.
        GetImg(path + "|A");
        TImgTexture* tex = FindTexture(path);
        ASSERT_TRUE(tex) << c.text;
        EXPECT_EQ(tex->imgs.size(), c.count) << c.text;
    }
}

TEST_F(Pictures, DeferredPicturesLoadOnFirstUseWithTheirCentreHandle) {
    const std::string path = Picture("tile.png", 60, 40);
    // The third argument defers loading, so the width reads 0 until first use. MidHandleImg then
    // loads the 60 x 40 picture and puts its handle at 30, 20.
    auto img = GetImg(path, -1, true);
    EXPECT_FLOAT_EQ(img->w, 0);
    MidHandleImg(*img);
    ASSERT_NE(img->GetImage(), nullptr);
    EXPECT_FLOAT_EQ(img->w, 60);
    EXPECT_FLOAT_EQ(img->hx, 30);
    EXPECT_FLOAT_EQ(img->hy, 20);
    // The same file is decoded once for every handle that names it.
    auto again = GetImg(path);
    EXPECT_EQ(again->GetImage(), img->GetImage());
}

TEST_F(Pictures, AnAtlasLoadedWithSkipLoadGetsItsImageWhenASubImageIsDrawn) {
    const std::string path = Atlas("board", "1\nTile\n0\n0\n16\n16\n");
    // The fourth argument skips loading the atlas image until a sub-image needs it.
    auto tile = GetImg(path + "|Tile", -1, false, true);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->tex->img, nullptr);
    tile->draw(0, 0);  // no renderer here: the draw does nothing, but the atlas loads
    EXPECT_NE(tile->tex->img, nullptr);
}

TEST_F(Pictures, DrawScaleMultipliesTheCurrentScaleForOneDraw) {
    auto img = GetImg(Picture("star.png", 8, 8));
    // A drawScale of 0.5 under a current scale of 2 applies only to this draw; the current scale
    // must read 2 again afterwards.
    img->drawScale = 0.5f;
    Graphics::SetScale(2, 2);
    img->draw(10, 10);
    float sx, sy;
    Graphics::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 2);
    EXPECT_FLOAT_EQ(sy, 2);
    // The scale is restored so later tests in the same process start at 1.
    Graphics::SetScale(1, 1);
}

TEST_F(Pictures, MissingPicturesAreReportedOnceAndDrawNothing) {
    // The log is cleared first, so a count of exactly one error comes from the two lookups below.
    Log::Clear();
    auto a = GetImg(dir_.Path() + "nothing.png");
    auto b = GetImg(dir_.Path() + "nothing.png");
    a->draw(0, 0);
    auto sub = GetImg(dir_.Path() + "noatlas.png|A");
    EXPECT_FLOAT_EQ(a->w, 0);
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "TEXTURE FILE NOT FOUND: " + dir_.Path() + "nothing.png"), 1);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "noatlas.png"));
}
}  // namespace
