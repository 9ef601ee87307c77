/*
 * Runs the upgrade shop. OnSetup loads the catalogue, the spark images, the font and the particle
 * pools. OnPrepare runs on each entry: it clears timers and effects, rebuilds the stage
 * background, makes one buy button per unbought spot, and decides which spots show. Each frame,
 * OnUpdate sends the pointer and focus to the buttons, opens the buy window on a click, and runs
 * the wait after a purchase, the chant, the fireworks and the announcement band. Buy is reached
 * through the window's OnBuy; it sets WaitTime, BoughtTime and LastObject, which OnUpdate later
 * turns into the build dialog and the finish.
 */
#include "campaign/shop/TUpgradeScreen.h"

#include "campaign/shop/ShopSparkFocus.h"

#include "audio/GlobalSnd.h"
#include "audio/SoundEvents.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/map/TMapInfoText.h"
#include "campaign/menus/PlayShine.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/shop/TAuroraEffect.h"
#include "campaign/shop/TUpgradeAurora.h"
#include "campaign/shop/TUpgradeBuyWindow.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "effects/ParticleRecipes.h"
#include "effects/TBackground.h"
#include "effects/TParticlePackage.h"
#include "effects/UpgradeBackground.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "resources/TMyFont.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"

namespace {
// Per-frame steps: the Play panel's slide in and out, and the announcement band's fade toward
// dFade.
constexpr float kShopPanelSpeed = 0.015f;
constexpr float kShopFadeSpeed = 0.05f;
// Both announcement lines are centred on one x. Each line and the finish sound wait their delay
// after StartTheFinishEffect.
constexpr int kShopSignX = 512, kLine1Y = 340, kLine2Y = 400;
constexpr int kLine1DelayMs = 1000, kLine2DelayMs = 1500, kSoundDelayMs = 1000;
// The built object fades in during the last seconds of the chant.
constexpr int kShopBuildFadeMs = 4000;

// Centres the image's handle so the spark draws around its spot; gives null when Image::Load gives
// none.
std::shared_ptr<Image> LoadSpark(const std::string& name) {
    auto image =
        Image::Load(AppDirs::BaseDir() + "gfx/effects/" + name, ImageFlags::Filtered | ImageFlags::MipMapped);
    if (image) image->MidHandle();
    return image;
}

// No profile gives stage 0, which GetABUpgradeNumber treats as outside 1..5.
int StageOf(const TProfile* profile) {
    return profile ? profile->CurrStageID : 0;
}
}  // namespace

TUpgradeScreen::TUpgradeScreen() = default;
TUpgradeScreen::~TUpgradeScreen() = default;

std::shared_ptr<TUpgradeScreen> TUpgradeScreen::Find() {
    // Null when the screen registered under kName is not a TUpgradeScreen.
    return std::dynamic_pointer_cast<TUpgradeScreen>(Control::GetScreenByName(kName));
}

void TUpgradeScreen::OnInit() {
    // The layout may hold the harpist, so her kind must be known before it is read.
    TUpgradeAurora::Register();
}

void TUpgradeScreen::SetupUIShortcuts() {
    // Each shortcut is null when the layout lacks the object or it has another type; every later
    // use checks for that.
    ButtonPlay = dynamic_cast<TUILightButton*>(FindObject("PlayButton"));
    PlayPanel = dynamic_cast<TUIImage*>(FindObject("PlayPanel"));
    Aurora = dynamic_cast<TUpgradeAurora*>(FindObject("Aurora"));
    // The window goes over everything the layout holds, again after a layout reload.
    if (!BuyWindow) {
        BuyWindow = std::make_shared<TUpgradeBuyWindow>();
        BuyWindow->Name = "BuyWIndow";
        BuyWindow->SetXY(TUpgradeBuyWindow::kX, TUpgradeBuyWindow::kY);
        BuyWindow->OnBuy = [this](const TUpgradeObjectPtr& upgrade) { Buy(upgrade); };
    }
    // The parent differs on the first call and after the screen's tree was rebuilt. The window
    // goes into the tree before LoadLayout, which needs it there. FreeObjects empties it first so
    // its objects are never loaded twice.
    if (BuyWindow->Parent != this) {
        AddObject(BuyWindow);
        BuyWindow->FreeObjects();
        BuyWindow->LoadLayout(LayoutPath("BuyWindow"));
    }
    // The sparks come first in the order Tab follows, Play after them.
    for (int i = 4; i >= 0; --i) {
        auto& spark = SparkFocus[static_cast<size_t>(i)];
        // Each spark focus is made once with its slot index and kept across layout reloads.
        if (!spark) spark = std::make_shared<ShopSparkFocus>(*this, i);
        if (spark->Parent != this) AddObject(spark, false);
    }
}

