/*
 * Runs the win summary as a small state machine stepped each frame. OnShow resets the motion, adds
 * one star per star earned, clears the particles, fills the four counters and records the result
 * in the profile. OnUpdate steps the stars, the band, the counters' fade and count, and the
 * drop-in or rise-out. OnDrawEnd draws stars and particles moved by the rise-out, with the band in
 * front. SummaryStars::Pool points at this pop-up's package for as long as the pop-up lives, and
 * Interface answers only in state 1.
 */
#include "campaign/level/TSummary.h"

#include <algorithm>
#include <cmath>

#include "campaign/dialogs/TBand.h"
#include "campaign/level/LevelRestart.h"
#include "campaign/profiles/ProfileList.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "effects/TParticlePackage.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "play/TMainGame.h"
#include "play/TSummaryStar.h"
#include "resources/TImg.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// At Per 0 the panel's centre sits at -kSummaryCentreY, above the screen; at Per 1 it has moved
// kSummaryHeight down.
constexpr float kSummaryCentreY = ScreenGeometry::kCentreY;
constexpr float kSummaryHeight = ScreenGeometry::kHeight;
// Per grows by kSpeed times Delta, so at Delta 1 the drop and the rise each take 20 frames.
constexpr float kSpeed = 0.05f;
constexpr float kCharSpeed = 0.025f;
// The band is drawn this far down at CharPer 0 and in place at CharPer 1.
constexpr float kBandRise = 1200;
constexpr float kShowSpeed = 0.025f;

// Null when no object has the name or it is not a TUIText.
TUIText* FindText(const TAppObj& root, const char* name) {
    return dynamic_cast<TUIText*>(root.FindObject(name));
}
}  // namespace

// ---------------------------------------------------------------- a value line

void TGoldCounter::SetValue(const std::string& text) {
    // A counter without a text object shows nothing.
    if (Value) Value->SetText(text);
}

void TGoldCounter::ShowPart(float part) {
    part = std::clamp(part, 0.0f, 1.0f);
    // Fast at first and settling on the value.
    const float eased = 1 - (1 - part) * (1 - part);
    const int v = From + static_cast<int>(std::lround((To - From) * eased));
    SetValue(IsTime ? TMainGame::TimeText(v) : Localization::Number(v));
}

// ---------------------------------------------------------------- the pop-up

TSummary::TSummary() = default;
TSummary::~TSummary() {
    // The shared pool is cleared only if it still points at this package.
    if (SummaryStars::Pool() == Package.get()) SummaryStars::Pool() = nullptr;
}

void TSummary::OnSetup() {
    TBand::Setup();
    Package = std::make_unique<TParticlePackage>(1000);
    // The pool stays set until the destructor clears it.
    SummaryStars::Pool() = Package.get();
    if (!SummaryStars::Picture()) {
        // The star picture is a shared static, loaded only the first time; MidHandle is called
        // only if the load succeeded.
        SummaryStars::Picture() =
            Image::Load(FileSystem::Resolve(AppDirs::BaseDir() + "gfx/effects/Star.png"), 6);
        if (SummaryStars::Picture()) SummaryStars::Picture()->MidHandle();
    }
    // CoinImg stays null when the picture or its image is missing.
    if (TImgPtr coin = GetImg(AppDirs::BaseDir() + "gfx/gui/summary/coin.png"); coin && coin->GetImage())
        CoinImg = coin->image;
}

void TSummary::SetupUIShortcuts() {
    CenterPoint = FindObject("Center");
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonOk = dynamic_cast<TUILightButton*>(FindObject("ButtonOk"));
    TimedMode = FindObject("Package");
    TimedScore.Value = FindText(*this, "ScoreCount");
    TimedTime.Value = FindText(*this, "TimeCount");
    TimedGold.Value = FindText(*this, "GoldCount");
    TimedTotal.Value = FindText(*this, "TotalCount");
    // Only the time counter formats its value as a time.
    TimedTime.IsTime = true;
    TextScore = FindText(*this, "ScoreText");
    TextTime = FindText(*this, "TimeText");
    TextGold = FindText(*this, "GoldText");
    TextTotal = FindText(*this, "TOtalText");
}

