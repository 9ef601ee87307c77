// The upgrade shop with the shipped layouts, catalogue and Forest landscape, driven frame by
// frame with clicks on its sparks and its buy window: the two designated upgrades come
// first, too little gold cannot buy, a purchase takes the gold and keeps the shop busy while
// the building appears, the power-up an upgrade unlocks is named, and the stage's last
// level cannot be left before the fifth upgrade.
#include <array>
#include <fstream>
#include <iterator>

#include "campaign/MenuHarness.h"
#include "campaign/map/TMapInfoText.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileFile.h"
#include "campaign/shop/TUpgradeBuyWindow.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "effects/TBackground.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {

class UpgradeShopTest : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        Log::SetQuiet(true);
        Clock::UseManual();
        ResetGameTime();
        GameTime();
        LoadGameTextClasses();
        savedA_ = Tuning::ChapterUpgradeA[0];
        savedB_ = Tuning::ChapterUpgradeB[0];
        for (int i = 0; i < 5; ++i) savedUnlockers_[static_cast<size_t>(i)] = Tuning::PowerUpUnlocker[i];
        SetAB(2, 4);
        const int unlockers[5] = {2, 6, 11, 16, 21};
        for (int i = 0; i < 5; ++i) Tuning::PowerUpUnlocker[i] = unlockers[i];
        question_ = Make<TYesOrNo>(104, TYesOrNo::kName);
        map_ = std::make_shared<TScreen>();
        map_->Init(4, "MapScreen", true);
        shop_ = Make<TUpgradeScreen>(5, TUpgradeScreen::kName);
        std::filesystem::create_directories(user_ / "Profiles");
        ProfileList::Add("ann");
        p_ = CurrProfile();
        p_->CurrStageID = 1;
        p_->CurrLevelId = 1;
    }
    void TearDown() override {
        Tuning::ChapterUpgradeA[0] = savedA_;
        Tuning::ChapterUpgradeB[0] = savedB_;
        for (int i = 0; i < 5; ++i) Tuning::PowerUpUnlocker[i] = savedUnlockers_[static_cast<size_t>(i)];
        if (auto& bg = CurrentBackground()) bg->Free();
        Clock::UseSystem();
        Log::SetQuiet(false);
        MenuHarness::TearDown();
    }
    static void SetAB(int a, int b) {
        Tuning::ChapterUpgradeA[0] = a;
        Tuning::ChapterUpgradeB[0] = b;
    }
    // A frame of the main loop with 17 ms of game time.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock::Advance(17);
            GameTime();
            Frame();
        }
    }
    // Into the shop, until its Play panel has slid in.
    void Enter() {
        Control::SetCurrScreen(shop_);
        Tick(2);
        for (int i = 0; i < 300 && shop_->PlayPanel->isMovingIn; ++i) Tick();
        ASSERT_FALSE(shop_->PlayPanel->isMovingIn);
    }
    TUpgradeBuyButton* Spot(int k) const { return shop_->Buttons[static_cast<size_t>(k - 1)].get(); }
    // The numbers whose sparks show and answer the pointer.
    std::vector<int> Offered() const {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k)
            if (Spot(k) && Spot(k)->Enabled && Spot(k)->dAlpha > 0) out.push_back(k);
        return out;
    }
    void OpenWindow(int k) {
        ASSERT_TRUE(Spot(k) && Spot(k)->Spark);
        ClickAt(static_cast<float>(Spot(k)->Spark->GetX()), static_cast<float>(Spot(k)->Spark->GetY()));
        TUpgradeBuyWindow& w = *shop_->BuyWindow;
        ASSERT_TRUE(w.isShown()) << "spark " << k << " opened nothing";
        for (int i = 0; i < 60 && !w.isFullyShown(); ++i) Tick();
        ASSERT_TRUE(w.isFullyShown());
        Tick();
    }
    void Buy(int k) {
        OpenWindow(k);
        Click(shop_->BuyWindow->BuyButton);
    }
    void UntilIdle() {
        for (int i = 0; i < 1000 && (shop_->isBusy() || shop_->BuyWindow->isShown()); ++i) Tick();
        ASSERT_FALSE(shop_->isBusy());
    }
    void PressPlay() { Click(shop_->ButtonPlay); }

    int savedA_ = 0, savedB_ = 0;
    std::array<int, 5> savedUnlockers_{};
    std::shared_ptr<TYesOrNo> question_;
    std::shared_ptr<TScreen> map_;
    std::shared_ptr<TUpgradeScreen> shop_;
    TProfile* p_ = nullptr;
};

