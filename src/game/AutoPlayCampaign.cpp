// The campaign walker: one step a frame on whatever screen or pop-up shows, as a player
// would answer it: menus, the mode choice, stories, dialogs, the map, the shop.
#include "game/AutoPlay.h"

#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/shop/ShopSparkFocus.h"
#include "campaign/shop/TUpgradeBuyWindow.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "campaign/story/TStory.h"
#include "frame/Control.h"
#include "play/TMainGame.h"
#include "ui/TGameUI.h"
#include "ui/TUIImage.h"

void AutoPlay::NoteScreen(const std::string& name) {
    if (!line_.campaign || name == "LoadingScreen") return;
    if (path_.empty() || path_.back() != name) path_.push_back(name);
}

void AutoPlay::EndCampaign(const std::string& why) {
    stoppedAt_ = why;
    // As a player closing the window: everything is saved.
    Control::SaveOnExit();
    Enter(Phase::Done);
    App::Exit(ExitCode());
}

void AutoPlay::Navigate() {
    auto screen = Control::CurrScreen();
    if (!screen || !Settled()) {
        Waited(kWaitFrames * 2, "the next screen");
        return;
    }
    if (screen.get() != clickedOn_) clickedOn_ = nullptr;
    if (!TopPopUp() && (TipComing() || ClickTipAway())) return;
    if (auto top = TopPopUp()) {
        NavigatePopUp(*top);
        return;
    }
    NavigateScreen(*screen);
}

void AutoPlay::ExpectLevel() {
    TMainGame* game = Screen();
    row_ = AutoPlayRow{};
    row_.stage = game->Stage();
    row_.level = game->LevelNumber();
    row_.seed = line_.firstSeed;
    inLevel_ = true;
    sawBegin_ = true;
    Enter(Phase::Entering);
}

void AutoPlay::NavigateScreen(TScreen& screen) {
    const std::string& name = screen.Name;
    if (TMainGame* game = Screen(); game == &screen) {
        // A level that has not been played yet on this visit.
        if (game->Level() && game->Level() != lastLevel_)
            ExpectLevel();
        else
            Waited(kWaitFrames, "the next level or screen");
        return;
    }
    if (auto* shop = dynamic_cast<TUpgradeScreen*>(&screen); shop && Shop(*shop)) return;
    if (auto* story = dynamic_cast<TStory*>(&screen)) {
        // A story is watched to its end, as a first-time player would.
        if (!story->Ended()) Waited(kWaitFrames * 3, "the end of " + name);
        return;
    }
    const bool resting = name == "MainMenu" || name == "MapScreen" || name == "UpgradeScreen";
    if (resting && line_.campaignLevels > 0 && WonLevels() >= line_.campaignLevels) {
        EndCampaign("");
        return;
    }
    if (resting && clickedOn_ == &screen) {
        // Play was pressed and nothing came: the next level cannot be played yet.
        if (++clickedFrames_ > 120) {
            std::string where = "the next level cannot be played from " + name;
            if (const TProfile* profile = CurrProfile(); profile && name == "MapScreen")
                where = "level " + std::to_string(profile->CurrStageID) + "-" +
                        std::to_string(profile->CurrLevelId) + " cannot be played from the map";
            else if (profile && name == "UpgradeScreen")
                where = "level " + std::to_string(profile->CurrStageID) + "-" +
                        std::to_string(profile->CurrLevelId + 1) + " cannot be played from the shop";
            if (name == "MapScreen" || name == "UpgradeScreen")
                EndCampaign(where + " (it does not exist yet)");
            else
                Stop(where);
        }
        return;
    }
    const char* button = name == "MainMenu" ? "ButtonPlay" : resting ? "PlayButton" : nullptr;
    if (button) {
        if (phaseFrames_ < kPopUpRest) return;
        if (Click(screen, button)) {
            clickedOn_ = &screen;
            clickedFrames_ = 0;
            Enter(Phase::Navigating);
        }
        return;
    }
    if (name == "Credits" && path_.size() >= 2 && path_[path_.size() - 2] == "Outro") {
        // The outro led here: the campaign is over, as far as a player can go.
        finished_ = true;
        EndCampaign("");
        return;
    }
    if (name == "Credits") {
        // Any click or key leaves the credits.
        if (hand_.Used())
            hand_.Act(Nav::Activate);
        else
            script_ = {{512, 384, false, false}, {512, 384, true, false}, {512, 384, false, true}};
        Enter(Phase::Navigating);
        return;
    }
    // Stories and dialogs go on by themselves; a skip button is pressed when there is one.
    for (const char* skip : {"SkipButton", "Skip"}) {
        if (dynamic_cast<TUIObject*>(screen.FindObject(skip))) {
            if (phaseFrames_ >= kPopUpRest && Click(screen, skip)) Enter(Phase::Navigating);
            return;
        }
    }
    Waited(kWaitFrames * 3, "the screen after " + name);
}

void AutoPlay::NavigatePopUp(TPopUp& popUp) {
    if (phaseFrames_ < kPopUpRest) return;
    const std::string& name = popUp.Name;
    const char* button = nullptr;
    if (name == "PickMode")
        button = "Relaxed";
    else if (name == "LevelSummary")
        button = "ButtonOk";
    else if (name == "Lose")
        button = "ButtonReplay";
    else if (name == "InGameMenu")
        button = "Resume";
    else if (name == "YesOrNo" || name == "Options")
        button = "Ok";
    else if (name == "Scores" || name == "Profiles" || name == "EnterName")
        button = "OK";
    if (!button) {
        Stop("the campaign does not know what to do on the " + name + " pop-up");
        return;
    }
    if (Click(popUp, button)) Enter(Phase::Navigating);
}

