/*
 * Runs the campaign map. OnSetup loads the sign font, the sparkle package, the arrow and the map's
 * background once. OnPrepare runs on every entry: it clears the signs, takes the stage from the
 * profile, stores the map as the profile's screen, sets the stamps and the dimming of the lands,
 * and queues the chapter sign and its sound. OnUpdate steps the tutorial, the signs, the band's
 * fade and the delayed announcement. Play passes to the profile's flow, and Menu crosses to the
 * main menu.
 */
#include "campaign/map/TMapScreen.h"

#include <cmath>

#include "audio/SoundEvents.h"
#include "campaign/map/TMapInfoText.h"
#include "campaign/menus/PlayShine.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "datafiles/Localization.h"
#include "effects/TBackground.h"
#include "effects/TParticlePackage.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/TMyFont.h"
#include "ui/TUIImage.h"

namespace {
constexpr float kMapFadeSpeed = 0.05f;
constexpr int kMapSignX = 512, kNumberY = 340, kTitleY = 400;
constexpr int kNumberDelayMs = 1000, kTitleDelayMs = 1500, kSoundDelayMs = 1000;
constexpr float kMapPanelSpeed = 0.015f;
}  // namespace

TMapScreen::TMapScreen() = default;
TMapScreen::~TMapScreen() = default;

void TMapScreen::SetupUIShortcuts() {
    // The stamp picture comes from the localised path and is loaded only once per screen.
    if (!CompletedImage) {
        const std::string path = Localization::LocalPath("gfx/MapScreen/Completed.png");
        // A missing picture is reported once by the image loader; the lands show without stamps.
        if (TImgPtr stamp = GetImg(path, 6); stamp && stamp->GetImage()) CompletedImage = stamp->image;
        if (CompletedImage) CompletedImage->MidHandle();
    }
    ToMenuPanel = dynamic_cast<TUIImage*>(FindObject("MenuPanel"));
    PlayPanel = dynamic_cast<TUIImage*>(FindObject("PlayPanel"));
    ButtonPlay = dynamic_cast<TUILightButton*>(FindObject("PlayButton"));
    ButtonMenu = dynamic_cast<TUILightButton*>(FindObject("MenuButton"));
    for (int i = 0; i < kStages; ++i) {
        NamesImages[i] = dynamic_cast<TUIImage*>(FindObject(kLandObjects[i]));
        // Cleared first, so a missing land leaves no stamp behind.
        NamesCompleted[i] = nullptr;
        if (!NamesImages[i]) continue;
        // The stamp sits on the land, over the middle of its name.
        const TUIImage& land = *NamesImages[i];
        // A land at x 200 and 150 wide puts its stamp at 200 + 75 - 12 = 263, and 64 above the
        // land's y; half of an odd width is truncated.
        const float sx = land.GetX() + static_cast<int>(land.w * 0.5f) - 12;
        const float sy = land.GetY() - 64;
        NamesCompleted[i] = NewUIImage(CompletedImage, sx, sy, this);
        // Stamps start hidden; OnPrepare shows those of stages already passed.
        NamesCompleted[i]->Disable();
    }
}

void TMapScreen::OnSetup() {
    // Goes into TMapInfoText's static, so the signs measure and draw with this font.
    TMapInfoText::Font() = GetFont(AppDirs::BaseDir() + "gfx/font.ttf", TMapInfoText::kFontSize);
    TextPackage = std::make_unique<TParticlePackage>(2500);
    ArrowImage = GetImg(AppDirs::BaseDir() + "gfx/gui/mapScreen/Arrow.png", 6);
    if (ArrowImage) MidHandleImg(*ArrowImage);
    // The map keeps a background of its own, apart from the stages' shared one.
    Back = std::make_shared<TBackground>(AppDirs::BaseDir() + "gfx/backgrounds/mapscreen");
    Back->LoadData();
    Back->Load();
}

