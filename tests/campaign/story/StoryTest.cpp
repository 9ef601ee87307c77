// The story screens on a small story file: scenes play in order, each at least as long as
// its line needs to be read; a missing picture leaves its scene without it and is reported
// once; the skip button, pressed at any moment, fades to black and ends the story exactly
// once; the developer key P reads the story again; a story played alone ends by itself.
#include <string>

#include "campaign/MenuHarness.h"
#include "campaign/story/TStory.h"
#include "campaign/story/TStoryScene.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Settings.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {

class FixtureStory : public TStory {
  public:
    std::string path;
    int ends = 0;
    std::string StoryPath() const override { return path; }

  protected:
    void OnStoryEnd() override { ++ends; }
};

std::string Scene(int time, const std::string& picture) {
    return "Story {\n\tTime = " + std::to_string(time) + "\n\tObj {\n\t\tURL = \"" + picture +
           "\"\n\t\tTrack = \"512, 384\", \"500, 384\"\n\t\tTransform = \"1, 1, 0, 0, 0\", \"1.1, 1.1, 0, 1, "
           "0\"\n"
           "\t\tHandle = 512, 384\n\t}\n}\n";
}

class StoryTest : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        Log::Clear();
        Log::SetQuiet(true);
        story_ = std::make_shared<FixtureStory>();
        // A story screen without a text file: its lines are empty and need no reading time.
        story_->Init(3, "StoryFixture", true);
        story_->Setup();
        const std::string bar = "#BDIR#gfx/story/bar.png";
        story_->path =
            dir_.Put("Story.txt", Scene(2500, bar) + Scene(2200, "#BDIR#gfx/story/NoSuchPicture.png"));
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Log::Clear();
        MenuHarness::TearDown();
    }
    void Enter() {
        Control::SetCurrScreen(story_);
        Control::ApplyChanges();
    }
    // Frames until the story ends (at most `limit`); the frames it took.
    int UntilEnded(int limit) {
        int n = 0;
        while (!story_->Ended() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    TempDir dir_;
    std::shared_ptr<FixtureStory> story_;
};

TEST_F(StoryTest, TheBandRisesUnderALongLine) {
    LoadGameTextClasses();
    // The line is measured in the story's font.
    story_->StoryText->SetClass(TextClasses().StoryText, 0);
    const std::string word = "Narration ";
    struct Case {
        int words;
        bool raised;
    };
    for (const Case c : {Case{3, false}, Case{40, true}, Case{3, false}}) {
        std::string line;
        for (int i = 0; i < c.words; ++i) line += word;
        story_->ShowLine(line);
        SCOPED_TRACE(c.words);
        ASSERT_GT(story_->StoryText->TxtHeight[0], 0);
        EXPECT_LE(story_->BandSolidTop(), story_->LineTop());
        EXPECT_EQ(story_->TextImage->GetY() < TStory::kBandY, c.raised);
        // The band always reaches the foot of the screen.
        EXPECT_NEAR(
            story_->TextImage->GetY() + story_->TextImage->TFR.sy * static_cast<float>(story_->TextImage->h),
            768, 0.5);
    }
}

TEST_F(StoryTest, ScenesPlayInOrderForTheirTimeAndAMissingPictureIsReportedOnce) {
    Enter();
    ASSERT_EQ(story_->SceneNumber(), 1);
    ASSERT_TRUE(story_->Scene());
    EXPECT_TRUE(story_->Scene()->Pictures[0].obj);
    EXPECT_EQ(story_->ScenesLeft(), 1);
    // Scene 1 is done 1000 ms before its 2500 ms are up (90 frames), then fades to black (40).
    int frames = 0;
    while (story_->SceneNumber() == 1 && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 131, 3);
    ASSERT_EQ(story_->SceneNumber(), 2);
    EXPECT_FALSE(story_->Scene()->Pictures[0].obj);
    EXPECT_EQ(Log::Count(LogLevel::Error, "NoSuchPicture.png"), 1);
    EXPECT_LT(UntilEnded(400), 400);
    EXPECT_EQ(story_->ends, 1);
    // A second visit reads the file again, says nothing new about the picture and ends again.
    Enter();
    EXPECT_EQ(story_->SceneNumber(), 1);
    EXPECT_LT(UntilEnded(800), 800);
    EXPECT_EQ(story_->ends, 2);
    EXPECT_EQ(Log::Count(LogLevel::Error, "NoSuchPicture.png"), 1);
}

TEST_F(StoryTest, AnUnreadLineHoldsItsSceneAndAShortSceneIsOverAtOnce) {
    // 60 ms a character, plus time to fade in and out.
    EXPECT_EQ(TStory::ReadingTimeMs(std::string(100, 'a')),
              6000 + TStory::kReadLeadMs + TStoryScene::kFadeOutMs);
    EXPECT_EQ(TStory::ReadingTimeMs("\xc3\xa9t\xc3\xa9"),
              3 * 60 + TStory::kReadLeadMs + TStoryScene::kFadeOutMs);
    StorySceneData data;
    data.time = 500;
    TStoryScene shortScene(data, "test", 0, false);
    shortScene.Update(false);
    EXPECT_TRUE(shortScene.Done());
    TStoryScene heldScene(data, "test", 3000, false);
    EXPECT_EQ(heldScene.LifeTime, 3000);
}

TEST_F(StoryTest, SkipAtAnyMomentFadesToBlackAndEndsTheStoryOnce) {
    // Every few frames from the first to past the story's natural end (about 300 frames),
    // through both scenes, their fades and the change between them.
    for (int at = 0; at <= 330; at += 6) {
        story_->ends = 0;
        Enter();
        for (int i = 0; i < at && !story_->Ended(); ++i) Frame();
        const bool endedAlready = story_->Ended();
        if (!endedAlready) {
            ASSERT_TRUE(story_->ButtonSkip);
            ASSERT_GT(story_->ButtonSkip->w, 0) << "the skip button has no picture";
            Click(story_->ButtonSkip);
            // The click takes 3 frames; black comes 40 frames after it at most.
            EXPECT_LE(UntilEnded(200), 45) << "skipped at frame " << at;
            EXPECT_EQ(story_->GlobalFade >= 1 || story_->Fade >= 1, true) << "ended before black, at " << at;
        }
        for (int i = 0; i < 120; ++i) Frame();
        EXPECT_EQ(story_->ends, 1) << "skipped at frame " << at;
    }
}

TEST_F(StoryTest, WithTheDeveloperKeysPReadsTheStoryAgainFromItsFirstScene) {
    Enter();
    for (int i = 0; i < 400 && story_->SceneNumber() < 2; ++i) Frame();
    ASSERT_EQ(story_->SceneNumber(), 2);
    // The author adds a scene.
    dir_.Put("Story.txt", Scene(2500, "#BDIR#gfx/story/bar.png") + Scene(2500, "#BDIR#gfx/story/bar.png") +
                              Scene(2500, "#BDIR#gfx/story/bar.png"));
    Hit(Key::P);
    EXPECT_EQ(story_->SceneNumber(), 2);
    Switches().cheats = true;
    Hit(Key::P);
    Switches().cheats = false;
    EXPECT_EQ(story_->SceneNumber(), 1);
    EXPECT_EQ(story_->ScenesLeft(), 2);
    EXPECT_FALSE(story_->Ended());
}

TEST_F(StoryTest, AStoryPlayedAloneEndsWithoutGoingOnWithTheCampaign) {
    int alone = 0;
    story_->OnStoryEndInstead = [&alone] { ++alone; };
    Enter();
    EXPECT_LT(UntilEnded(800), 800);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(alone, 1);
    EXPECT_EQ(story_->ends, 0);
}

}  // namespace

namespace {
// A picture that grows and turns through its scene holds one size and turn with reduced
// motion, while it still glides along its track.
TEST(StoryPicture, WithReducedMotionAPictureNeitherZoomsNorTurns) {
    TStoryPicture picture;
    picture.Transform.tfr = {NewTFR(0.5f, 0.5f, 0, 0), NewTFR(2, 2, 90, 1)};
    picture.Track.dim = {NewDim(0, 0, 0, 0, 0), NewDim(100, 0, 0, 0, 1)};
    for (const int reduced : {0, 1}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        Settings::ReducedMotion = reduced;
        picture.Update(0);
        const TTFR first = picture.Tfr;
        const float firstX = picture.At.x;
        picture.Update(1);
        EXPECT_EQ(picture.Tfr.sx == first.sx, reduced == 1);
        EXPECT_EQ(picture.Tfr.Rotation == first.Rotation, reduced == 1);
        EXPECT_GT(picture.At.x, firstX);
    }
    Settings::ReducedMotion = 0;
}
}  // namespace
