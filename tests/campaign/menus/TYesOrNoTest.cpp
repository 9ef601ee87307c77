// The question pop-up: the answer's function runs once, after the pop-up has slid away.
#include "campaign/menus/TYesOrNo.h"

#include <functional>
#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "ui/TUIText.h"

namespace {
// Each answer appends a word to answers_, so a test can count how often, and in what order, the
// functions ran.
class Question : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        popUp_ = Make<TYesOrNo>(104, TYesOrNo::kName);
    }
    // The yes function records "yes" and the no function records "no"; the question text is
    // checked later against the pop-up's text.
    void Ask() {
        AskYesNo(
            "Leave so soon?", [this] { answers_.push_back("yes"); }, [this] { answers_.push_back("no"); });
    }
    std::shared_ptr<TYesOrNo> popUp_;
    std::vector<std::string> answers_;
};

TEST_F(Question, EachWayOfAnsweringRunsItsFunctionOnceAfterThePopUpHasHidden) {
    struct Case {
        const char* how;
        std::function<void()> answer;
        const char* expected;
    };
    // There are three ways to say yes (Y, Return, Ok) and three to say no (N, Escape, Cancel).
    // Each must give exactly one entry.
    const std::vector<Case> cases = {
        {"Y", [this] { Hit(Key::Y); }, "yes"},
        {"Return", [this] { Hit(Key::Return); }, "yes"},
        {"Ok", [this] { Click(popUp_->ButtonOk); }, "yes"},
        {"N", [this] { Hit(Key::N); }, "no"},
        {"Escape", [this] { Hit(Key::Escape); }, "no"},
        {"Cancel", [this] { Click(popUp_->ButtonCancel); }, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        answers_.clear();
        Ask();
        UntilShown(*popUp_);
        EXPECT_EQ(popUp_->Text->Text, "Leave so soon?");
        c.answer();
        // Right after the key or the click, nothing has run yet and the pop-up is still on screen.
        // The answer waits until the slide-out is over.
        EXPECT_TRUE(answers_.empty()) << "answered before sliding away";
        EXPECT_TRUE(IsShown(*popUp_));
        UntilHidden(*popUp_);
        ASSERT_EQ(answers_, std::vector<std::string>{c.expected});
        // Keys after the pop-up has gone answer nothing again.
        Hit(Key::Y);
        Hit(Key::N);
        Frames(5);
        EXPECT_EQ(answers_.size(), 1u);
    }
}

TEST_F(Question, KeysWhileThePopUpSlidesInAreNotAnswers) {
    Ask();
    // One frame after asking, the pop-up is still sliding in. A Y pressed then is ignored, even
    // after three more frames once the pop-up is fully shown.
    Frame();
    Hit(Key::Y);
    UntilShown(*popUp_);
    Frames(3);
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(IsShown(*popUp_));
}

TEST_F(Question, AnAnswerMayAskTheNextQuestion) {
    // Only a yes function is given; the no answer is not used here. The yes function asks a second
    // question while the first one is closing.
    AskYesNo("Delete ANN?", [this] {
        answers_.push_back("first");
        AskYesNo(
            "Really?", [this] { answers_.push_back("second yes"); },
            [this] { answers_.push_back("second no"); });
    });
    UntilShown(*popUp_);
    Hit(Key::Y);
    // The second question opens as the first one goes, between two frames.
    for (int i = 0; i < 100 && answers_.empty(); ++i) Frame();
    ASSERT_EQ(answers_, std::vector<std::string>{"first"});
    UntilShown(*popUp_);
    EXPECT_EQ(popUp_->Text->Text, "Really?");
    Hit(Key::N);
    UntilHidden(*popUp_);
    // The second question's no answer runs once, and only after the first question's yes.
    EXPECT_EQ(answers_, (std::vector<std::string>{"first", "second no"}));
}
}  // namespace