TEST_F(UpgradeShopTest, TheDesignatedTwoComeFirstAndTheRestFadeInOnceBothAreBuilt) {
    p_->Cash = 1000;
    Enter();
    EXPECT_EQ(Offered(), (std::vector<int>{2, 4}));
    Buy(2);
    EXPECT_EQ(p_->CurrUpgrade, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(Offered(), (std::vector<int>{4}));
    UntilIdle();
    Buy(4);
    // The other three appear at once in number, fading in from nothing.
    EXPECT_EQ(Offered(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Spot(1)->Alpha, 0);
    UntilIdle();
    EXPECT_EQ(Spot(1)->Alpha, 1);
    // Coming back to the shop shows them at once.
    Control::SetCurrScreen(map_);
    Tick();
    Enter();
    EXPECT_EQ(Offered(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Spot(3)->Alpha, 1);
}

TEST_F(UpgradeShopTest, WithoutADesignatedPairEverySparkShows) {
    SetAB(0, 0);
    Enter();
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(UpgradeShopTest, TooLittleGoldCannotBuyAndSaysSo) {
    const auto cost = UpgradeCatalogue::ByStage(1, 2)->price;
    p_->Cash = cost - 1;
    Enter();
    OpenWindow(2);
    TUpgradeBuyWindow& w = *shop_->BuyWindow;
    EXPECT_FALSE(w.BuyButton->isEnabled);
    EXPECT_TRUE(w.BuyUnactive->isEnabled);
    EXPECT_EQ(w.CashText->Class[0]->Name, TextClasses().BuyCashCantAfford->Name);
    EXPECT_EQ(w.Price->Text, std::to_string(cost));
    Click(w.BuyUnactive);
    EXPECT_EQ(p_->Cash, cost - 1);
    EXPECT_EQ(p_->CurrUpgrade[1], 0);
    // Gold that arrives while the window is open is enough.
    p_->Cash = cost;
    Tick();
    EXPECT_TRUE(w.BuyButton->isEnabled);
    EXPECT_FALSE(w.BuyUnactive->isEnabled);
    EXPECT_EQ(w.CashText->Class[0]->Name, TextClasses().BuyCashNormal->Name);
    Click(w.BuyButton);
    EXPECT_EQ(p_->Cash, 0);
    EXPECT_EQ(p_->CurrUpgrade[1], 1);
    EXPECT_EQ(p_->Upgrades, (std::vector<int>{UpgradeCatalogue::ByStage(1, 2)->id}));
}

TEST_F(UpgradeShopTest, TheWindowCannotBeConfirmedBeforeItHasShown) {
    p_->Cash = 1000;
    Enter();
    ClickAt(static_cast<float>(Spot(2)->Spark->GetX()), static_cast<float>(Spot(2)->Spark->GetY()));
    TUpgradeBuyWindow& w = *shop_->BuyWindow;
    ASSERT_TRUE(w.isShown());
    ASSERT_FALSE(w.isFullyShown());
    w.BuyButton->isPressed = 1;  // a click that lands while it fades in
    Tick();
    EXPECT_EQ(p_->CurrUpgrade[1], 0);
}

TEST_F(UpgradeShopTest, APurchaseKeepsTheShopBusyWhileTheBuildingAppearsAndIsSaved) {
    p_->Cash = 1000;
    Enter();
    Buy(2);
    EXPECT_TRUE(shop_->isBusy());
    const int level = p_->CurrLevelId;
    PressPlay();
    Tick();
    EXPECT_EQ(p_->CurrLevelId, level) << "Play answered while the shop was building";
    TBackgroundObject* built = CurrentBackground()->GetObject("UPGRADE-2");
    ASSERT_TRUE(built);
    EXPECT_EQ(built->dObjAlpha, 1);
    // Saved at once: the player's file says so.
    std::ifstream file(ProfileList::SavePath(*p_), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TProfile saved;
    ProfileFile::Read(text, saved);
    EXPECT_EQ(saved.CurrUpgrade[1], 1);
    EXPECT_EQ(saved.Cash, 1000 - UpgradeCatalogue::ByStage(1, 2)->price);
}

TEST_F(UpgradeShopTest, TheWindowNamesThePowerUpAnUpgradeUnlocks) {
    p_->Cash = 1000;
    Enter();
    // Upgrade 2 of stage 1 has the id that unlocks power-up 2; upgrade 4 unlocks nothing.
    struct Case {
        int spot;
        int special;  // -1: none
    };
    for (const Case c : {Case{2, 0}, Case{4, -1}}) {
        OpenWindow(c.spot);
        TUpgradeBuyWindow& w = *shop_->BuyWindow;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.SpecialText[static_cast<size_t>(i)]->isEnabled != 0, i == c.special)
                << "spot " << c.spot << " text " << i;
        Click(w.CancelButton);
        for (int i = 0; i < 60 && w.isShown(); ++i) Tick();
        EXPECT_FALSE(w.isShown());
    }
}

TEST_F(UpgradeShopTest, TheLastLevelOfAStageWaitsForTheFifthUpgrade) {
    p_->CurrLevelId = TProfile::LevelsInStage(1);
    p_->CurrUpgrade = {1, 1, 1, 1, 0};
    p_->Cash = 1000;
    Enter();
    PressPlay();
    Tick(2);
    ASSERT_TRUE(IsShown(*question_));
    ASSERT_TRUE(question_->Text);
    EXPECT_EQ(question_->Text->Text, shop_->GetTxt(TUpgradeScreen::kNeedAllLine));
    EXPECT_EQ(Control::CurrScreen(), shop_);
    question_->Hide();
    for (int i = 0; i < 200 && IsShown(*question_); ++i) Tick();
    // The fifth purchase sets off the stage-complete announcement once the building stands.
    Buy(5);
    EXPECT_TRUE(shop_->isUpgraded());
    UntilIdle();
    EXPECT_EQ(TMapInfoText::List().size(), 2u);
    EXPECT_NE(shop_->isShowingFireworks, 0);
    for (int i = 0; i < 2000 && (shop_->isMapInfoTextVisible() || shop_->PlayPanel->isMovingIn); ++i) Tick();
    PressPlay();
    Tick(2);
    EXPECT_FALSE(IsShown(*question_));
    EXPECT_NE(Control::CurrScreen(), shop_) << "Play did not leave the finished stage";
}

TEST_F(UpgradeShopTest, TheFairiesFlyUnderTheBuyWindow) {
    p_->Cash = 1000;
    Enter();
    OpenWindow(2);
    // What was drawn, in order: the fairies and a part of the window.
    auto order = std::make_shared<std::vector<std::string>>();
    struct Probe : TAppObj {
        std::shared_ptr<std::vector<std::string>> order;
        void OnDraw() override { order->push_back("window"); }
    };
    auto probe = std::make_shared<Probe>();
    probe->order = order;
    shop_->BuyWindow->AddObject(probe);
    const auto saved = TScreen::DrawFairies;
    TScreen::DrawFairies = [order] { order->push_back("fairies"); };
    shop_->Draw();
    TScreen::DrawFairies = saved;
    EXPECT_EQ(*order, (std::vector<std::string>{"fairies", "window"}));
}

}  // namespace
