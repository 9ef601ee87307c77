// The jointed figures of the backgrounds on manual time, heard through the recording sound
// back end: each frame is one 60 Hz step of the game clock, then the background drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundTestFixture.h"
#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundVectorFigures.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "resources/MissingFiles.h"
#include "resources/TAppVector.h"

namespace {
// A body at the root with three arms 20 units out, each picture 8 x 8; one animation that
// turns the body from 0 to 90 degrees.
const char* kVectors = R"(VECTOR {
 Name = "Root"
 States { STATE { name = "a"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 }
          STATE { name = "b"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 } }
 SubVectors {
  VECTOR {
   Name = "Body"
   States { STATE { name = "a"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 4, 4 }
            STATE { name = "b"; DistAngle = 0, 0; Transform = 90, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 4, 4 } }
   SubVectors {
    VECTOR { Name = "Hand"
     States { STATE { name = "a"; DistAngle = 20, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 }
              STATE { name = "b"; DistAngle = 20, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 } } }
    VECTOR { Name = "Left"
     States { STATE { name = "a"; DistAngle = 20, 180; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 }
              STATE { name = "b"; DistAngle = 20, 180; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 } } }
    VECTOR { Name = "Right"
     States { STATE { name = "a"; DistAngle = 20, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 }
              STATE { name = "b"; DistAngle = 20, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 0, 4 } } }
   }
  }
 }
}
)";
const char* kAnims =
    "Anims {\n ANIM {\n  name = \"Beat\"\n  StatesInd = 2, 0, 1\n  StatesPer = 0, 1\n }\n}\n";

class VectorFigures : public SoundTest {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Window::Open(1366, 768, false)); }
    static void TearDownTestSuite() { Window::Shutdown(); }

    void SetUp() override {
        SoundTest::SetUp();
        Log::Clear();
        Log::SetQuiet(true);
        DataProblemLog::Forget();
        MissingFiles::Forget();
        UseRegistry(
            R"(Sound { id = 32; Url = "[SFX]effects/orc-drum-low.ogg"; Volume = 1; isMusic = 0; isLooped = 0 }
Sound { id = 33; Url = "[SFX]effects/orc-drum-high.ogg"; Volume = 1; isMusic = 0; isLooped = 0 })");
        Figure("Fig", kVectors, kAnims);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Log::Clear();
        SoundTest::TearDown();
    }

    std::string Folder() const { return dir.Path() + "gfx/backgrounds/Test"; }

    void Figure(const std::string& name, const std::string& vectors, const std::string& anims) {
        const std::string at = Folder() + "/" + name + "/";
        FileSystem::CreateFolder(at + "images");
        ASSERT_TRUE(FileSystem::WriteText(at + "gfxs.avo", "GFX {\n gfxs = 1\n Img0 = \"dot.png\"\n}\n"));
        ASSERT_TRUE(FileSystem::WriteText(at + "vectors.avo", vectors));
        ASSERT_TRUE(FileSystem::WriteText(at + "Anims.avo", anims));
        std::vector<uint8_t> px(8 * 8 * 4, 255);
        ASSERT_TRUE(Image::SavePNG(at + "images/dot.png", 8, 8, px));
        FileSystem::ClearCache();
    }

    std::unique_ptr<TBackground> Scene(const std::string& objects) {
        EXPECT_TRUE(FileSystem::WriteText(Folder() + "/Background.txt",
                                          "Objects {\n" + objects + "\n}\nData { BackgroundId = 0 }\n"));
        FileSystem::ClearCache();
        auto bg = std::make_unique<TBackground>(Folder());
        bg->LoadData();
        bg->Load();
        return bg;
    }

    void Step(TBackground& bg, int n = 1) {
        for (int i = 0; i < n; ++i) {
            Frame();
            bg.Draw();
        }
    }

    template <class T>
    static T& Kind(TBackground& bg, size_t i) {
        auto* o = dynamic_cast<T*>(bg.Objects.at(i).get());
        EXPECT_NE(o, nullptr);
        return *o;
    }

    size_t Heard(const std::string& file) const {
        size_t n = 0;
        for (const auto& c : audio->channels) n += c.path.find(file) != std::string::npos;
        return n;
    }
};

