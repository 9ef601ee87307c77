/*
 * Tests the TAppObj tree. Calculate passes a parent's turn, scale and alpha to its children, and
 * disabling a parent stops its children's updates and draws. Children may change the tree during
 * the update walk. Layout parses block text that LoadSubObjects turns into children, covering
 * unknown kinds, XY sizing and PinTo anchors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datafiles/TBlockFile.h"
#include "frame/TScreen.h"
#include "ui/TAppObj.h"
#include "ui/TGameUI.h"

namespace {
TBlockFilePtr Layout(std::string_view text) {
    return ParseBlockText(text, "LAYOUT", "layout");
}

// The child sits at 10, 0 under a parent at 100, 100. Turned 90 and scaled by 2, that offset
// becomes 0, 20, giving 100, 120. Alphas multiply: 0.5 × 0.5 = 0.25.
TEST(AppObj, AChildTurnsAndScalesWithItsParent) {
    auto parent = NewAppObj("Parent", 100, 100, nullptr);
    auto child = NewAppObj("Child", 10, 0, parent.get());
    parent->SetRot(90);
    parent->SetS(2, 2);
    parent->SetA(0.5f);
    child->SetA(0.5f);
    parent->Calculate();
    EXPECT_NEAR(child->x, 100, 1e-4);
    EXPECT_NEAR(child->y, 120, 1e-4);
    EXPECT_FLOAT_EQ(child->Rotation, 90);
    EXPECT_FLOAT_EQ(child->ScaleX, 2);
    EXPECT_FLOAT_EQ(child->Alpha, 0.25f);
}

// Counts the frames it was updated and drawn.
class Counter : public TAppObj {
  public:
    void OnUpdate() override { ++updates; }
    void OnDraw() override { ++draws; }
    void OnEnable() override { ++enables; }
    int updates = 0, draws = 0, enables = 0;
};

TEST(AppObj, ADisabledParentFreezesAndHidesItsChildren) {
    auto parent = std::make_shared<Counter>();
    auto child = std::make_shared<Counter>();
    parent->AddObject(child);
    // While the parent is disabled, its Update and Draw must not reach the child at all.
    parent->Disable();
    parent->Update();
    parent->Draw();
    EXPECT_EQ(child->updates + child->draws, 0);
    parent->Enable();
    parent->Update();
    parent->Draw();
    // Enabling calls OnEnable once, and the child then updates and draws once each.
    EXPECT_EQ(parent->enables, 1);
    EXPECT_EQ(child->updates, 1);
    EXPECT_EQ(child->draws, 1);
}

// A child that records its updates and draws and may change the tree from its update.
class Scripted : public TAppObj {
  public:
    Scripted(std::string& log, char tag) : log_(log), tag_(tag) { Name = std::string(1, tag); }
    void OnUpdate() override {
        log_ += 'u';
        log_ += tag_;
        // The act runs after B's update is logged, so the log shows B updating before its change.
        if (act) act(*this);
    }
    void OnDraw() override {
        log_ += 'd';
        log_ += tag_;
    }
    std::function<void(Scripted&)> act;

  private:
    // The log is held by reference and must outlive the object; each case's log lives through its
    // loop pass.
    std::string& log_;
    char tag_;
};

TEST(AppObj, ChildrenMayChangeTheTreeFromTheirOwnUpdate) {
    // B acts during the update walk over A, B, C. The children are held by the tree alone,
    // so one erased too early would be used after it was freed.
    struct Case {
        const char* what;
        std::function<void(Scripted& b, std::string& log)> act;
        const char* frame;  // updates then draws
        const char* left;   // the children afterwards
    };
    // Each frame string is the update order, then the draw order. Objects added during the walk
    // are drawn but not updated in that frame; a false second argument puts E first. A child
    // removed after the walk has passed it, such as A, is not drawn; C, still ahead, is updated.
    const Case cases[] = {
        {"leaves", [](Scripted& b, std::string&) { b.RemoveFromParent(); }, "uAuBuCdAdC", "AC"},
        {"takes out a later one",
         [](Scripted& b, std::string&) { b.Parent->RemoveObject(b.Parent->FindObject("C")); }, "uAuBdAdB",
         "AB"},
        {"takes out an earlier one",
         [](Scripted& b, std::string&) { b.Parent->RemoveObject(b.Parent->FindObject("A")); }, "uAuBuCdBdC",
         "BC"},
        {"frees them all", [](Scripted& b, std::string&) { b.Parent->FreeObjects(); }, "uAuB", ""},
        {"adds one first and one last",
         [](Scripted& b, std::string& log) {
             b.Parent->AddObject(std::make_shared<Scripted>(log, 'E'), false);
             b.Parent->AddObject(std::make_shared<Scripted>(log, 'D'));
         },
         "uAuBuCdEdAdBdCdD", "EABCD"},
        {"leaves and comes back last",
         [](Scripted& b, std::string&) {
             TAppObj* parent = b.Parent;
             // B is removed and handed straight back to AddObject, which places it after C. It is
             // not updated a second time in this frame.
             parent->AddObject(parent->RemoveObject(&b));
         },
         "uAuBuCdAdCdB", "ACB"},
    };
    for (const Case& c : cases) {
        std::string log;
        auto parent = NewAppObj("P", 0, 0, nullptr);
        for (char tag : {'A', 'B', 'C'}) parent->AddObject(std::make_shared<Scripted>(log, tag));
        // The cast is sound because every child here was made as a Scripted.
        auto* b = static_cast<Scripted*>(parent->FindObject("B"));
        // The lambda refers to the case and the log, which both live through this pass of the
        // loop.
        b->act = [&](Scripted& self) { c.act(self, log); };
        parent->Update();
        parent->Draw();
        EXPECT_EQ(log, c.frame) << c.what;
        std::string left;
        for (const auto& o : parent->Objects) left += o->Name;
        EXPECT_EQ(left, c.left) << c.what;
    }
}

TEST(AppObj, LayoutsBuildTheTreeSkipUnknownKindsAndFindNamesInAnyCase) {
    auto root = NewAppObj("Root", 0, 0, nullptr);
    // Outer holds Inner. Gadget is an unknown kind, so it and its child are skipped. NoPlace has
    // no XY.
    root->LoadSubObjects(
        Layout("Object {\n"
               "\tName = \"Outer\"\n"
               "\tXY = 10, 20\n"
               "\tObject {\n\t\tName = \"Inner\"\n\t\tXY = 1, 2, 30, 40\n\t}\n"
               "}\n"
               "Gadget {\n\tName = \"Skipped\"\n\tObject {\n\t\tName = \"AlsoSkipped\"\n\t}\n}\n"
               "Object {\n\tName = \"NoPlace\"\n}\n"));
    // Only Outer and NoPlace are direct children; Inner is found below through Outer.
    ASSERT_EQ(root->Objects.size(), 2u);
    TAppObj* inner = root->FindObject("inner");
    ASSERT_NE(inner, nullptr);
    // Looked up as "inner", the name is stored upper-cased.
    EXPECT_EQ(inner->Name, "INNER");
    EXPECT_EQ(root->FindObject("AlsoSkipped"), nullptr);
    EXPECT_FLOAT_EQ(root->FindObject("NoPlace")->Dim.x, 0);
    root->Calculate();
    // Inner's XY of 1, 2 is relative to Outer's 10, 20, giving 11, 22.
    EXPECT_FLOAT_EQ(inner->x, 11);
    EXPECT_FLOAT_EQ(inner->y, 22);
}

TEST(AppObj, XYSetsTheWidgetSizeOnlyWithFourValues) {
    struct Case {
        const char* xy;
        int w, h;
    };
    // The size is set only by four values with both sizes non-zero: "5, 6, 0, 80" leaves both at
    // 0. The position is read in every case.
    const Case cases[] = {{"5, 6", 0, 0}, {"5, 6, 70, 80", 70, 80}, {"5, 6, 0, 80", 0, 0}};
    for (const Case& c : cases) {
        auto root = NewAppObj("Root", 0, 0, nullptr);
        root->LoadSubObjects(Layout(std::string("Text {\n\tName = \"W\"\n\tXY = ") + c.xy + "\n}\n"));
        auto* w = dynamic_cast<TGameUI*>(root->FindObject("W"));
        ASSERT_NE(w, nullptr) << c.xy;
        EXPECT_EQ(w->w, c.w) << c.xy;
        EXPECT_EQ(w->h, c.h) << c.xy;
        EXPECT_FLOAT_EQ(w->StandardX, 5) << c.xy;
    }
}

TEST(AppObj, PinToMovesAnObjectUnderANamedAnchorOfItsScreen) {
    auto screen = std::make_shared<TScreen>();
    auto anchor = NewAppObj("Center", 50, 60, screen.get());
    // Panel is declared on the screen but ends up under Center: the screen keeps only the anchor,
    // and the anchor gains Panel.
    screen->LoadSubObjects(Layout("Object {\n\tName = \"Panel\"\n\tPinTo = \"Center\"\n\tXY = 1, 1\n}\n"));
    ASSERT_EQ(screen->Objects.size(), 1u);
    ASSERT_EQ(anchor->Objects.size(), 1u);
    screen->Calculate();
    // The anchor's 50 plus Panel's own 1 gives 51.
    EXPECT_FLOAT_EQ(anchor->Objects[0]->x, 51);
}
}  // namespace
