// The main menu: the sparkle area, the greeting that follows the current player, Quit
// with its question, and the developer key D.
#include "campaign/menus/TMainMenu.h"

#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "campaign/menus/TYesOrNo.h"
#include "datafiles/DevSwitches.h"
#include "ui/TUIText.h"

namespace {
// Four points lie inside the crest polygon and four outside. For example, (300, 150) sparkles but
// (300, 90) just above it does not.
TEST(MenuSparkles, OnlyPointsInsideTheCrestAreaSparkle) {
    struct Case {
        float x, y;
        bool inside;
    };
    const std::vector<Case> cases = {
        {200, 200, true}, {300, 150, true},  {50, 100, true},  {130, 320, true},
        {0, 200, false},  {400, 300, false}, {300, 90, false}, {500, 200, false},
    };
    for (const Case& c : cases) EXPECT_EQ(InsideMenuPolygon(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

class Menu : public MenuHarness {
  protected:
    // The question pop-up and the menu are both built, and the menu becomes the start screen and
    // is prepared, so ProfileText exists before any profile is added.
    void SetUp() override {
        MenuHarness::SetUp();
        question_ = Make<TYesOrNo>(104, TYesOrNo::kName);
        menu_ = Make<TMainMenu>(2, TMainMenu::kName);
        Control::SetStartScreen(menu_);
        menu_->Prepare();
    }
    std::shared_ptr<TYesOrNo> question_;
    std::shared_ptr<TMainMenu> menu_;
};

// With no profile the greeting is text 5. Adding ANN gives text 3, a space, the name, then text 4.
// Setting All()[0] current after BOB is added must leave that same greeting.
TEST_F(Menu, TheGreetingFollowsTheCurrentPlayer) {
    ASSERT_NE(menu_->ProfileText, nullptr);
    EXPECT_EQ(menu_->ProfileText->Text, menu_->GetTxt(5));
    ProfileList::Add("ANN");
    const std::string greeting = menu_->GetTxt(3) + " ANN" + menu_->GetTxt(4);
    EXPECT_EQ(menu_->ProfileText->Text, greeting);
    ProfileList::Add("BOB");
    ProfileList::SetCurrent(ProfileList::All()[0].get());
    EXPECT_EQ(menu_->ProfileText->Text, greeting);
}

// N hides the question without quitting. After Y the program is still not quitting until the
// question has slid fully away.
TEST_F(Menu, QuitAsksAndOnlyYesEndsTheProgram) {
    ProfileList::Add("ANN");
    Frame();
    Click(menu_->ButtonQuit);
    UntilShown(*question_);
    EXPECT_EQ(question_->Text->Text, menu_->GetTxt(1));
    Hit(Key::N);
    UntilHidden(*question_);
    EXPECT_FALSE(Control::IsQuitting());

    Click(menu_->ButtonQuit);
    UntilShown(*question_);
    Hit(Key::Y);
    EXPECT_FALSE(Control::IsQuitting()) << "quit before the question slid away";
    UntilHidden(*question_);
    EXPECT_TRUE(Control::IsQuitting());
}

// D does nothing while cheats are off and calls the hook once while they are on. The switch and
// the hook are reset before the checks, so a failing check leaves neither behind for later tests.
TEST_F(Menu, WithTheDeveloperKeysDPlaysTheFirstDialog) {
    int asked = 0;
    TMainMenu::OnDeveloperDialog() = [&asked] { ++asked; };
    ProfileList::Add("ANN");
    Frame();
    Hit(Key::D);
    EXPECT_EQ(asked, 0);
    Switches().cheats = true;
    Hit(Key::D);
    Switches().cheats = false;
    TMainMenu::OnDeveloperDialog() = nullptr;
    EXPECT_EQ(asked, 1);
}
}  // namespace
