/*
 * Runs the story screens. On each entry a text line is shown over the menu background with the
 * menu music playing. The story ends when its time runs out or the left mouse button is pressed.
 * End lets OnStoryEnd run at most once per visit. The intro then crosses to the map, and the outro
 * closes the campaign and crosses to the credits or the main menu.
 */
#include "campaign/TStory.h"

#include "audio/SoundEvents.h"
#include "campaign/ProfileList.h"
#include "campaign/TCredits.h"
#include "core/GameClock.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "ui/ClassManager.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

void TStory::OnSetup() {
    NewUIImage(AppDirs::BaseDir() + "gfx/gui/mainmenu/MenuBack.jpg", -171, 0, this);
    NewUIImage(AppDirs::BaseDir() + "gfx/gui/popup/Panel.png", 212, 164, this);
    if (auto title = NewUIText("Larkspire", 322, 184, 380, 56, this, GetTextClass("PanelTitle")))
        title->SetAlign(1);
    text_ = NewUIText("", 262, 342, 500, 160, this, TextClasses().StoryText).get();
    text_->SetAlign(1);
}

// Both values are reset on every entry, so each visit lasts kShowMs from now and End can fire
// again.
void TStory::OnPrepare() {
    ended_ = false;
    endTime_ = GameTimeNow() + kShowMs;
    if (text_) text_->SetText(GetTxt(LineShown()));
    Sfx::MenuMusic();
    Control::FlushFrameTime();
}

void TStory::OnUpdate() {
    if (GameTimeNow() > endTime_) End();
}

void TStory::Interface() {
    if (Mouse.leftPressed) End();
}

// Skipped when the story has already ended this visit or a screen change is pending, so a click in
// the same frame as the timeout cannot cross twice.
void TStory::End() {
    if (ended_ || Control::ScreenChangeAsked()) return;
    ended_ = true;
    OnStoryEnd();
}

void TIntro::OnStoryEnd() {
    if (auto map = Control::GetScreenByName("MapScreen")) CrossToScreen(map);
}

int TOutro::LineShown() const {
    // The last line: how the story ends.
    int last = 1;
    while (!GetTxt(last + 1).empty()) ++last;
    return last;
}

void TOutro::OnStoryEnd() {
    if (TProfile* profile = CurrProfile()) profile->FLOW_Finish();
    // The end of the campaign rolls the credits, which lead back to the main menu.
    auto menu = Control::GetScreenByName("MainMenu");
    // The credits are told where to go and that the game ended before the crossing. The menu is
    // used directly only when there is no credits screen.
    if (auto credits = std::dynamic_pointer_cast<TCredits>(Control::GetScreenByName(TCredits::kName))) {
        credits->ScreenToGo = menu;
        credits->WasTheGameEnd = 1;
        CrossToScreen(credits);
    } else if (menu) {
        CrossToScreen(menu);
    }
}
