/*
 * Tests the reader and the pose calculation of layered vector figures built from text: a root with
 * an arm and a hand nested in it, each with three states, and animations that step through those
 * states over time. VectorReader::Read takes the figure's name and the texts of its picture list,
 * parts and animations, and sizes each picture through FakePicture, so positions and bounds here
 * follow from the 8 by 6 size alone. Problems found while reading are collected, and a figure that
 * cannot be used comes back as null.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "resources/TAppVector.h"
#include "resources/VectorReader.h"

namespace {
// A root with one arm (three states) holding a hand, and two animations.
const char* kVectors = R"(VECTOR {
	Name = "Root"
	Layer = 1
	States {
		STATE { name = "rest"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 4, 4 }
		STATE { name = "b"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 4, 4 }
		STATE { name = "c"; DistAngle = 0, 0; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = 0; Handle = 4, 4 }
	}
	SubVectors {
		VECTOR {
			Name = "LeftArm"
			Layer = 0
			States {
				STATE { name = "rest"; DistAngle = 10, 0; Transform = 15, 1, 1; RGB = 1, 255, 255, 255; n = 1; Handle = 1, 2 }
				STATE { name = "b"; DistAngle = 20, 0; Transform = 30, 2, 1; RGB = 0.5, 255, 255, 255; n = 1; Handle = 3, 3 }
				STATE { name = "c"; DistAngle = 40, 0; Transform = 60, 1, 1; RGB = 0, 255, 255, 255; n = 1; Handle = 5, 5 }
			}
			SubVectors {
				VECTOR {
					Name = "Hand"
					Layer = 2
					States {
						STATE { name = "rest"; DistAngle = 5, 90; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 }
						STATE { name = "b"; DistAngle = 5, 90; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 }
						STATE { name = "c"; DistAngle = 5, 90; Transform = 0, 1, 1; RGB = 1, 255, 255, 255; n = -1; Handle = 0, 0 }
					}
				}
			}
		}
	}
}
)";
// StatesInd begins with its step count: Wave has 3 steps, states 0, 1 and 2, reached at times 0,
// 0.5 and 1 from StatesPer; Still holds state 2 over two steps.
const char* kAnims = R"(Anims {
	ANIM { name = "Wave"; StatesInd = 3, 0, 1, 2; StatesPer = 0, 0.5, 1 }
	ANIM { name = "Still"; StatesInd = 2, 2, 2; StatesPer = 0, 1 }
}
)";
// Two pictures; a part's n picks one by index, so the root draws the first, the arm the second and
// the hand, with -1, none.
const char* kGfxs = "GFX {\n\tgfxs = 2\n\tImg0 = \"body.png\"\n\tImg1 = \"arm.png\"\n}\n";

// Pictures of a fixed size without files: the reader only needs their sizes.
void FakePicture(TAVOImage& pic) {
    pic.Width = 8;
    pic.Height = 6;
}

std::unique_ptr<TAppVectorObj> Figure(const std::string& anims = kAnims, DataProblems* problems = nullptr) {
    return VectorReader::Read({"fig", kGfxs, kVectors, anims}, FakePicture, problems);
}

class Figures : public testing::Test {
  protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(Figures, PartsInheritPlaceTurnAndTheRootsScale) {
    auto fig = Figure();
    ASSERT_TRUE(fig);
    fig->DrawX = 100;
    fig->DrawY = 50;
    fig->BaseScaleX = fig->BaseScaleY = 2;
    fig->BaseRotation = 90;
    TAppVector* arm = fig->GetVector("leftarm");  // names match in any letter case
    ASSERT_TRUE(arm);
    arm->AddSpecialScale(2, 0);  // the arm grows to 3; its hand must not
    fig->Calculate(false);
    // The arm sits 10 units from the root at angle 0; turned by the root's 90 degrees and doubled
    // by its scale, that is 20 units straight down, so (100, 70), and its turn is 90 plus its own
    // 15.
    EXPECT_NEAR(arm->DrawX, 100, 1e-3);
    EXPECT_NEAR(arm->DrawY, 70, 1e-3);
    EXPECT_NEAR(arm->DrawRot, 105, 1e-3);
    // 6 is the root's scale 2 times the arm's grown 3.
    EXPECT_NEAR(arm->DrawScaleX, 6, 1e-3);
    TAppVector* hand = fig->GetVector("HAND");
    ASSERT_TRUE(hand);
    // The hand hangs at 5 units, 90 degrees on from the arm's direction (90), scaled by
    // the root's 2: straight to the left of the arm.
    EXPECT_NEAR(hand->DrawX, 90, 1e-3);
    EXPECT_NEAR(hand->DrawY, 70, 1e-3);
    EXPECT_NEAR(hand->DrawScaleX, 2, 1e-3);
    EXPECT_EQ(fig->GetVector("Leg"), nullptr);
}

TEST_F(Figures, AnimationStepsInterpolateBetweenTheBracketingStates) {
    struct Case {
        const char* what;
        const char* ind;
        const char* per;
        float at;
        float dist, rot, alpha, hx;
    };
    // The arm's states have distance 10, 20, 40, turn 15, 30, 60, alpha 1, 0.5, 0 and handle x 1,
    // 3, 5. At 0.75 the steps at 0.5 and 1 bracket the time, and halfway gives 30, 45 and 0.25
    // with state 1's handle x, 3. When two steps share a time the values are the upper step's
    // while the handle stays the lower's, 1.
    const Case cases[] = {
        {"halfway between the second and third", "3, 0, 1, 2", "0, 0.5, 1", 0.75f, 30, 45, 0.25f, 3},
        {"on a step", "3, 0, 1, 2", "0, 0.5, 1", 0.5f, 20, 30, 0.5f, 1},
        {"before the start", "3, 0, 1, 2", "0, 0.5, 1", -1, 10, 15, 1, 1},
        {"past the end", "3, 0, 1, 2", "0, 0.5, 1", 3, 40, 60, 0, 5},
        {"two steps at the same time give the upper", "2, 0, 2", "0.5, 0.5", 0.5f, 40, 60, 0, 1},
        {"a single step holds", "1, 1", "0", 0.9f, 20, 30, 0.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string anims = std::string("Anims {\n ANIM { name = \"A\"; StatesInd = ") + c.ind +
                                  "; StatesPer = " + c.per + " }\n}\n";
        auto fig = Figure(anims);
        ASSERT_TRUE(fig);
        fig->SetCurrAnim("A", c.at);
        fig->Calculate(false);
        const TAppVector* arm = fig->GetVector("LeftArm");
        EXPECT_NEAR(arm->CurrState.Dist, c.dist, 1e-3);
        EXPECT_NEAR(arm->CurrState.Rotation, c.rot, 1e-3);
        EXPECT_NEAR(arm->CurrState.Alpha, c.alpha, 1e-3);
        EXPECT_NEAR(arm->CurrState.hx, c.hx, 1e-3);  // the handle is the lower step's
    }
}

TEST_F(Figures, AnimationsAreChosenByIndexOrExactNameAndClearingReturnsToThePushedState) {
    auto fig = Figure();
    ASSERT_TRUE(fig);
    TAppVector* arm = fig->GetVector("LeftArm");
    TAppVector* hand = fig->GetVector("Hand");

    // Animation 1 is Still, whose steps are both state 2, so any time gives the arm's distance 40.
    fig->SetCurrAnimInd(1, 0.3f);
    for (const TAppVector* p : {static_cast<const TAppVector*>(fig.get()),
                                static_cast<const TAppVector*>(arm), static_cast<const TAppVector*>(hand)})
        EXPECT_EQ(p->CurrAnim, &fig->anims[1]);
    fig->Calculate(false);
    EXPECT_NEAR(arm->CurrState.Dist, 40, 1e-3);

    fig->SetCurrAnim("wave", 0.5f);  // letter case counts for animations
    // No animation is named exactly "wave", so the arm's animation is cleared instead of staying
    // Still.
    EXPECT_EQ(arm->CurrAnim, nullptr);
    EXPECT_NEAR(fig->CurrState.Dist, 0, 1e-3);

    fig->SetCurrStateInd(1);
    fig->PushCurrState();
    // Index 7 is past both animations: the animation is cleared and the state pushed before, 1, is
    // kept.
    fig->SetCurrAnimInd(7, 0);
    EXPECT_EQ(fig->CurrAnim, nullptr);
    EXPECT_EQ(fig->CurrStateInd, 1);
    EXPECT_NEAR(arm->CurrState.Dist, 20, 1e-3);  // state 1 was selected in every part
}

TEST_F(Figures, ProceduralAdditionsAreMadeToTheLoadedPoseAndDoNotBuildUp) {
    auto fig = Figure();
    TAppVector* arm = fig->GetVector("LeftArm");
    // Each addition is applied to the loaded pose, not to the last result: after three rounds the
    // turn is the rest 15 plus one 5, and the angle 0 minus one 2.
    for (int i = 0; i < 3; ++i) {
        arm->AddSpecialRotation(5);
        arm->AddSpecialAngle(-2);
    }
    EXPECT_NEAR(arm->CurrState.Rotation, 20, 1e-3);
    EXPECT_NEAR(arm->CurrState.Angle, -2, 1e-3);
}

TEST_F(Figures, LayersSetTheDrawingOrderAndBoundsCoverEveryPicture) {
    auto fig = Figure();
    // AllVectors holds the three parts sorted by Layer, not by nesting: the arm's layer 0 first,
    // the hand's 2 last.
    ASSERT_EQ(fig->AllVectors.size(), 3u);
    EXPECT_EQ(fig->AllVectors[0]->name, "LeftArm");
    EXPECT_EQ(fig->AllVectors[2]->name, "Hand");
    // Root picture 8 x 6 around (4, 4): from x -4; the arm's, turned 15 degrees about
    // (1, 2) at 10 units right, reaches x 17.
    const TAppVectorState& rest = fig->States[0];
    EXPECT_NEAR(rest.box[0], -4, 1e-3);
    EXPECT_NEAR(rest.box[1], -4, 1e-3);
    EXPECT_NEAR(rest.Width, 21, 1e-3);
}

TEST_F(Figures, BrokenFilesAreRefusedWithTheirFileAndLine) {
    struct Case {
        const char* what;
        std::string vectors, anims;
        const char* mention;
    };
    const Case cases[] = {
        {"no root part", "Thing { }\n", kAnims, "fig/vectors.avo"},
        {"a state index some part lacks", kVectors,
         "Anims {\n ANIM {\n  name = \"A\"\n  StatesInd = 2, 0, 3\n  StatesPer = 0, 1\n }\n}\n",
         "fig/Anims.avo:4: animation \"A\": state 3 is out of range"},
        {"a step count larger than the list", kVectors,
         "Anims {\n ANIM {\n  name = \"A\"\n  StatesInd = 9, 0\n  StatesPer = 0\n }\n}\n", "fig/Anims.avo:2"},
        {"fewer fractions than steps", kVectors,
         "Anims {\n ANIM {\n  name = \"A\"\n  StatesInd = 2, 0, 1\n  StatesPer = 0\n }\n}\n", "StatesPer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataProblems problems;
        EXPECT_EQ(VectorReader::Read({"fig", kGfxs, c.vectors, c.anims}, FakePicture, &problems), nullptr);
        EXPECT_TRUE(Mentions(problems, c.mention)) << (problems.empty() ? "" : problems[0].ToString());
    }
}

TEST_F(Figures, PicturesOutOfRangeOrEmptyDrawNothingAndAStepLessAnimationLeavesThePose) {
    DataProblems problems;
    // A stepless animation is reported as a problem, yet the figure still loads.
    auto fig = Figure("Anims {\n ANIM { name = \"Empty\"; StatesInd = 0; StatesPer = 0 }\n}\n", &problems);
    ASSERT_TRUE(fig);
    EXPECT_TRUE(Mentions(problems, "has no steps"));
    TAppVector* arm = fig->GetVector("LeftArm");
    arm->AddSpecialRotation(7);
    fig->SetCurrAnim("Empty", 0.5f);
    fig->Calculate(false);
    // 22 is the rest turn 15 plus the added 7, so the empty animation left the pose as it was.
    EXPECT_NEAR(arm->CurrState.Rotation, 22, 1e-3);
    // Picture 5 is past the two pictures, so the arm draws nothing and has no width.
    arm->CurrState.n = 5;
    EXPECT_EQ(arm->CurrentPicture(), nullptr);
    EXPECT_EQ(arm->GetWidth(), 0);
    EXPECT_EQ(fig->GetVector("Hand")->CurrentPicture(), nullptr);  // n = -1
}
}  // namespace