TAppObj& TUpgradeScreen::FocusRoot() {
    // While the window shows, keys and pad move only among its buttons.
    if (BuyWindow && BuyWindow->isShown()) return *BuyWindow;
    return *this;
}

TAppObj* TUpgradeScreen::OpeningFocus() {
    // In the window, Buy gets focus when the gold is enough, otherwise Cancel. Otherwise the first
    // spark in slot order whose button is buyable gets it: with slots 0 and 1 too dear and slot 2
    // affordable, focus opens on spark 2. Play is the fallback.
    if (BuyWindow && BuyWindow->isShown())
        return BuyWindow->canPay() && BuyWindow->BuyButton ? static_cast<TAppObj*>(BuyWindow->BuyButton)
                                                           : BuyWindow->CancelButton;
    for (const auto& spark : SparkFocus)
        if (spark && spark->Button() && spark->Button()->isBuyAble()) return spark.get();
    return ButtonPlay;
}

TAppObj* TUpgradeScreen::BackControl() {
    // Back maps to Cancel only while the window is up.
    return BuyWindow && BuyWindow->isShown() ? BuyWindow->CancelButton : nullptr;
}

void TUpgradeScreen::OnSetup() {
    // Buttons are dropped so that none keeps an upgrade from the catalogue just replaced.
    UpgradeCatalogue::Load(AppDirs::BaseDir() + "Data/Upgrades.txt", [this](int n) { return GetTxt(n); });
    for (int i = 0; i < 5; ++i) Buttons[static_cast<size_t>(i)].reset();
    TUpgradeSpark::TooDear() = LoadSpark("Spark.png");
    TUpgradeSpark::Affordable() = LoadSpark("Spark1.png");
    TMapInfoText::Font() = GetFont(AppDirs::BaseDir() + "gfx/font.ttf", TMapInfoText::kFontSize);
    // Package 1 becomes the background glow pool in OnPrepare; package 2 takes the rockets'
    // particles.
    FireworkPackage1 = std::make_unique<TParticlePackage>(1500);
    FireworkPackage2 = std::make_unique<TParticlePackage>(3000);
    TAuroraEffect::Setup();
    AuroraEffect = std::make_unique<TAuroraEffect>();
}

bool TUpgradeScreen::isUpgraded() const {
    const TProfile* profile = CurrProfile();
    // False without a profile; true only when every entry of CurrUpgrade is nonzero.
    if (!profile) return false;
    for (int bought : profile->CurrUpgrade)
        if (!bought) return false;
    return true;
}

bool TUpgradeScreen::isAnyUpgradeAffordible() const {
    const TProfile* profile = CurrProfile();
    if (!profile) return false;
    // An upgrade counts when it is catalogued, not bought and Cash >= price, so 300 gold pays for
    // a price of 300. Whether A and B are built is not checked here.
    for (int k = 1; k <= 5; ++k) {
        const auto u = UpgradeCatalogue::ByStage(profile->CurrStageID, k);
        if (u && !profile->CurrUpgrade[static_cast<size_t>(k - 1)] && profile->Cash >= u->price) return true;
    }
    return false;
}

