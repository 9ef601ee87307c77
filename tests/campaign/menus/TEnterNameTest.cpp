// The name pop-up: typed letters, the length limit, Backspace, Return, and a refused name
// keeping the pop-up open with its reason.
#include "campaign/menus/TEnterName.h"

#include <string>
#include <vector>

#include "campaign/MenuHarness.h"

namespace {
class NameEntry : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        popUp_ = Make<TEnterName>(103, TEnterName::kName);
        popUp_->GoShow();
        UntilShown(*popUp_);
    }
    // Typed text arrives as code points, one taken each frame.
    void Type(const std::string& utf8) {
        Input::OnText(utf8);
        Frames(static_cast<int>(utf8.size()) + 1);
    }
    std::shared_ptr<TEnterName> popUp_;
};

TEST_F(NameEntry, TypingKeepsThirteenUpperCaseLettersAndBackspaceStopsAtEmpty) {
    struct Case {
        const char* typed;
        int backspaces;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"ann", 0, "ANN"},
        {"abcdefghijklmn", 0, "ABCDEFGHIJKLM"},  // the 14th letter is ignored
        {"ab", 3, ""},                           // Backspace on an empty name leaves it empty
        {"annA", 1, "ANN"},
        {"éowyn ßø", 0, "ÉOWYN ßØ"},            // letters beyond ASCII are upper-cased too
        {"ééééééééééééé", 0, "ÉÉÉÉÉÉÉÉÉÉÉÉÉ"},  // thirteen letters, not thirteen bytes
        {"ééééééééééééééé", 0, "ÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
        {"жора", 0, "ЖОРА"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        popUp_->Enter.clear();
        Type(c.typed);
        // Backspaces hit within one frame each count.
        for (int i = 0; i < c.backspaces; ++i)
            Input::OnKey(Key::Backspace, true), Input::OnKey(Key::Backspace, false);
        Frame();
        EXPECT_EQ(popUp_->EnterText(), c.shown);
    }
}

TEST_F(NameEntry, ReturnWithOnlySpacesMakesNoProfileAndKeepsThePopUp) {
    Type("   ");
    Hit(Key::Return);
    Frames(3);
    EXPECT_TRUE(ProfileList::All().empty());
    EXPECT_TRUE(IsShown(*popUp_));
    EXPECT_EQ(popUp_->PopUpStatus, 2);
}

TEST_F(NameEntry, ADuplicateNameKeepsThePopUpOpenWithItsReasonAndAnotherNameGoesThrough) {
    ASSERT_EQ(ProfileList::Add("ANN"), ProfileList::AddResult::Added);
    Type("Ann");
    Hit(Key::Return);
    Frames(3);
    EXPECT_TRUE(IsShown(*popUp_));
    EXPECT_EQ(ProfileList::All().size(), 1u);
    EXPECT_EQ(popUp_->Reason, popUp_->GetTxt(4));
    EXPECT_FALSE(popUp_->Reason.empty());

    // Changing the name clears the reason; a new name is made current and the pop-up goes.
    Hit(Key::Backspace);
    EXPECT_TRUE(popUp_->Reason.empty());
    Type("E");
    Click(popUp_->ButtonOk);
    UntilHidden(*popUp_);
    ASSERT_EQ(ProfileList::All().size(), 2u);
    EXPECT_EQ(CurrProfile()->Name, "ANE");
}

TEST_F(NameEntry, CancelIsRefusedWhileThereIsNoProfile) {
    Click(popUp_->ButtonCancel);
    Frames(50);
    EXPECT_TRUE(IsShown(*popUp_));

    ProfileList::Add("BOB");
    Click(popUp_->ButtonCancel);
    UntilHidden(*popUp_);
    EXPECT_EQ(ProfileList::All().size(), 1u);
}
}  // namespace