// Raise, hold 300..750 ms at the mouth, lower, wait the Time between drinks, again.
TEST_F(VectorFigures, TheDrinkerRaisesHoldsAndLowersHisTankardInTurn) {
    auto bg = Scene(
        R"(DRUNKORC { Url = "Fig"; Dim = "300, 300"; Time = 1000, 1000; HandSpeed = 0.05; HandAngle = 40 })");
    auto& orc = Kind<TBackDrunkOrc>(*bg, 0);
    ASSERT_TRUE(orc.Loaded());
    const TAppVector* hand = orc.Figure()->GetVector("Hand");
    std::vector<std::pair<int, int64_t>> states;  // each state and when it began
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        const int before = orc.CurrState;
        Step(*bg);
        highest = std::max(highest, hand->CurrState.Rotation - hand->CurrState.LoadedRotation);
        if (orc.CurrState != before) states.push_back({orc.CurrState, GameTimeNow()});
    }
    EXPECT_FLOAT_EQ(highest, 40);
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(states[0].first, 1);  // he drinks as soon as he is there
    for (size_t i = 0; i + 1 < states.size(); ++i) {
        const int64_t lasted = states[i + 1].second - states[i].second;
        SCOPED_TRACE(i);
        switch (states[i].first) {
            case 1:  // raising: 20 frames at 0.05
            case 3:  // lowering
                EXPECT_NEAR(lasted, 20 * 17, 3 * 17);
                break;
            case 2:  // at the mouth: 150 x 2..5 ms, then he waits for the frame after
                EXPECT_GE(lasted, 300);
                EXPECT_LE(lasted, 750 + 2 * 17);
                break;
            default:  // between drinks
                EXPECT_NEAR(lasted, 1000, 2 * 17);
        }
    }
}

// Each stroke sounds the drum the SoundType names, and only while the drummer is shown;
// hidden, he keeps drumming silently.
TEST_F(VectorFigures, ADrummerIsHeardOnlyWhileShownAndAsHisSoundTypeSays) {
    struct Case {
        int soundType;
        const char* low;   // heard per stroke
        const char* high;  // never heard
    };
    const Case cases[] = {
        {0, nullptr, nullptr}, {1, "orc-drum-low", "orc-drum-high"}, {2, "orc-drum-high", "orc-drum-low"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundType);
        audio->channels.clear();
        auto bg = Scene("DRUMORC { Url = \"Fig\"; Dim = \"300, 300\"; Time = 100, 100; SoundType = " +
                        std::to_string(c.soundType) + " }");
        auto& orc = Kind<TBackDrumOrc>(*bg, 0);
        ASSERT_TRUE(orc.Loaded());
        Step(*bg, 300);
        const int shown = orc.strokes;
        EXPECT_GT(shown, 10);
        if (c.low) {
            EXPECT_EQ(Heard(c.low), static_cast<size_t>(shown));
            EXPECT_EQ(Heard(c.high), 0u);
        } else {
            EXPECT_TRUE(audio->channels.empty());
        }
        const size_t before = audio->channels.size();
        orc.HideNow();
        Step(*bg, 300);
        EXPECT_GT(orc.strokes, shown + 10);
        EXPECT_EQ(audio->channels.size(), before);
    }
}