void TSummary::OnShow() {
    // PrepareStats goes last because it writes to the profile, after the motion and the stars have
    // been reset.
    PrepareState();
    PrepareStars();
    PrepareEffect();
    PrepareStats();
}

void TSummary::PrepareState() {
    state = 0;
    Per = 0;
    continued_ = false;
    if (CenterPoint) {
        // A scale of 0 hides the panel until the first Update_Begin sets it to 1.
        CenterPoint->SetS(0, 0);
        CenterPoint->SetRot(0);
    }
    Calculate();
    CharPer = 0;
    dCharPer = 0;
}

void TSummary::PrepareStars() {
    SummaryStars::Clear();
    auto game = TMainGame::Find();
    // With no game or no level the count is 0, so no star is added; 2 stars add the first two.
    const int stars = game && game->Level() ? game->GetStars() : 0;
    if (stars >= 1) SummaryStars::Add(448, 262, -15, 500);
    if (stars >= 2) SummaryStars::Add(515, 253, 0, 1000);
    if (stars >= 3) SummaryStars::Add(581, 262, 15, 1500);
}

void TSummary::PrepareEffect() {
    // Clears the particles left from an earlier showing.
    if (Package) Package->Clear();
}

void TSummary::PrepareStats() {
    // The values start kDataDelayMs (500 ms) after the pop-up shows.
    DataTime = GameTimeNow() + kDataDelayMs;
    ShowAlpha = 0;
    dShowAlpha = 0;
    if (TimedMode) {
        TimedMode->Enable();
        TimedMode->SetA(0);
    }
    auto game = TMainGame::Find();
    const TM3Level* level = game ? game->Level() : nullptr;
    TProfile* profile = CurrProfile();
    levelScore_ = level ? level->Score : 0;
    levelCash_ = level ? level->Cash : 0;
    const int cashBefore = profile ? profile->Cash : 0;
    TimedScore.From = 0, TimedScore.To = levelScore_;
    TimedTime.From = 0, TimedTime.To = level ? level->Seconds : 0;
    TimedGold.From = 0, TimedGold.To = levelCash_;
    // The total counts from the profile's gold before the win to after it: 300 held and 50 won
    // counts from 300 to 350.
    TimedTotal.From = cashBefore, TimedTotal.To = cashBefore + levelCash_;
    // Puts the starting values into the texts before they fade in.
    for (TGoldCounter* c : {&TimedScore, &TimedTime, &TimedGold, &TimedTotal}) c->ShowPart(0);
    // Without a profile or a level nothing is recorded, though the counters are still set.
    if (!profile || !level) return;
    // The gold and the score go in before the record, so that the one save the record makes
    // holds all three.
    profile->Cash += levelCash_;
    profile->Score += levelScore_;
    profile->FLOW_AddLevel(levelScore_, game->GetTotalTimeString(), levelCash_, game->GetStars());
}

void TSummary::OnUpdate() {
    SummaryStars::UpdateAll();
    UpdateChar();
    UpdateData();
    // State 1 has no motion; it waits for Ok.
    if (state == 0)
        Update_Begin();
    else if (state == 2)
        Update_End();
}

void TSummary::Update_Begin() {
    // The test comes before the step, so state turns 1 one frame after Per reaches 1. Setting
    // dCharPer then starts the band only once the panel has landed.
    if (Per == 1) {
        state = 1;
        dCharPer = 1;
    }
    // The clamp lands Per exactly on 1, which the equality test above needs.
    Per = std::min(1.0f, Per + kSpeed * Delta);
    if (!CenterPoint) return;
    CenterPoint->SetS(1, 1);
    CenterPoint->SetRot(0);
    // At Per 0.5 the sine of 45° is about 0.707, so the panel has covered about 71% of its drop.
    CenterPoint->SetXY(CenterPoint->GetX(), -kSummaryCentreY + kSummaryHeight * Curves::SinDeg(90 * Per));
}

