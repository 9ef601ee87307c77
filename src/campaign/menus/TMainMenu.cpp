/*
 * Runs the main menu screen. Setup loads the background, the particle package and the two shine
 * pictures, and hooks the greeting to profile changes. Each entry refreshes the greeting and
 * starts the menu music. Each update spawns sparkles inside the crest polygon and notes over the
 * harp, turns the play light and works out the crest's pulse. OnDraw draws the background;
 * OnDrawEnd then draws the play light, the particles and the additive shine on top. Interface acts
 * on at most one pressed button per frame, checked in a fixed order, and clears button states so a
 * press is handled once.
 */
#include "campaign/menus/TMainMenu.h"

#include <cmath>

#include "audio/SoundEvents.h"
#include "campaign/menus/PlayShine.h"
#include "campaign/menus/TOptions.h"
#include "campaign/menus/TProfiles.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileList.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "effects/ParticleRecipes.h"
#include "effects/TBackground.h"
#include "effects/TParticlePackage.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "play/TScreenFairie.h"
#include "ui/TGameUI.h"
#include "ui/TUIText.h"

namespace {
// Indices of this screen's text lines: the quit question, the two halves around the player's name,
// and the line shown when there is no profile.
constexpr int kLineQuit = 1;
constexpr int kLineGreetingBefore = 3;
constexpr int kLineGreetingAfter = 4;
constexpr int kLineNoProfile = 5;

// Does nothing when no pop-up has that name or it is not a TOlympPopUp.
void ShowPopUp(const char* name) {
    if (auto p = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName(name))) p->GoShow();
}

bool Pressed(TUIObject* button) {
    return button && button->isPressed;
}
}  // namespace

// Casts a ray from the point toward smaller x and flips the result for each edge that crosses the
// horizontal line at y left of the point. The half-open test (one end below y, the other at or
// above it) counts a shared vertex once and never picks a horizontal edge, so the division cannot
// be by zero. Starting j at the last vertex closes the polygon.
bool InsideMenuPolygon(float x, float y) {
    const auto& px = TMainMenu::PolyX;
    const auto& py = TMainMenu::PolyY;
    bool inside = false;
    for (size_t i = 0, j = px.size() - 1; i < px.size(); j = i++) {
        if ((py[i] < y && y <= py[j]) || (py[j] < y && y <= py[i])) {
            const float ex = px[i] + (y - py[i]) * (px[j] - px[i]) / (py[j] - py[i]);
            if (ex < x) inside = !inside;
        }
    }
    return inside;
}

// The shine's pulse timer has a period of 5000.
TMainMenu::TMainMenu() : EmerlandShineTimer(TAppPerTimer::NewPerTimer(5000)) {}
TMainMenu::~TMainMenu() = default;

void TMainMenu::OnSetup() {
    Crosser()->Setup();
    Back = std::make_unique<TBackground>(AppDirs::BaseDir() + "gfx/backgrounds/mainmenu");
    Back->LoadData();
    Back->Load();
    Package = NewPackage(250);
    EmerlandShine = GetImg(AppDirs::BaseDir() + "gfx/gui/mainmenu/Shine.png");
    if (EmerlandShine) MidHandleImg(*EmerlandShine);
    LoadPlayShine();
    // The greeting follows whoever becomes the current player.
    std::weak_ptr<TAppObj> self = weak_from_this();
    ProfileList::OnCurrentChanged() = [self] {
        if (auto menu = std::dynamic_pointer_cast<TMainMenu>(self.lock())) menu->UpdateProfileData();
    };
}

void TMainMenu::SetupUIShortcuts() {
    ProfileText = dynamic_cast<TUIText*>(FindObject("ProfileText"));
    ButtonChange = dynamic_cast<TUIObject*>(FindObject("ButtonChange"));
    ButtonsPanel = dynamic_cast<TUIObject*>(FindObject("ButtonsPanel"));
    ButtonPlay = dynamic_cast<TUIObject*>(FindObject("ButtonPlay"));
    ButtonOptions = dynamic_cast<TUIObject*>(FindObject("ButtonOptions"));
    ButtonScores = dynamic_cast<TUIObject*>(FindObject("ButtonScores"));
    ButtonQuick = dynamic_cast<TUIObject*>(FindObject("ButtonQuick"));
    ButtonQuit = dynamic_cast<TUIObject*>(FindObject("ButtonQuit"));
}

void TMainMenu::OnPrepare() {
    // A language chosen during a level is spoken from here on.
    if (TOptions::ApplyPendingLanguage()) return;
    // The four fairies are added only on the first entry, each with Per 0.5.
    if (FirstRun == 0) {
        for (int i = 0; i < 4; ++i) TScreenFairie::AddNew();
        for (auto& fairy : TScreenFairie::Fairies()) fairy->Per = 0.5f;
        FirstRun = 1;
    }
    UpdateProfileData();
    Sfx::MenuMusic();
    // Starting a track may read its file; that time is not the next frame's step.
    Control::FlushFrameTime();
}