bool TUpgradeScreen::AffordableSparkAt(float& x, float& y) const {
    for (const auto& b : Buttons)
        if (b && b->Enabled && b->dAlpha > 0 && b->Spark && b->isBuyAble()) {
            x = static_cast<float>(b->Spark->GetX());
            y = static_cast<float>(b->Spark->GetY());
            return true;
        }
    return false;
}

int TUpgradeScreen::GetABUpgradeNumber(int flag) {
    const int stage = StageOf(CurrProfile());
    if (stage < 1 || stage > 5) return 0;
    // Stage 3 with flag 1 reads ChapterUpgradeA[2]; any flag other than 1 reads the B table.
    return flag == 1 ? Tuning::ChapterUpgradeA[stage - 1] : Tuning::ChapterUpgradeB[stage - 1];
}

bool TUpgradeScreen::isMapInfoTextVisible() const {
    return TMapInfoText::AnyVisible();
}

// ---------------------------------------------------------------- entering and leaving

void TUpgradeScreen::OnPrepare() {
    // Everything from a previous visit is reset before the stage is rebuilt: the timers, the last
    // purchase, the finish effect, the chant and both particle pools.
    WaitTime = 0;
    BoughtTime = 0;
    LastObject.reset();
    StopTheFinishEffect();
    isWaitingForEndingDialog = 0;
    if (AuroraEffect) AuroraEffect->Prepare();
    if (FireworkPackage1) FireworkPackage1->Clear();
    if (FireworkPackage2) FireworkPackage2->Clear();
    // Built objects glow as they fade in, only here.
    BackgroundGlowPool() = FireworkPackage1.get();
    if (BuyWindow) BuyWindow->Hide();
    // Old buttons point at the old background's spots. PrepareUpgradeButtons must run after
    // PrepareBackground has loaded the new background.
    ResetUpgradeButtons();
    PrepareBackground();
    PrepareUpgradeButtons();
    if (Aurora) Aurora->PlaceForStage(StageOf(CurrProfile()));
    PlayCurrLevelMusic();
    // With `now` set, already unlocked spots appear at full alpha on entry instead of fading in.
    CheckBuyButtonsEnability(1);
    if (PlayPanel) PlayPanel->MoveIn(5, kShopPanelSpeed, 0);
    // Saves the CurrScreen that PrepareBackground just set.
    ProfileList::Save();
    Control::FlushFrameTime();
}

void TUpgradeScreen::OnLeave() {
    // The glow pool is unset because package 1 belongs to this screen. The background's fades are
    // released and finished, so it leaves with no object half-faded.
    if (AuroraEffect) AuroraEffect->Prepare();
    BackgroundGlowPool() = nullptr;
    if (auto& bg = CurrentBackground()) {
        bg->HoldFades = false;
        bg->FinishShowingAndHiding();
    }
}

void TUpgradeScreen::PrepareBackground() {
    TProfile* profile = CurrProfile();
    if (profile) profile->CurrScreen = kName;
    // Stage 1 stands in when there is no profile. Apply makes the landscape match the bought
    // flags.
    LoadStageBackground(profile ? profile->CurrStageID : 1);
    if (auto& bg = CurrentBackground()) {
        bg->HoldFades = false;
        if (profile) UpgradeBackground::Apply(*bg, profile->CurrUpgrade);
    }
}

void TUpgradeScreen::ResetUpgradeButtons() {
    for (auto& b : Buttons) b.reset();
}

void TUpgradeScreen::PrepareUpgradeButtons() {
    const TProfile* profile = CurrProfile();
    if (!profile) return;
    const auto& bg = CurrentBackground();
    // Bought spots get no button. An existing button is reused; a new one gets slot index k-1. Its
    // spot is the background object "UPGRADE-k", null without a background. ByStage is null when
    // the catalogue left that entry out.
    for (int k = 1; k <= 5; ++k) {
        auto& button = Buttons[static_cast<size_t>(k - 1)];
        if (profile->CurrUpgrade[static_cast<size_t>(k - 1)]) continue;
        if (!button) button = std::make_unique<TUpgradeBuyButton>(k - 1);
        TBackgroundObject* spot = bg ? bg->GetObjectWithPointer("UPGRADE-" + std::to_string(k)) : nullptr;
        button->SetObject(UpgradeCatalogue::ByStage(profile->CurrStageID, k), spot);
    }
}

