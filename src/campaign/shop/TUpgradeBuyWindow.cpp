/*
 * The shop's buy window. SetObject fills it from an upgrade and starts it fading in, with Buy
 * disabled. Each OnUpdate refreshes the cash text and its class and moves ShowPer toward dShowPer.
 * On arriving fully shown, OnUpdate plays the description sound and only then sets Buy according
 * to the player's cash. Interface acts on Buy or Cancel only while the window is fully shown,
 * starting the fade-out, and isEnabled drops once that fade reaches 0. LoadLayout must run first
 * to find the controls; any control it does not find is skipped.
 */
#include "campaign/shop/TUpgradeBuyWindow.h"

#include <string>

#include "audio/TAppSound.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/shop/TUpgradeBuyButton.h"
#include "core/FrameStep.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Localization.h"
#include "datafiles/TBlockFile.h"
#include "effects/TBackground.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

void TUpgradeBuyWindow::LoadLayout(const std::string& path) {
    const std::string file = FileSystem::Resolve(path);
    // Without the layout file, no children are loaded and every lookup below gives null.
    if (FileSystem::TypeOf(file) == FileType::File) LoadSubObjects(LoadBlockFile(file));
    BuyPanel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    Title = dynamic_cast<TUIText*>(FindObject("Title"));
    Opis = dynamic_cast<TUIText*>(FindObject("Description"));
    Price = dynamic_cast<TUIText*>(FindObject("Price"));
    Image = dynamic_cast<TUIImage*>(FindObject("Icon"));
    BuyButton = dynamic_cast<TUILightButton*>(FindObject("BuyButton"));
    CancelButton = dynamic_cast<TUILightButton*>(FindObject("CancelButton"));
    BuyUnactive = dynamic_cast<TUIImage*>(FindObject("BuyButtonUnactive"));
    CashText = dynamic_cast<TUIText*>(FindObject("CashText"));
    for (int i = 0; i < 5; ++i)
        SpecialText[static_cast<size_t>(i)] =
            dynamic_cast<TUIText*>(FindObject("SpecialText" + std::to_string(i)));
    Hide();
}

bool TUpgradeBuyWindow::canPay() const {
    const TProfile* profile = CurrProfile();
    return profile && CurrUpgrade && profile->Cash >= CurrUpgrade->price;
}

void TUpgradeBuyWindow::SetObject(TUpgradeObjectPtr upgrade, TUpgradeBuyButton* button) {
    CurrUpgrade = std::move(upgrade);
    TheButton = button;
    if (CurrUpgrade) {
        if (Title) Title->SetText(CurrUpgrade->Name);
        if (Opis) Opis->SetText(CurrUpgrade->Descr);
        if (Price) Price->SetText(Localization::Number(CurrUpgrade->price));
        if (Image) Image->SetImage(CurrUpgrade->Icon());
    }
    dShowPer = 1;
    ShowPer = 0;
    isShowEnd = 0;
    SetA(0);
    // -1 makes the next OnUpdate rewrite the cash text for the new upgrade.
    shownCash_ = -1;
    for (size_t i = 0; i < SpecialText.size(); ++i) {
        if (!SpecialText[i]) continue;
        // An id of 0 never turns on a special text, even where the table holds 0.
        if (CurrUpgrade && CurrUpgrade->id != 0 && CurrUpgrade->id == Tuning::PowerUpUnlocker[i])
            SpecialText[i]->Enable();
        else
            SpecialText[i]->Disable();
    }
    // Buy starts disabled with its inactive picture shown; OnUpdate swaps them only once ShowPer
    // reaches 1.
    if (BuyButton) BuyButton->Disable();
    if (BuyUnactive) BuyUnactive->Enable();
    isEnabled = 1;
}

void TUpgradeBuyWindow::Hide() {
    ShowPer = dShowPer = 0;
    SetA(0);
    isEnabled = 0;
}

void TUpgradeBuyWindow::OnUpdate() {
    const TProfile* profile = CurrProfile();
    const int cash = profile ? profile->Cash : 0;
    if (CashText && cash != shownCash_) {
        CashText->SetText(Localization::Number(cash));
        shownCash_ = cash;
    }
    const bool pays = canPay();
    if (CashText && CurrUpgrade) {
        const TTextClassPtr& wanted = pays ? TextClasses().BuyCashNormal : TextClasses().BuyCashCantAfford;
        // The class is set only when it differs from the last one set, so the text is not
        // re-initialised every frame. A null class leaves the current one in place.
        if (wanted && wanted != cashClass_) {
            CashText->SetClass(wanted, 0);
            CashText->Init();
            cashClass_ = wanted;
        }
    }
    ShowPer = Approach(ShowPer, dShowPer, kShowSpeed, -1);
    // isShowEnd limits the sound to once per opening; SetObject clears it for the next opening.
    if (ShowPer == 1 && dShowPer == 1 && !isShowEnd) {
        isShowEnd = 1;
        PlayDescriptionSound();
    }
    SetA(ShowPer);
    // Once fully faded out, the window drops isEnabled and leaves the buttons as they are.
    if (ShowPer == 0 && dShowPer == 0) {
        isEnabled = 0;
        return;
    }
    // The buttons change only while the window is fully shown, so a fading window never enables
    // Buy.
    if (ShowPer != 1) return;
    if (BuyButton) {
        if (pays)
            BuyButton->Enable();
        else
            BuyButton->Disable();
    }
    if (BuyUnactive) {
        if (pays)
            BuyUnactive->Disable();
        else
            BuyUnactive->Enable();
    }
}

void TUpgradeBuyWindow::Interface() {
    if (!isFullyShown()) return;
    // canPay is checked again at the click, so cash spent since the last OnUpdate cannot buy.
    if (BuyButton && BuyButton->isEnabled && BuyButton->isPressed && canPay()) {
        BuyButton->isPressed = 0;
        dShowPer = 0;
        // The spot's spark starts fading out together with the window before OnBuy receives the
        // upgrade.
        if (TheButton) TheButton->Hide();
        HideSound();
        if (OnBuy) OnBuy(CurrUpgrade);
    } else if (CancelButton && CancelButton->isPressed) {
        CancelButton->isPressed = 0;
        dShowPer = 0;
        HideSound();
    }
}

void TUpgradeBuyWindow::Draw() {
    if (ShowPer <= 0) return;
    TAppObj::Draw();
}

void TUpgradeBuyWindow::PlayDescriptionSound() {
    // Any earlier description sound is stopped before a new one is chosen.
    if (DescriptionSound) DescriptionSound->Stop();
    DescriptionSound.reset();
    const auto& bg = CurrentBackground();
    if (!bg || !CurrUpgrade) return;
    const int n = CurrUpgrade->UpgradeNumber;
    // UpgradeNumber 1 to 5 picks one of the current background's five sounds; any other number
    // plays nothing.
    if (n >= 1 && n <= 5) DescriptionSound = bg->Sounds[static_cast<size_t>(n - 1)];
    if (DescriptionSound) DescriptionSound->Play(1.0f);
}

void TUpgradeBuyWindow::HideSound() {
    if (DescriptionSound) DescriptionSound->Hide(0.05f);
}