void TMapScreen::OnPrepare() {
    Fade = 0;
    dFade = 0;
    TMapInfoText::List().clear();
    TProfile* profile = CurrProfile();
    // The stage is at least 1, which keeps the stage_ - 1 indexes at 0 or above; without a profile
    // it is 1.
    stage_ = profile ? std::max(1, profile->CurrStageID) : 1;
    if (profile) {
        profile->CurrScreen = kName;
        // The map is written as the profile's current screen and saved on each entry.
        ProfileList::Save();
    }
    if (TextPackage) TextPackage->Clear();
    if (ToMenuPanel) ToMenuPanel->MoveIn(5, kMapPanelSpeed, 0);
    if (PlayPanel) PlayPanel->MoveIn(5, kMapPanelSpeed, 0);
    for (int s = 1; s <= kStages; ++s) {
        TUIImage* land = NamesImages[s - 1];
        // With stage_ 3, lands 1 and 2 get stamps, lands 1 to 3 show at full strength and land 4
        // on is at half.
        const bool done = s < stage_;
        if (auto& stamp = NamesCompleted[s - 1]) {
            if (done)
                stamp->Enable();
            else
                stamp->Disable();
        }
        // Lands behind the player and the current one at full strength, those ahead dimmed.
        if (land) land->SetA(s <= stage_ ? 1.0f : 0.5f);
    }
    PrepareInfoSign();
    Calculate();
    Sfx::MenuMusic();
    Control::FlushFrameTime();
}

void TMapScreen::PrepareInfoSign() {
    // Without the arrow there is no sign and no sound; PlaySoundTime 0 means nothing is pending.
    if (!ArrowShown()) {
        PlaySoundTime = 0;
        return;
    }
    TMapInfoText::CreateNew(GetTxt(1) + " " + std::to_string(stage_), kMapSignX, kNumberY, kNumberDelayMs);
    TMapInfoText::CreateNew(GetTxt(stage_ + 1), kMapSignX, kTitleY, kTitleDelayMs);
    // The announcement lines up with the number sign, 1000 ms from now.
    PlaySoundTime = GameTimeNow() + kSoundDelayMs;
}

bool TMapScreen::isMapInfoTextVisible() {
    return TMapInfoText::AnyVisible();
}

void TMapScreen::OnUpdate() {
    // A tip waits for the chapter's sign to go: both at once crowd the map.
    if (!isMapInfoTextVisible()) TutorialUpdate();
    UpdatePlayShine();
    Pulsar.Update();
    TMapInfoText::UpdateAll(TextPackage.get());
    // The band aims at 1 while any letter shows; at Delta 1, 0.05 a step fades it in over about 20
    // frames.
    dFade = isMapInfoTextVisible() ? 1.0f : 0.0f;
    Fade = Approach(Fade, dFade, kMapFadeSpeed, -1);
    if (PlaySoundTime && GameTimeNow() > PlaySoundTime) {
        Sfx::StageAnnounced(stage_);
        // Clearing PlaySoundTime makes the announcement play only once per entry.
        PlaySoundTime = 0;
    }
}

void TMapScreen::OnDraw() {
    if (Back) Back->Draw();
}

void TMapScreen::OnDrawEnd() {
    if (ButtonPlay) DrawPlayShine(ButtonPlay->x + 58, ButtonPlay->y + 24, 1.0f);
    DrawArrow();
    DrawMapInfoTexts();
    TutorialDraw();
}

MapPoint TMapScreen::ArrowAt() const {
    if (!ArrowShown()) return {};
    const MapPoint p = kStageDim[stage_ - 1];
    // At Pulsar 0 the arrow sits kArrowBob below the stage's point, at 1 kArrowBob above, and at
    // 0.5 on it.
    return {p.x, p.y + Curves::CosDeg(180 * Pulsar.p) * kArrowBob};
}

void TMapScreen::DrawArrow() const {
    if (!ArrowShown() || !ArrowImage) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    const MapPoint p = ArrowAt();
    ArrowImage->draw(p.x, p.y);
}

void TMapScreen::DrawMapInfoTexts() const {
    // Band first, then sparkles, then letters, so the letters sit on top.
    TMapInfoText::DrawBand(Fade);
    if (TextPackage) TextPackage->draw();
    TMapInfoText::DrawAll();
}

void TMapScreen::Interface() {
    // No button answers once a screen change is asked, so a second press cannot start another.
    if (Control::ScreenChangeAsked()) return;
    if (ButtonPlay && ButtonPlay->isPressed) {
        ClearButtons();
        if (TProfile* profile = CurrProfile()) profile->FLOW_PlayFromMap();
    } else if (ButtonMenu && ButtonMenu->isPressed) {
        ClearButtons();
        if (auto menu = Control::GetScreenByName("MainMenu")) CrossToScreen(menu);
    }
}

TAppObj* TMapScreen::OpeningFocus() {
    return ButtonPlay;
}

TAppObj* TMapScreen::BackControl() {
    return ButtonMenu;
}