void TUpgradeScreen::CheckBuyButtonsEnability(int now) {
    const TProfile* profile = CurrProfile();
    if (!profile) return;
    const int a = GetABUpgradeNumber(1), b = GetABUpgradeNumber(0);
    // The A/B rule applies only when both numbers are in 1..5; otherwise every spot counts as
    // unlocked.
    const bool ruled = a >= 1 && a <= 5 && b >= 1 && b <= 5;
    const bool abBuilt = !ruled || (profile->CurrUpgrade[static_cast<size_t>(a - 1)] &&
                                    profile->CurrUpgrade[static_cast<size_t>(b - 1)]);
    // A and B are enabled at once without a fade. The others are disabled while A or B is unbuilt.
    // Example: with A=2, B=4 and only 2 bought, slots 1, 3 and 5 stay disabled; buying 4 calls
    // this with 0, so they fade in.
    for (int k = 1; k <= 5; ++k) {
        auto& button = Buttons[static_cast<size_t>(k - 1)];
        if (!button) continue;
        if (ruled && (k == a || k == b)) {
            button->Enabled = 1;
        } else if (!abBuilt) {
            button->Disable();
        } else if (button->Enabled) {
            // Already showing: nothing to fade in.
        } else if (now) {
            button->Enabled = 1;
            button->Alpha = 1;
        } else {
            button->Enable();
        }
    }
}

// ---------------------------------------------------------------- each frame

void TUpgradeScreen::OpenBuyWindow(TUpgradeBuyButton& button) {
    // Nothing opens for a spot without an upgrade.
    if (BuyWindow && button.Obj) BuyWindow->SetObject(button.Obj, &button);
}

void TUpgradeScreen::OnUpdate() {
    const int64_t now = GameTimeNow();
    UpdatePlayShine();
    TUpgradeBuyButton* over = nullptr;
    const bool windowOpen = BuyWindow && BuyWindow->isShown();
    for (auto& b : Buttons)
        if (b && b->isOver(isBusy() || windowOpen)) over = b.get();
    if (over && Mouse.leftPressed) OpenBuyWindow(*over);
    // Keys and pad light the focused spark as the pointer lights the one under it.
    if (NavInput::ShowsFocus())
        for (size_t i = 0; i < Buttons.size(); ++i)
            if (Buttons[i])
                Buttons[i]->Over = SparkFocus[i] && Focus::Current() == SparkFocus[i].get() ? 1 : 0;
    for (auto& b : Buttons) {
        // The window's TheButton is cleared before the reset so it never points at a freed button.
        if (b && b->UpdateFade()) {
            // A bought spot has faded out: its button goes.
            if (BuyWindow && BuyWindow->TheButton == b.get()) BuyWindow->TheButton = nullptr;
            b.reset();
        }
    }
    if (auto& bg = CurrentBackground())
        bg->HoldFades = isBusy() && now < BoughtTime + Tuning::AuroraChantTime - kShopBuildFadeMs;
    // WaitTime is the chant's end plus 1000 ms. When it passes, the Play panel returns and the
    // bought upgrade's dialog starts.
    if (WaitTime && now > WaitTime) {
        WaitTime = 0;
        if (PlayPanel) PlayPanel->MoveIn(5, kShopPanelSpeed, 0);
        if (LastObject) {
            // The id is kept while its dialog plays, and LastObject is cleared so the dialog
            // starts only once.
            isWaitingForEndingDialog = LastObject->id;
            LastObject.reset();
            // The upgrade's dialog plays first, then the finish.
            TDialogsPopUp::PlayBuildDialogOf(isWaitingForEndingDialog, [this] {
                if (isUpgraded()) StartTheFinishEffect();
            });
        }
    }
    UpdateChant();
    CheckTutorial();
    UpdateFireworks();
    UpdateRockets();
    if (PlaySoundTime && now > PlaySoundTime) {
        Sfx::ShopFinished();
        PlaySoundTime = 0;
    }
    TMapInfoText::UpdateAll(nullptr);
    dFade = isMapInfoTextVisible() ? 1.0f : 0.0f;
    const float before = fade;
    fade = Approach(fade, dFade, kShopFadeSpeed, -1);
    // The Play panel slides back only on the frame when the band's fade falls and reaches dFade,
    // that is, when the band has gone.
    if (before > fade && fade == dFade && PlayPanel) PlayPanel->MoveIn(5, kShopPanelSpeed, 0);
}