void TMainMenu::UpdateProfileData() {
    if (!ProfileText) return;
    if (const TProfile* p = CurrProfile())
        ProfileText->SetText(GetTxt(kLineGreetingBefore) + " " + p->Name + GetTxt(kLineGreetingAfter));
    else
        ProfileText->SetText(GetTxt(kLineNoProfile));
}

void TMainMenu::OnUpdate() {
    // Every update without a current profile asks for a new one, until one exists.
    if (!CurrProfile()) RequestNewProfile();
    UpdateShining();
    UpdateMusicNotes();
    UpdatePlayShine();
    const float per = EmerlandShineTimer.Count(true);
    // For a count running from 0 to 1, the alpha rises from 0.3 to 0.6 at the middle and falls
    // back to 0.3.
    ShineAlpha = 0.3f + 0.3f * std::sin(3.14159265f * per);
}

void TMainMenu::UpdateShining() {
    // One sparkle is tried every 100 units of game time at a random point, with x offset by -43
    // and y by 70. A point outside the crest polygon is dropped, so some ticks give no sparkle.
    if (GameTime() <= ShineTime) return;
    ShineTime = GameTime() + 100;
    RandomStream& r = Random::Cosmetic();
    const int x = r.Int(0, 504) - 43;
    const int y = r.Int(0, 278) + 70;
    if (InsideMenuPolygon(static_cast<float>(x), static_cast<float>(y))) MenuShine(x, y, Package.get());
}

void TMainMenu::UpdateMusicNotes() {
    if (GameTime() <= MusicTime) return;
    RandomStream& r = Random::Cosmetic();
    // The next note comes after 500 plus a random 0 to 500 units of game time.
    MusicTime = GameTime() + 500 + r.Int(0, 500);
    MenuNote(kNotesX + r.Int(0, kNotesW), kNotesY + r.Int(0, kNotesH), Package.get());
}

void TMainMenu::OnDraw() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    if (Back) Back->Draw();
}

void TMainMenu::OnDrawEnd() {
    if (ButtonPlay) {
        auto* play = dynamic_cast<TGameUI*>(ButtonPlay);
        // The light is centred on the button when it is a TGameUI; otherwise fixed offsets of 58
        // and 24 are used.
        DrawPlayShine(ButtonPlay->x + (play ? static_cast<float>(play->w) * 0.5f : 58),
                      ButtonPlay->y + (play ? static_cast<float>(play->h) * 0.5f : 24), 1);
    }
    if (Package) Package->draw();
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Light);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(ShineAlpha);
    if (EmerlandShine) DrawImg(*EmerlandShine, kShineX, kShineY);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
}

void TMainMenu::Play() {
    // Clearing first stops the press from being handled again even when there is no profile.
    ClearButtons();
    TProfile* profile = CurrProfile();
    if (!profile) return;
    // A profile that can continue resumes its game; any other starts a new one.
    if (profile->isAbleToContinue())
        profile->FLOW_ContinueGame();
    else
        profile->FLOW_PrepareToStartNew();
}

void TMainMenu::Exit_YES() {
    // The settings and progress are saved before the app quits.
    Control::SaveOnExit();
    Control::Quit();
}

// Answering no leaves the menu as it is.
void TMainMenu::Exit_NO() {}

void TMainMenu::Interface() {
    // Only the first pressed button in this order is handled each frame.
    if (Pressed(ButtonPlay)) {
        Play();
    } else if (Pressed(ButtonQuick)) {
        ClearButtons();
        // Buttons are cleared even without a profile, so the press is dropped when there is no one
        // to play.
        if (CurrProfile()) ShowPopUp("QuickPlay");
    } else if (Pressed(ButtonOptions)) {
        ShowPopUp("Options");
        ClearButtons();
    } else if (Pressed(ButtonScores)) {
        ShowPopUp("Scores");
        ClearButtons();
    } else if (Pressed(ButtonQuit)) {
        AskYesNo(GetTxt(kLineQuit), &TMainMenu::Exit_YES, &TMainMenu::Exit_NO);
        ClearButtons();
    } else if (Pressed(ButtonChange)) {
        ShowPopUp(TProfiles::kName);
        ClearButtons();
    } else if (Switches().cheats && Input::KeyHit(Key::D) && OnDeveloperDialog()) {
        OnDeveloperDialog()();
    }
}

// One hook for the whole program, kept in a function-local static.
std::function<void()>& TMainMenu::OnDeveloperDialog() {
    static std::function<void()> hook;
    return hook;
}

TAppObj* TMainMenu::OpeningFocus() {
    return ButtonPlay;
}

TAppObj* TMainMenu::BackControl() {
    return ButtonQuit;
}
