/*
 * Tests finding and loading a figure from a folder, its Vectors file or a zip archive. It also
 * checks that hostile or oversized archives are refused, and covers missing pictures, required
 * parts and mirrored drawing. FigureFiles builds the figure's files in memory: a picture list,
 * kVectors, an empty anims file and a red 10 x 10 PNG. WriteZip packs those files with libzip, and
 * Folder writes them under the fixture's TempDir. SetUp silences the log and forgets earlier data
 * problems and missing files, so each test sees only its own reports.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/MissingFiles.h"
#include "resources/VectorLoader.h"
#include "resources/ZipArchive.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {
using Files = std::vector<std::pair<std::string, std::string>>;

// One part of 10 x 10 at 20 units right of the root, turning about its top-left corner.
const char* kVectors = R"(VECTOR {
	Name = "Root"
	States { STATE { name = "a"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 } }
	SubVectors {
		VECTOR {
			Name = "Flag"
			States { STATE { name = "a"; DistAngle = 20, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 0 } }
		}
	}
}
)";

// SavePNG only writes to disk, so the PNG is encoded into a throwaway folder and its bytes read
// back. Each pixel is the given colour, fully opaque.
std::string Png(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    TempDir dir;
    Image::SavePNG(dir / "p.png", w, h, rgba);
    return FileBytes(dir / "p.png");
}

Files FigureFiles(const std::string& prefix = "", bool withMirror = false) {
    std::string gfxs = "GFX {\n gfxs = 1\n Img0 = \"flag.png\"\n";
    if (withMirror) gfxs += " Mirror0 = \"flag-mirror.png\"\n";
    gfxs += "}\n";
    Files files = {{prefix + "gfxs.avo", gfxs},
                   {prefix + "Vectors.avo", kVectors},
                   {prefix + "anims.avo", "Anims {\n}\n"},
                   {prefix + "images/flag.png", Png(10, 10, 255, 0, 0)}};
    // The mirror picture is blue, while the plain one is red, so a drawing test can tell which one
    // was used.
    if (withMirror) files.push_back({prefix + "images/flag-mirror.png", Png(10, 10, 0, 0, 255)});
    return files;
}

// A zip written by libzip with exactly these entry names (hostile ones included).
std::string WriteZip(const std::string& path, const Files& files) {
    int error = 0;
    // ZIP_TRUNCATE lets the same bad.zip be rewritten for each refusal case.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(z);
    for (const auto& [name, bytes] : files) {
        // With freep 0, libzip does not own the bytes and reads them when the archive is closed;
        // the caller's Files keep them alive until then.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    EXPECT_EQ(zip_close(z), 0);
    return path;
}

class FigureFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        DataProblemLog::Forget();
        MissingFiles::Forget();
    }
    void TearDown() override { Log::SetQuiet(false); }
    // Returns the folder without a trailing slash, since it is built with operator/ rather than
    // Path().
    std::string Folder(const Files& files) {
        for (const auto& [name, bytes] : files) dir_.Put("fig/" + name, bytes);
        return dir_ / "fig";
    }
    TempDir dir_;
};

TEST_F(FigureFilesTest, AFigureLoadsFromItsFolderItsVectorsFileOrAnArchive) {
    const std::string folder = Folder(FigureFiles());
    // "VECTORS.avo" differs in case from the written "Vectors.avo" and is still expected to load.
    const std::string paths[] = {
        folder, folder + "/VECTORS.avo", WriteZip(dir_ / "fig.zip", FigureFiles()),
        WriteZip(dir_ / "fig.AVOBJ", FigureFiles("Fig/")),  // the files in one folder inside
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto fig = LoadVectorObject(path);
        ASSERT_TRUE(fig);
        // The part is written as "Flag" and asked for as "flag".
        const TAppVector* flag = fig->GetVector("flag");
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->GetWidth(), 10);
        // The picture's handle is expected at its middle: 10 pixels wide gives 5.
        EXPECT_EQ(fig->gfx[0].Handle_x, 5);
    }
    EXPECT_TRUE(DataProblemLog::All().empty());
    // This path is a file, but it is neither the Vectors file nor an archive.
    EXPECT_EQ(LoadVectorObject(folder + "/gfxs.avo"), nullptr);  // neither folder, figure nor archive
    EXPECT_EQ(LoadVectorObject(dir_ / "nothing-here"), nullptr);
}

TEST_F(FigureFilesTest, HostileOrOversizedArchivesAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        Files files;
        const char* says;
    };
    Files big = FigureFiles();
    // One entry of exactly kMaxUnpackedBytes, plus the figure's own files, puts the unpacked total
    // over the limit.
    big.push_back({"images/padding.bin", std::string(ZipArchive::kMaxUnpackedBytes, '\0')});
    // A valid figure with one extra entry of a given name, so only that name can cause the
    // refusal.
    auto with = [](std::string name) {
        Files f = FigureFiles();
        f.push_back({std::move(name), "x"});
        return f;
    };
    const Case cases[] = {
        {"a parent folder", with("../evil.txt"), "\"../evil.txt\" points outside"},
        {"a parent folder further in", with("images/../../evil.png"), "points outside"},
        {"an absolute path", with("/tmp/evil.txt"), "points outside"},
        {"a backslash path", with("..\\evil.txt"), "points outside"},
        {"a drive letter", with("C:/evil.txt"), "points outside"},
        {"a huge unpacked size", big, "would unpack to more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reports are forgotten for each case, so the "refused" mention checked below comes from
        // this archive.
        DataProblemLog::Forget();
        const std::string path = WriteZip(dir_ / "bad.zip", c.files);
        std::string why;
        EXPECT_EQ(ZipArchive::Open(path, &why), nullptr);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        // Loading the figure must fail too and log a data problem saying the archive was refused.
        EXPECT_EQ(LoadVectorObject(path), nullptr);
        EXPECT_TRUE(Mentions(DataProblemLog::All(), "refused"));
    }
    // Only the local-header signature is real; the rest is text, so the archive is unreadable.
    dir_.Put("junk.zip", "PK\x03\x04 this is not really an archive");
    std::string why;
    EXPECT_EQ(ZipArchive::Open(dir_ / "junk.zip", &why), nullptr);
    EXPECT_NE(why.find("not a readable zip archive"), std::string::npos) << why;

    // A file larger than anything an archive may unpack to is refused by its size alone,
    // before any of it is read (sparse here: it costs no disk).
    const std::string huge = dir_.Put("huge.zip", "PK\x03\x04");
    // resize_file extends the file past kMaxArchiveBytes, so its size alone is over the limit.
    std::filesystem::resize_file(huge, ZipArchive::kMaxArchiveBytes + 1);
    DataProblemLog::Forget();
    EXPECT_EQ(ZipArchive::Open(huge, &why), nullptr);
    EXPECT_NE(why.find("refused, the archive is larger than"), std::string::npos) << why;
    EXPECT_EQ(LoadVectorObject(huge), nullptr);
    EXPECT_TRUE(Mentions(DataProblemLog::All(), "refused"));
}

TEST_F(FigureFilesTest, AMissingPictureIsReportedOnceAndOnlyItsPartIsLeftOut) {
    Files files = FigureFiles();
    // With no mirror, the last entry is the flag picture.
    files.pop_back();  // images/flag.png
    auto fig = LoadVectorObject(Folder(files));
    ASSERT_TRUE(fig);
    EXPECT_EQ(fig->GetVector("Flag")->CurrentPicture(), nullptr);
    // A false here shows that the loader already reported this path once.
    EXPECT_FALSE(MissingFiles::Report("TEXTURE FILE NOT FOUND: ", dir_ / "fig" + "/images/flag.png"));
}

TEST_F(FigureFilesTest, MissingRequiredPartsAreReportedByName) {
    auto fig = LoadVectorObject(Folder(FigureFiles()));
    ASSERT_TRUE(fig);
    // "ROOT" matches the part named "Root", so part names are compared without case.
    EXPECT_TRUE(HasVectorParts(*fig, "fig", {"Flag", "ROOT"}));
    EXPECT_FALSE(HasVectorParts(*fig, "fig", {"Flag", "Eyes"}));
    EXPECT_TRUE(Mentions(DataProblemLog::All(), "fig: the figure has no part \"Eyes\""));
}

// Builds on FigureFilesTest, so its quiet log and forgotten reports also hold in the drawing
// cases.
class FigureDrawing : public DrawingSurface<FigureFilesTest> {
  protected:
    struct Rgb {
        int r, g, b;
    };
    static Rgb Pixel(int x, int y) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Graphics::ReadPixels(x, y, 1, 1, px));
        // Only the first three bytes of the pixel are kept, as red, green and blue.
        return {px[0], px[1], px[2]};
    }
    // Paints the 300 x 200 area black with blending off, then restores white and alpha blending
    // for the figure.
    static void Clear() {
        Graphics::SetBlend(Blend::Solid);
        Graphics::SetColor(0, 0, 0);
        Graphics::DrawRect(0, 0, 300, 200);
        Graphics::SetColor(255, 255, 255);
        Graphics::SetBlend(Blend::Alpha);
    }
};

TEST_F(FigureDrawing, MirroredFiguresSwapSidesAndUseTheMirrorPictureWhenThereIsOne) {
    struct Case {
        const char* what;
        bool withMirror, mirrored;
        int litX, darkX;
        Rgb colour;
    };
    // The figure is drawn at 100, 100 and Flag sits 20 to the right, so it covers x 120 to 130 and
    // y 100 to 110, sampled at 125. Mirrored, it covers 70 to 80 and is sampled at 75; the other
    // side must stay black.
    const Case cases[] = {
        {"as drawn", false, false, 125, 75, {255, 0, 0}},
        {"mirrored by flipping", false, true, 75, 125, {255, 0, 0}},
        {"mirrored with its own picture", true, true, 75, 125, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataProblemLog::Forget();
        // Each case gets its own folder, so the mirror picture of one case cannot be found by
        // another.
        TempDir dir;
        for (const auto& [name, bytes] : FigureFiles("", c.withMirror)) dir.Put(name, bytes);
        auto fig = LoadVectorObject(dir.Path());
        ASSERT_TRUE(fig);
        Clear();
        // Rotation is set to 0 beforehand, so the check below shows DrawVectorObject leaves it
        // unchanged.
        Graphics::SetRotation(0);
        DrawVectorObject(*fig, 100, 100, c.mirrored);
        const Rgb lit = Pixel(c.litX, 105), dark = Pixel(c.darkX, 105);
        EXPECT_EQ(lit.r, c.colour.r);
        EXPECT_EQ(lit.b, c.colour.b);
        EXPECT_EQ(dark.r + dark.g + dark.b, 0);
        EXPECT_FLOAT_EQ(Graphics::GetRotation(), 0);  // the drawing state is left as it was
    }
}
}  // namespace