void TUpgradeScreen::UpdateFireworks() {
    const int64_t now = GameTimeNow();
    // isShowingFireworks holds an end time; 0 means off.
    if (!isShowingFireworks) return;
    if (now > isShowingFireworks) {
        isShowingFireworks = 0;
        return;
    }
    if (now <= FireWorkTime) return;
    RandomStream& r = Random::Cosmetic();
    // Next burst: r.Int(1,5) * 250 + 1500, so a draw of 3 waits 2250 ms. Each burst launches 16
    // rockets from one random point.
    FireWorkTime = now + r.Int(1, 5) * 250 + 1500;
    const int x = r.Int(128, 896), y = r.Int(128, 512);
    for (int i = 1; i <= 16; ++i)
        FireWorks.emplace_back(static_cast<float>(x), static_cast<float>(y), i * 22);
    Sfx::FireworkStarts();
}

void TUpgradeScreen::UpdateRockets() {
    const int64_t now = GameTimeNow();
    // A rocket whose Update returns false is removed; while alive, it feeds particles into package
    // 2.
    std::erase_if(FireWorks, [&](TFireWork& f) { return !f.Update(now, FireworkPackage2.get()); });
}

void TUpgradeScreen::StartTheFinishEffect() {
    // Fireworks restart for kFireworksMs on every call. The lines and the sound are added only
    // when no info text exists, so a repeated call does not duplicate them.
    isShowingFireworks = GameTimeNow() + kFireworksMs;
    if (!TMapInfoText::List().empty()) return;
    TMapInfoText::CreateNew(GetTxt(kCompleteLine1), kShopSignX, kLine1Y, kLine1DelayMs);
    TMapInfoText::CreateNew(GetTxt(kCompleteLine2), kShopSignX, kLine2Y, kLine2DelayMs);
    PlaySoundTime = GameTimeNow() + kSoundDelayMs;
    // The Play panel waits for the announcement; it comes back when the band fades.
    if (PlayPanel) PlayPanel->MoveOut(5, kShopPanelSpeed, 0);
}

void TUpgradeScreen::StopTheFinishEffect() {
    isShowingFireworks = 0;
    FireWorks.clear();
    FireWorkTime = 0;
    if (FireworkPackage2) FireworkPackage2->Clear();
    TMapInfoText::List().clear();
    // The band's fade is set straight to 0 without bringing the Play panel back.
    fade = dFade = 0;
    PlaySoundTime = 0;
}

void TUpgradeScreen::StartChant(int upgradeId) {
    if (AuroraEffect) AuroraEffect->Start(upgradeId);
}

void TUpgradeScreen::UpdateChant() {
    if (!AuroraEffect) return;
    float hx, hy;
    // The chant's source follows the harp when Aurora reports a point. The harpist's chant level
    // follows the effect's alpha every frame.
    if (Aurora && Aurora->HarpPoint(hx, hy)) AuroraEffect->SetSource(hx, hy);
    AuroraEffect->Update();
    if (Aurora) Aurora->SetChant(AuroraEffect->Alpha);
}

void TUpgradeScreen::CheckTutorial() {
    // The shop's tips: a spark to click, gold to spend.
    TutorialUpdate();
}

// ---------------------------------------------------------------- buying and leaving