// Both hands take turns or repeat at random, but a stroke never starts on a hand still
// coming back, and each hand turns by its own DrumAngle, the right one the other way.
TEST_F(VectorFigures, DrumStrokesTurnEachHandByItsAngle) {
    auto bg = Scene(R"(DRUMORC { Url = "Fig"; Dim = "300, 300"; DrumAngle = 10, 20; HandSpeed = 0.25 })");
    auto& orc = Kind<TBackDrumOrc>(*bg, 0);
    ASSERT_TRUE(orc.Loaded());
    const TAppVector* left = orc.Figure()->GetVector("Left");
    const TAppVector* right = orc.Figure()->GetVector("Right");
    float lmax = 0, rmin = 0;
    int leftStrokes = 0, rightStrokes = 0, strokes = 0;
    for (int i = 0; i < 900; ++i) {
        Step(*bg);
        lmax = std::max(lmax, left->CurrState.Rotation - left->CurrState.LoadedRotation);
        rmin = std::min(rmin, right->CurrState.Rotation - right->CurrState.LoadedRotation);
        if (orc.strokes != strokes) {
            strokes = orc.strokes;
            (orc.Curr == 0 ? leftStrokes : rightStrokes)++;
        }
    }
    EXPECT_FLOAT_EQ(lmax, 10);
    EXPECT_FLOAT_EQ(rmin, -20);
    EXPECT_GT(leftStrokes, 5);
    EXPECT_GT(rightStrokes, 5);
}

// The wing beat loops (back to 0 once past 1) and the dragon bobs within its Move.
TEST_F(VectorFigures, TheDragonLoopsItsAnimationAndBobsWithinItsMove) {
    auto bg =
        Scene(R"(DRAGON { Url = "Fig"; Dim = "300, 300"; Move = 10; MoveSpeed = 0.05; AnimSpeed = 0.125 })");
    auto& dragon = Kind<TBackDragon>(*bg, 0);
    ASSERT_TRUE(dragon.Loaded());
    float lo = 0, hi = 0;
    int wraps = 0;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        Step(*bg);
        EXPECT_GE(dragon.Anim, 0);
        EXPECT_LE(dragon.Anim, 1.0f + 1e-5f);
        wraps += dragon.Anim < last;
        last = dragon.Anim;
        lo = std::min(lo, dragon.move.Value());
        hi = std::max(hi, dragon.move.Value());
    }
    EXPECT_EQ(wraps, 13);  // 9 frames a beat: 0.125 a frame up to 1, reset once past it
    EXPECT_FLOAT_EQ(lo, -10);
    EXPECT_FLOAT_EQ(hi, 10);
}

// A figure that is missing, or lacks a part its kind moves, is reported and draws nothing;
// the rest of the background carries on.
TEST_F(VectorFigures, AMissingFigureOrPartIsReportedAndLeavesThatObjectOut) {
    Figure("Armless", std::string(kVectors).replace(std::string(kVectors).find("\"Left\""), 6, "\"Wing\""),
           kAnims);
    auto bg = Scene(R"(DRUNKORC { Url = "Nowhere"; Dim = "300, 300" }
    DRUMORC { Url = "Armless"; Dim = "300, 300" }
    DRUNKORC { Url = "Armless"; Dim = "300, 300" })");
    ASSERT_EQ(bg->Objects.size(), 3u);
    EXPECT_FALSE(Kind<TBackDrunkOrc>(*bg, 0).Loaded());
    EXPECT_FALSE(Kind<TBackDrumOrc>(*bg, 1).Loaded());
    EXPECT_TRUE(Kind<TBackDrunkOrc>(*bg, 2).Loaded());
    EXPECT_TRUE(Mentions(DataProblemLog::All(), "the figure has no part \"Left\""));
    Step(*bg, 120);
    EXPECT_EQ(Kind<TBackDrumOrc>(*bg, 1).strokes, 0);
}

// The orc lands' background: its three figures load with every part they move.
TEST_F(VectorFigures, TheOrcLandsFiguresLoadWhole) {
    AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
    TBackground bg(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/gfx/backgrounds/Orcs");
    bg.LoadData();
    bg.Load();
    int figures = 0;
    for (const auto& o : bg.Objects)
        if (auto* f = dynamic_cast<TBackgroundVectorFigure*>(o.get())) {
            EXPECT_TRUE(f->Loaded()) << f->Url;
            ++figures;
        }
    EXPECT_EQ(figures, 3);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    bg.Free();
}
}  // namespace
