// The players' pop-up: the greyed twins at six and at one player, a click on a row, and
// deleting after the question.
#include "campaign/menus/TProfiles.h"

#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "campaign/menus/TEnterName.h"
#include "campaign/menus/TYesOrNo.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// Each test builds three pop-ups but opens only the players' one, and only when the test calls
// Open. The players are added first, so the pop-up opens with the list the test wants. Ids 102 to
// 104 tell the pop-ups apart within the harness.
class Players : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        popUp_ = Make<TProfiles>(102, TProfiles::kName);
        enterName_ = Make<TEnterName>(103, TEnterName::kName);
        question_ = Make<TYesOrNo>(104, TYesOrNo::kName);
    }
    // The names array holds six entries, so n must stay within 0..6. Every Add must report Added;
    // a duplicate or a refused name stops the test at once, before it can check the wrong list.
    void AddPlayers(int n) {
        const char* names[] = {"ANN", "BOB", "CID", "DOT", "EVE", "FAY"};
        for (int i = 0; i < n; ++i) ASSERT_EQ(ProfileList::Add(names[i]), ProfileList::AddResult::Added);
    }
    void Open() {
        popUp_->GoShow();
        UntilShown(*popUp_);
    }
    // The middle of row i, where the pop-up draws that player's name.
    void ClickRow(int i) {
        // The click lands at half the row width across, and half a row down inside row i, measured
        // from the panel's corner. Example: i = 1 gives kListY + 1.5 * kRowH below the panel's
        // top. That point is inside the second row, whatever the row height is.
        ClickAt(popUp_->Panel->x + TProfiles::kListX + TProfiles::kRowW / 2,
                popUp_->Panel->y + TProfiles::kListY + TProfiles::kRowH * static_cast<float>(i) +
                    TProfiles::kRowH / 2);
    }
    std::shared_ptr<TProfiles> popUp_;
    std::shared_ptr<TEnterName> enterName_;
    std::shared_ptr<TYesOrNo> question_;
};

TEST_F(Players, NewAndDeleteShowTheirGreyedTwinsWhenTheyCannotBeUsed) {
    struct Case {
        int players;
        bool newGreyed, deleteGreyed;
    };
    // One player cannot be deleted, so only Delete is greyed. Six players are the most the list
    // takes, so only New is greyed. Three players leave both buttons usable.
    for (const Case& c : std::vector<Case>{{1, false, true}, {3, false, false}, {6, true, false}}) {
        SCOPED_TRACE(c.players);
        // The list is emptied first, so each case opens with exactly c.players players and none
        // left over from the case before.
        ProfileList::Reset();
        AddPlayers(c.players);
        Open();
        EXPECT_EQ(popUp_->ButtonNew->isEnabled, c.newGreyed ? 0 : 1);
        EXPECT_EQ(popUp_->ButtonNewDisabled->isEnabled, c.newGreyed ? 1 : 0);
        EXPECT_EQ(popUp_->ButtonDelete->isEnabled, c.deleteGreyed ? 0 : 1);
        EXPECT_EQ(popUp_->ButtonDeleteDisabled->isEnabled, c.deleteGreyed ? 1 : 0);
        // A click on a greyed twin does nothing.
        Click(c.newGreyed ? popUp_->ButtonNewDisabled : popUp_->ButtonOk);
        if (c.newGreyed) {
            Frames(3);
            EXPECT_FALSE(IsShown(*enterName_));
            Click(popUp_->ButtonOk);
        }
        UntilHidden(*popUp_);
    }
}

TEST_F(Players, AClickOnARowMakesThatPlayerCurrent) {
    AddPlayers(3);
    // The player added last is the current one, so after three additions it is CID and not the
    // first name, ANN.
    EXPECT_EQ(CurrProfile()->Name, "CID");
    Open();
    ClickRow(0);
    EXPECT_EQ(CurrProfile()->Name, "ANN");
    ClickRow(1);
    EXPECT_EQ(CurrProfile()->Name, "BOB");
    // Below the last row there is nobody.
    ClickRow(4);
    EXPECT_EQ(CurrProfile()->Name, "BOB");
    EXPECT_TRUE(IsShown(*popUp_));
}

TEST_F(Players, DeleteAsksFirstAndANoKeepsThePlayer) {
    AddPlayers(2);
    Open();
    ClickRow(0);
    // ANN was made current by the row click, so the question that opens is about ANN.
    Click(popUp_->ButtonDelete);
    UntilShown(*question_);
    // The question names the player about to be lost.
    EXPECT_EQ(question_->Text->Text, "Delete ANN and all their progress?");
    // N is the no answer, so the list must still hold both players once the question has slid
    // away.
    Hit(Key::N);
    UntilHidden(*question_);
    EXPECT_EQ(ProfileList::All().size(), 2u);

    Click(popUp_->ButtonDelete);
    UntilShown(*question_);
    Hit(Key::Y);
    UntilHidden(*question_);
    ASSERT_EQ(ProfileList::All().size(), 1u);
    // ANN was deleted, so BOB, the only player left, becomes current.
    EXPECT_EQ(CurrProfile()->Name, "BOB");
    // The players' pop-up is still open, now with Delete greyed.
    Frame();
    EXPECT_TRUE(IsShown(*popUp_));
    EXPECT_EQ(popUp_->ButtonDeleteDisabled->isEnabled, 1);
}

TEST_F(Players, WithoutAProfileTheMenuMakesTheDefaultOneOrAsksForAName) {
    // With no players yet, the request makes a profile at once. Its name is the pop-up's text
    // number 2.
    RequestNewProfile();
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, popUp_->GetTxt(2));

    ProfileList::Reset();
    // With automatic creation turned off, five requests over five frames must still leave only one
    // pop-up shown, the name entry. No profile is made until a name is typed.
    Tuning::AutoProfileCreate = 0;
    for (int i = 0; i < 5; ++i) {
        RequestNewProfile();
        Frame();
    }
    EXPECT_EQ(CurrProfile(), nullptr);
    EXPECT_TRUE(IsShown(*enterName_));
    EXPECT_EQ(Control::CurrScreen()->ShowedPopUps.size(), 1u);
}
}  // namespace
