/*
 * Drives the Control registry with probe screens, pop-ups and a loader that each append their
 * calls to a log vector owned by the fixture. The fixture resets Control and Input, then registers
 * two screens, two pop-ups and one loader through Init. The tests cover lookup by name, the order
 * and progress of the load queue, the calls made when the screen changes, input routing to the top
 * pop-up, and change requests held back between BeginFrame and EndFrame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "frame/Control.h"
#include "platform/Input.h"

namespace {
// Records what the loop did to it.
class Probe : public TScreen {
  public:
    // log_ is a reference to the fixture's vector, which outlives every probe made from it.
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void Setup() override { log_.push_back("setup " + Name); }
    void OnPrepare() override { log_.push_back("prepare " + Name); }
    void OnLeave() override { log_.push_back("leave " + Name); }
    void Interface() override { log_.push_back("input " + Name); }

  private:
    std::vector<std::string>& log_;
};

class ProbePopUp : public TPopUp {
  public:
    explicit ProbePopUp(std::vector<std::string>& log) : log_(log) {}
    void Setup() override { log_.push_back("setup " + Name); }
    void Interface() override { log_.push_back("input " + Name); }

  private:
    std::vector<std::string>& log_;
};

class ProbeLoader : public TLoader {
  public:
    explicit ProbeLoader(std::vector<std::string>& log) : log_(log) {}
    void Setup() override { log_.push_back("setup " + Name); }

  private:
    std::vector<std::string>& log_;
};

class ControlRegistry : public testing::Test {
  protected:
    void SetUp() override {
        // Control and Input are reset before anything is registered, so no registration from an
        // earlier test leaks in.
        Control::Reset();
        Input::Reset();
        menu_ = Make<Probe>(2, "MainMenu", true);
        game_ = Make<Probe>(1, "MainGame", true);
        options_ = Make<ProbePopUp>(101, "Options", true);
        yesNo_ = Make<ProbePopUp>(104, "YesOrNo", true);
        // The loader is given id -2, but the lookup test expects its Id to read 0.
        loader_ = Make<ProbeLoader>(-2, "CaptionsLoader", true);
    }
    void TearDown() override { Control::Reset(); }

    template <class T>
    std::shared_ptr<T> Make(int id, const std::string& name, bool registerIt) {
        auto s = std::make_shared<T>(log_);
        // registerIt is passed through to Init; the lookups below depend on these objects being
        // registered. Keeping shared_ptrs lets the tests compare the registry's pointers directly.
        s->Init(id, name, registerIt);
        return s;
    }

    std::vector<std::string> log_;
    std::shared_ptr<Probe> menu_, game_;
    std::shared_ptr<ProbePopUp> options_, yesNo_;
    std::shared_ptr<ProbeLoader> loader_;
};

TEST_F(ControlRegistry, ScreensAreFoundByNameIgnoringCaseButPopUpsAreNot) {
    EXPECT_EQ(Control::GetScreenByName("mainmenu"), menu_);
    EXPECT_EQ(Control::GetScreenByName("MAINGAME"), game_);
    EXPECT_EQ(Control::GetScreenByName("Options"), nullptr);
    EXPECT_EQ(Control::GetPopUpByName("options"), options_);
    // A loading job keeps its name but not its identifier.
    EXPECT_EQ(loader_->Name, "CaptionsLoader");
    EXPECT_EQ(loader_->Id, 0);
}

TEST_F(ControlRegistry, TheQueueSetsUpScreensThenLoadersThenPopUpsOnePerCall) {
    Control::BuildLoadQueue();
    EXPECT_FLOAT_EQ(Control::LoadProgress(), 0);

    std::vector<float> progress;
    bool done = false;
    int calls = 0;
    // The cap of 20 stops the loop if LoadNext never reports that it is done.
    while (!done && calls < 20) {
        done = Control::LoadNext();
        progress.push_back(Control::LoadProgress());
        ++calls;
    }
    EXPECT_EQ(log_, (std::vector<std::string>{"setup MainMenu", "setup MainGame", "setup CaptionsLoader",
                                              "setup Options", "setup YesOrNo"}));
    // The profiles are read in a call of their own once the queue is empty.
    const std::vector<float> expected{0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
    // With no sound registered, the first call after the queue finishes loading.
    EXPECT_TRUE(done);
    EXPECT_EQ(calls, 7);
}

TEST_F(ControlRegistry, ChangingScreensLeavesTheOldAndPreparesTheNew) {
    Control::SetCurrScreen(menu_);
    log_.clear();
    Control::SetCurrScreen(game_);
    EXPECT_EQ(log_, (std::vector<std::string>{"leave MainMenu", "prepare MainGame"}));
    EXPECT_EQ(Control::CurrScreen(), game_);
}

// Once pop-ups are open only the top one, YesOrNo, gets input; when it is locked, neither Options
// underneath nor the screen gets it.
TEST_F(ControlRegistry, InputGoesToTheTopPopUpUnlessItIsLocked) {
    Control::SetStartScreen(menu_);
    Control::Interface();
    Control::SetCurrPopUp(options_);
    Control::SetCurrPopUp(yesNo_);
    Control::Interface();
    yesNo_->isLocked = true;
    Control::Interface();
    EXPECT_EQ(log_, (std::vector<std::string>{"input MainMenu", "input YesOrNo"}));
}
TEST_F(ControlRegistry, ChangesAskedDuringAFrameWaitForItsEndAndRunInTheOrderAsked) {
    std::vector<std::string> order;
    // Between BeginFrame and EndFrame, both change requests and SetCurrScreen are deferred.
    // EndFrame only records that a change was asked for, so nothing runs until the next request
    // made outside a frame.
    Control::BeginFrame();
    Control::RequestChange([&] {
        order.push_back("first");
        Control::RequestChange([&] { order.push_back("asked by first"); });
    });
    Control::RequestChange([&] { order.push_back("second"); });
    Control::SetCurrScreen(game_);
    Control::EndFrame();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(Control::ScreenChangeAsked());
    // Between frames a change runs at once, after the ones still waiting; those that the
    // waiting ones ask for come after it.
    Control::RequestChange([&] { order.push_back("between frames"); });
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "between frames", "asked by first"}));
    EXPECT_EQ(log_, (std::vector<std::string>{"prepare MainGame"}));
    EXPECT_EQ(Control::CurrScreen(), game_);
    EXPECT_FALSE(Control::ScreenChangeAsked());
}

TEST_F(ControlRegistry, ChangesThatKeepAskingForMoreAreCutOffWithAReport) {
    Log::Clear();
    // Quiet mode keeps the expected error out of the test output, while Log::Has can still find
    // it.
    Log::SetQuiet(true);
    int runs = 0;
    // again captures itself by reference, so every run asks for another run. Control has to cut
    // the chain off, log an error and leave no pending changes.
    std::function<void()> again = [&] {
        ++runs;
        Control::RequestChange(again);
    };
    Control::RequestChange(again);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Screen changes keep asking"));
    EXPECT_EQ(Control::PendingChanges(), 0u);
    EXPECT_GT(runs, 100);
    Log::SetQuiet(false);
    Log::Clear();
}
}  // namespace