void TUpgradeScreen::Buy(const TUpgradeObjectPtr& upgrade) {
    TProfile* profile = CurrProfile();
    // Nothing happens unless there is a profile, the upgrade belongs to its current stage, its
    // number is 1..5 and unbought, and the gold is enough.
    if (!profile || !upgrade || upgrade->StageId != profile->CurrStageID) return;
    const int n = upgrade->UpgradeNumber;
    if (n < 1 || n > 5 || profile->CurrUpgrade[static_cast<size_t>(n - 1)] || profile->Cash < upgrade->price)
        return;
    StartChant(upgrade->id);
    LastObject = upgrade;
    // Cash, Upgrades and CurrUpgrade change together, before the save below.
    profile->Cash -= upgrade->price;
    profile->Upgrades.push_back(upgrade->id);
    profile->CurrUpgrade[static_cast<size_t>(n - 1)] = 1;
    if (auto& bg = CurrentBackground()) {
        UpgradeBackground::FadeInUpgrade(*bg, n);
        UpgradeBackground::FadeOutDelete(*bg, n);
    }
    BoughtTime = GameTimeNow();
    // Example: a chant of 8000 ms bought at t=20000 gives WaitTime 29000; until then isBusy holds.
    WaitTime = BoughtTime + Tuning::AuroraChantTime + 1000;
    if (PlayPanel) PlayPanel->MoveOut(5, kShopPanelSpeed, 0);
    Sfx::UpgradeBought();
    ProfileList::Save();
    // Called with 0 so that spots just unlocked by A and B fade in.
    CheckBuyButtonsEnability(0);
}

void TUpgradeScreen::GoPlay() {
    TProfile* profile = CurrProfile();
    if (!profile) return;
    // On the stage's last level, an unbuilt upgrade keeps the player here with the kNeedAllLine
    // question.
    if (profile->isLevelLast() && !isUpgraded()) {
        AskYesNo(GetTxt(kNeedAllLine), nullptr, nullptr);
        return;
    }
    profile->FLOW_PlayFromUpgrades();
}

void TUpgradeScreen::Interface() {
    // Nothing answers while a screen change is pending.
    if (Control::ScreenChangeAsked()) return;
    if (BuyWindow && BuyWindow->isShown()) BuyWindow->Interface();
    if (Switches().cheats) {
        if (Input::KeyHit(Key::C))
            if (TProfile* profile = CurrProfile()) profile->Cash += 10000;
        if (Input::KeyHit(Key::F)) isShowingFireworks = isShowingFireworks ? 0 : GameTimeNow() + kFireworksMs;
    }
    if (ButtonPlay && ButtonPlay->isPressed) {
        // The press is consumed even when Play is ignored: while busy, or while the panel is still
        // moving in.
        ButtonPlay->isPressed = 0;
        if (!WaitTime && !(PlayPanel && PlayPanel->isMovingIn)) {
            ClearButtons();
            GoPlay();
        }
    }
}

// ---------------------------------------------------------------- drawing

void TUpgradeScreen::OnDraw() {
    if (auto& back = CurrentBackground()) back->Draw();
    // Colour and alpha are reset after the background so the particle pools draw untinted.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
    if (FireworkPackage1) FireworkPackage1->draw();
    if (FireworkPackage2) FireworkPackage2->draw();
    DrawButtons();
    TutorialDraw();
    // Under the buy window and the Play panel, which are drawn next as the screen's parts.
    DrawFairiesOnce();
}

void TUpgradeScreen::DrawButtons() const {
    for (const auto& b : Buttons)
        if (b) b->Draw();
}

void TUpgradeScreen::OnDrawEnd() {
    if (ButtonPlay) DrawPlayShine(ButtonPlay->x + 58, ButtonPlay->y + 24, 1.0f);
    if (AuroraEffect) AuroraEffect->Draw();
    DrawUpgradeInfoTexts();
}

void TUpgradeScreen::DrawUpgradeInfoTexts() const {
    // The band is drawn at the current fade, then the lines over it.
    TMapInfoText::DrawBand(fade);
    TMapInfoText::DrawAll();
}
