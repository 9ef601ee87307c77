// The options pop-up: volume steps stay within 0..1 and every change reaches Settings.txt
// at once; each on/off pair shows the button of the setting's state.
#include "campaign/menus/TOptions.h"

#include <array>
#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "frame/App.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
class Options : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        popUp_ = Make<TOptions>(101, TOptions::kName);
        popUp_->GoShow();
        UntilShown(*popUp_);
    }
    // The page's tab is clicked: its page shows, the others hide.
    void ShowPage(int page) {
        Click(popUp_->Tabs[static_cast<size_t>(page)]);
        Frame();  // the page's widgets find their places on the screen
        ASSERT_EQ(popUp_->CurrentPage(), page);
        for (int i = 0; i < TOptions::kPages; ++i)
            EXPECT_EQ(popUp_->Pages[static_cast<size_t>(i)]->isEnabled, i == page ? 1 : 0) << "page " << i;
    }
    // What the settings file holds, read back as the game reads it at start-up.
    void Reload() {
        Settings::ResetToDefaults();
        Settings::Load();
    }
    std::shared_ptr<TOptions> popUp_;
};

TEST_F(Options, VolumeStepsStopAtZeroAndOneAndAreSavedAtOnce) {
    struct Case {
        const char* button;
        bool music;
        float start;
        int presses;
        float expected;
    };
    const std::vector<Case> cases = {
        {"SFX_Minus", false, 0.7f, 7, 0.0f},  {"SFX_Minus", false, 0.2f, 5, 0.0f},
        {"SFX_Plus", false, 0.7f, 5, 1.0f},   {"Music_Minus", true, 0.7f, 3, 0.4f},
        {"Music_Plus", true, 0.95f, 2, 1.0f}, {"Music_Plus", true, 0.0f, 1, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.start));
        if (c.music)
            Settings::SetMusicVolume(c.start);
        else
            Settings::SetSoundVolume(c.start);
        for (int i = 0; i < c.presses; ++i) Click(popUp_->FindObject(c.button));
        const float now = c.music ? Settings::MusicVolume : Settings::SoundVolume;
        EXPECT_NEAR(now, c.expected, 1e-5);
        EXPECT_GE(now, 0.0f);
        EXPECT_LE(now, 1.0f);
        Reload();
        EXPECT_NEAR(c.music ? Settings::MusicVolume : Settings::SoundVolume, c.expected, 1e-5)
            << "not in the file";
    }
}

TEST_F(Options, TheVolumeBarShowsTheVolumeAsAPartOfItsPicture) {
    Settings::SetSoundVolume(0.3f);
    Settings::SetMusicVolume(0.0f);
    Frame();
    const TUIImage* sound = popUp_->BarImage[0];
    const TUIImage* music = popUp_->BarImage[1];
    ASSERT_TRUE(sound && music);
    EXPECT_NEAR(sound->RectW, static_cast<float>(sound->w) * 0.3f, 0.01f);
    EXPECT_NEAR(sound->RectSW, sound->RectW, 0.01f);
    EXPECT_EQ(music->RectW, 0.0f);
}

TEST_F(Options, EachSwitchShowsItsStateTogglesWhenClickedAndIsSaved) {
    struct Pair {
        const char* name;
        int* setting;
        std::array<TUIObject*, 2> TOptions::*buttons;
        int page;
    };
    const std::vector<Pair> pairs = {
        {"sound", &Settings::SoundOn, &TOptions::ButtonSFX, TOptions::kSoundPage},
        {"music", &Settings::MusicOn, &TOptions::ButtonMusic, TOptions::kSoundPage},
        {"tips", &Settings::TutorialOn, &TOptions::ButtonTutorial, TOptions::kPlayPage},
        {"calm motion", &Settings::ReducedMotion, &TOptions::ButtonReducedMotion, TOptions::kComfortPage},
        {"large text", &Settings::LargeText, &TOptions::ButtonLargeText, TOptions::kComfortPage},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        ShowPage(p.page);
        auto& buttons = (*popUp_).*(p.buttons);
        ASSERT_TRUE(buttons[0] && buttons[1]);
        const int before = *p.setting;
        Frame();
        EXPECT_EQ(buttons[before]->isEnabled, 1);
        EXPECT_EQ(buttons[1 - before]->isEnabled, 0);
        Click(buttons[before]);
        EXPECT_EQ(*p.setting, 1 - before);
        EXPECT_EQ(buttons[1 - before]->isEnabled, 1);
        EXPECT_EQ(buttons[before]->isEnabled, 0);
        Reload();
        EXPECT_EQ(*p.setting, 1 - before) << "not in the file";
    }
}
}  // namespace

// The language button names the chosen language in itself and goes round the data folder's
// languages; the choice is saved at once, and OK over another screen than the main menu
// leaves the game running (the menu starts it again in the new language).
TEST_F(Options, TheLanguageButtonGoesRoundTheLanguagesAndIsSaved) {
    const auto label = [this] { return dynamic_cast<TUIText*>(popUp_->FindObject("LanguageLabel"))->Text; };
    ShowPage(TOptions::kDisplayPage);
    Settings::SetLanguage("en");
    popUp_->ShowLanguageName();
    EXPECT_EQ(label(), "English");
    Click(popUp_->FindObject("Language"));
    EXPECT_EQ(Settings::Language, "de");
    EXPECT_EQ(label(), "Deutsch");
    Reload();
    EXPECT_EQ(Settings::Language, "de");
    Click(popUp_->FindObject("Language"));
    EXPECT_EQ(Settings::Language, "en");
    Click(popUp_->FindObject("Ok"));
    EXPECT_FALSE(App::RestartAsked());
    EXPECT_FALSE(TOptions::ApplyPendingLanguage()) << "English, which the game speaks, is not pending";
}

namespace {
// The two choice buttons step through their choices, name the one chosen and save it.
TEST_F(Options, TheHintsAndBackgroundButtonsGoRoundTheirChoices) {
    const auto label = [this](const char* name) {
        return dynamic_cast<TUIText*>(popUp_->FindObject(name))->Text;
    };
    ShowPage(TOptions::kPlayPage);
    EXPECT_EQ(Settings::HintDelay, 12);
    EXPECT_EQ(label("HintsLabel"), "After 12 s");
    const std::vector<std::pair<int, std::string>> hints = {
        {5, "After 5 s"}, {0, "Off"}, {20, "After 20 s"}, {12, "After 12 s"}};
    for (const auto& [delay, text] : hints) {
        Click(popUp_->ButtonHints);
        EXPECT_EQ(Settings::HintDelay, delay);
        EXPECT_EQ(label("HintsLabel"), text);
        Reload();
        EXPECT_EQ(Settings::HintDelay, delay) << "not in the file";
    }
    ShowPage(TOptions::kSoundPage);
    EXPECT_EQ(label("BackgroundLabel"), "Quiet");
    Click(popUp_->ButtonBackground);
    EXPECT_EQ(Settings::MuteInBackground, 0);
    EXPECT_EQ(label("BackgroundLabel"), "Plays on");
    Reload();
    EXPECT_EQ(Settings::MuteInBackground, 0);
}
}  // namespace