void TSummary::Update_End() {
    if (Per == 1) {
        // Per stays at 1 while Update_End keeps being called; this flag keeps Hide and the
        // campaign step to a single call.
        if (continued_) return;
        continued_ = true;
        // Gone from the screen: the campaign leads on from here.
        Hide();
        if (TProfile* profile = CurrProfile()) profile->FLOW_ContinueFromSummary();
        return;
    }
    Per = std::min(1.0f, Per + kSpeed * Delta);
    if (!CenterPoint) return;
    CenterPoint->SetS(1, 1);
    CenterPoint->SetRot(0);
    // The drop mirrored: the centre moves up by kSummaryHeight.
    CenterPoint->SetXY(CenterPoint->GetX(), kSummaryCentreY - kSummaryHeight * Curves::SinDeg(90 * Per));
}

void TSummary::UpdateChar() {
    // dCharPer is 0 until the panel lands and then 1.
    CharPer = Approach(CharPer, dCharPer, kCharSpeed, -1);
    // Only the members on show move; the others keep their phases for a later stage.
    for (int i = 0; i < BandOnShow(); ++i)
        if (TBand* m = TBand::Get(i)) m->Step();
}

int TSummary::BandOnShow() {
    const TProfile* profile = CurrProfile();
    // Without a profile, stage 1's count is used.
    return TBand::CountAtStage(profile ? profile->CurrStageID : 1);
}

void TSummary::UpdateData() {
    ShowAlpha = Approach(ShowAlpha, dShowAlpha, kShowSpeed, -1);
    const int64_t now = GameTimeNow();
    // dShowAlpha is never set back to 0 here; PrepareStats resets it on the next showing.
    if (now > DataTime) dShowAlpha = 1;
    if (TimedMode) TimedMode->SetA(ShowAlpha);
    // At 600 ms past DataTime part is 0.5; from 1200 ms on, ShowPart clamps it to 1.
    const float part = now > DataTime ? static_cast<float>(now - DataTime) / kCountMs : 0.0f;
    for (TGoldCounter* c : {&TimedScore, &TimedTime, &TimedGold, &TimedTotal}) c->ShowPart(part);
}

void TSummary::DrawChar() const {
    Graphics::SetScale(1, 1);
    // While rising out, the band fades as 1 - Per.
    Graphics::SetAlpha(state == 2 ? 1 - Per : 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetColor(255, 255, 255);
    // The band rises from below the screen while the panel settles.
    const float rise = kBandRise - kBandRise * Curves::SinDeg(90 * CharPer);
    for (int i = 0; i < BandOnShow(); ++i)
        if (TBand* m = TBand::Get(i)) m->Draw(rise);
    Graphics::SetAlpha(1);
}

void TSummary::OnDrawEnd() {
    // While rising out, the stars and particles move up with the panel; otherwise they stay in
    // place.
    const float dy = state == 2 ? -kSummaryHeight * Per : 0;
    SummaryStars::DrawAll(dy);
    // In front of the panel: behind it the panel hides Aurora's and Amethys' faces.
    DrawChar();
    if (Package) {
        Package->Ay = dy;
        Package->draw();
        // Ay goes back to 0 so the offset applies only to this draw.
        Package->Ay = 0;
    }
}

void TSummary::GoHide() {
    state = 2;
    // Resetting Per makes Update_End start from the landed position.
    Per = 0;
}

void TSummary::Developer() {
    TProfile* profile = CurrProfile();
    if (!profile) return;
    if (Input::KeyHit(Key::N)) {
        // The next level played is the stage's last.
        profile->CurrLevelId = TProfile::LevelsInStage(profile->CurrStageID) - 1;
        GoHide();
    } else if (Input::KeyHit(Key::R)) {
        // The level again, as if it had not been won.
        profile->Cash -= levelCash_;
        profile->Score -= levelScore_;
        ReplayLevel();
    }
}

void TSummary::Interface() {
    // Ok answers only while shown, not during the drop or the rise.
    if (state != 1) return;
    if (ButtonOk && ButtonOk->isPressed) {
        ClearButtons();
        GoHide();
        return;
    }
    // The developer keys work only when the cheats switch is on.
    if (Switches().cheats) Developer();
}

TAppObj* TSummary::OpeningFocus() {
    return ButtonOk;
}

TAppObj* TSummary::BackControl() {
    return ButtonOk;
}