bool AutoPlay::PassDialog() {
    auto top = TopPopUp();
    auto* dialogs = dynamic_cast<TDialogsPopUp*>(top.get());
    if (!dialogs || !dialogs->CurrDialog) return false;
    // Whatever waits under the dialog starts counting again once it has closed.
    phaseFrames_ = 0;
    if (showing_ == TDialogsPopUp::kName) shotWanted_ = false;
    if (dialogs->CurrDialog->id != dialogSeen_) {
        dialogSeen_ = dialogs->CurrDialog->id;
        if (out_ && line_.campaign)
            std::fprintf(out_, "dialog %d %s\n", dialogSeen_, dialogs->CurrDialog->ShowCondition.c_str());
    }
    if (!dialogs->WaitingForClick()) {
        dialogFrames_ = 0;
        return true;
    }
    // One picture of each dialog, once two characters stand and a line is up.
    const int id = dialogs->CurrDialog->id;
    if (!shotsPath_.empty() && dialogs->LeftChar && dialogs->RightChar && id != dialogShot_ &&
        shotFrame_ < 0) {
        dialogShot_ = id;
        shotFrame_ = frame_ + 1;
        std::string name = "Dialogs-";
        name += std::to_string(id);
        if (const TProfile* profile = CurrProfile()) {
            name += "-stage";
            name += std::to_string(profile->CurrStageID);
        }
        shotName_ = name;
    }
    // A player reads the line, then clicks beside the clouds, away from the skip button.
    if (++dialogFrames_ < kDialogReadFrames || shotFrame_ >= 0) return true;
    dialogFrames_ = 0;
    if (hand_.Used()) {
        hand_.Act(Nav::Activate);
        StepHand();
        return true;
    }
    script_ = {{512, 600, false, false}, {512, 600, true, false}, {512, 600, false, true}};
    M3MoveChooser::Give(script_.front());
    script_.erase(script_.begin());
    return true;
}

bool AutoPlay::Shop(TUpgradeScreen& shop) {
    TProfile* profile = CurrProfile();
    // Play has been pressed: the visit is over.
    if (!profile || clickedOn_ == &shop) return false;
    if (!inShop_) {
        inShop_ = true;
        shopGold_ = profile->Cash;
        shopBought_.clear();
    }
    // Building, announcing or sliding the Play panel back: wait.
    if (shop.isBusy() || shop.isMapInfoTextVisible() || (shop.PlayPanel && shop.PlayPanel->isMovingIn)) {
        if (phaseFrames_ > kWaitFrames) Stop("the shop stayed busy");
        return true;
    }
    TUpgradeBuyWindow* window = shop.BuyWindow.get();
    if (window && window->isShown()) {
        if (!window->isFullyShown() || InputBusy()) return true;
        shopClicks_ = 0;
        if (window->canPay() && window->CurrUpgrade) {
            shopBought_.push_back(window->CurrUpgrade->id);
            ClickWidget(window->BuyButton);
        } else {
            ClickWidget(window->CancelButton);
        }
        return true;
    }
    if (InputBusy() || phaseFrames_ < kPopUpRest) return true;
    // The cheapest upgrade the shop offers now (A and B first: it offers nothing else
    // before them) that the gold pays for.
    TUpgradeBuyButton* best = nullptr;
    for (auto& b : shop.Buttons)
        if (b && b->Enabled && b->dAlpha > 0 && b->Spark && b->Obj && b->isBuyAble() &&
            (!best || b->Obj->price < best->Obj->price))
            best = b.get();
    if (best) {
        // A spark that never opens its window would hold the campaign here for ever.
        if (++shopClicks_ > 20) {
            Stop("the shop's spark " + std::to_string(best->index + 1) + " does not open its window");
            return true;
        }
        const float x = static_cast<float>(best->Spark->GetX()), y = static_cast<float>(best->Spark->GetY());
        if (hand_.Used() && shop.SparkFocus[static_cast<size_t>(best->index)])
            hand_.Press(shop, *shop.SparkFocus[static_cast<size_t>(best->index)]);
        else
            script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
        phaseFrames_ = 0;
        return true;
    }
    if (profile->isLevelLast() && !shop.isUpgraded()) {
        EndCampaign("the shop cannot build every upgrade of stage " + std::to_string(profile->CurrStageID) +
                    " with the gold left (" + std::to_string(profile->Cash) + ")");
        return true;
    }
    // Nothing more to buy: the visit is reported and Play goes on.
    if (inShop_) {
        inShop_ = false;
        if (out_) {
            std::string bought;
            for (int id : shopBought_) bought += (bought.empty() ? "" : ",") + std::to_string(id);
            std::fprintf(out_, "shop %d-%d gold %d -> %d bought %s\n", profile->CurrStageID,
                         profile->CurrLevelId, shopGold_, profile->Cash,
                         bought.empty() ? "-" : bought.c_str());
        }
    }
    return false;
}

void AutoPlay::ClickWidget(TUIObject* widget) {
    if (!widget) return;
    if (auto owner = Control::CurrScreen(); hand_.Used() && owner) {
        hand_.Press(*owner, *widget);
        return;
    }
    const float x = widget->x - static_cast<float>(widget->HandleX) + static_cast<float>(widget->w) / 2;
    const float y = widget->y - static_cast<float>(widget->HandleY) + static_cast<float>(widget->h) / 2;
    script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
}
