// The campaign flow: which screen follows which. Screens only call these. The resume point
// (CurrScreen) moves together with the stage and level counters, so a game closed at any
// moment resumes where its counters say, neither paying a level twice nor skipping one.
#include "campaign/dialogs/TDialogScreen.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "core/Log.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "play/TMainGame.h"

namespace {
constexpr const char* kMap = "MapScreen";
constexpr const char* kOutro = "Outro";

void GoTo(const std::string& name, std::function<void()> atSwitch = nullptr) {
    if (auto screen = Control::GetScreenByName(name))
        CrossToScreen(screen, std::move(atSwitch));
    else
        Log::Error("The screen " + name + " does not exist; the campaign cannot go on there");
}

// Through the dialog screen, which plays what is due and then goes on to `whereTo`.
void GoThroughDialogs(const std::string& whereTo) {
    auto dialogs = TDialogScreen::Find();
    if (!dialogs) {
        GoTo(whereTo);
        return;
    }
    dialogs->WhereTo = whereTo;
    CrossToScreen(dialogs);
}
// The level the player left in the middle: go on with it or start it again, then `onward`.
// Without one, `onward` at once.
void OfferToGoOn(TProfile& profile, std::function<void()> onward) {
    auto question = Control::GetPopUpByName("YesOrNo");
    if (!profile.HasLevelToGoOn() || !question) {
        onward();
        return;
    }
    std::string text = question->GetTxt(4);
    const std::string level = std::to_string(profile.CurrStageID) + "-" + std::to_string(profile.CurrLevelId);
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, level);
    AskYesNo(
        text,
        [onward] {
            TProfile* p = CurrProfile();
            auto game = TMainGame::Find();
            // A save that no longer fits its level is told and dropped: the level starts again.
            if (p && p->InProgress && game && game->ResumeLevel(*p->InProgress)) {
                onward();
                return;
            }
            if (p) p->InProgress.reset();
            if (p && p->LoadCurrLevel()) onward();
        },
        [onward] {
            TProfile* p = CurrProfile();
            if (!p) return;
            p->InProgress.reset();
            if (p->LoadCurrLevel()) onward();
        });
}
}  // namespace

void StartNewAtSwitch() {
    if (TProfile* profile = CurrProfile()) profile->FLOW_StartNew();
}

void RestartLevelAtSwitch() {
    if (TProfile* profile = CurrProfile()) profile->FLOW_RestartLevel();
}

void TProfile::FLOW_PrepareToStartNew() {
    // The mode pop-up sets Mode and goes on to the intro, starting the game at the switch.
    if (auto pick = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("PickMode")))
        pick->GoShow();
    else
        Log::Error("The mode choice \"PickMode\" does not exist; no new game can start");
}

void TProfile::FLOW_StartNew() {
    CurrLevelId = 1;
    CurrStageID = 1;
    Cash = 0;
    Score = 0;
    DialogsShowed.clear();
    Upgrades.clear();
    Levels.clear();
    WasAtUpgradesScreen = 0;
    ResetCurrUpgrades();
    Tips = DeclaredTips();
    CurrScreen.clear();
    InProgress.reset();
}

void TProfile::FLOW_Finish() {
    if (OnCampaignFinished()) OnCampaignFinished()(*this);
    CurrScreen.clear();
    ProfileList::Save();
}

void TProfile::FLOW_RestartLevel() {
    LoadCurrLevel();
}

void TProfile::FLOW_ContinueGame() {
    if (CurrScreen.empty()) {
        FLOW_PrepareToStartNew();
        return;
    }
    // A finished campaign closed during its outro sees the outro again, which ends it.
    if (CurrStageID > kStages && !CurrScreen.empty()) {
        CurrScreen = kOutro;
        GoTo(kOutro);
        return;
    }
    // Every way onto the game screen loads its level; the game screen itself needs it now.
    if (CurrScreen == TMainGame::kName) {
        if (HasLevelToGoOn()) {
            OfferToGoOn(*this, [] { GoTo(TMainGame::kName); });
            return;
        }
        if (!LoadCurrLevel()) return;
    }
    GoTo(CurrScreen);
}

void TProfile::FLOW_PlayFromMap() {
    if (HasLevelToGoOn()) {
        OfferToGoOn(*this, [] { GoThroughDialogs(TMainGame::kName); });
        return;
    }
    if (!LoadCurrLevel()) return;
    GoThroughDialogs(TMainGame::kName);
}

void TProfile::FLOW_AddLevel(int score, const std::string& timeText, int cash, int stars) {
    TProfileLevel* l = GetProfileLevel(CurrStageID, CurrLevelId, true);
    l->Score = score;
    l->TimeString = timeText;
    l->Cash = cash;
    l->Stars = stars;
    // The summary leads to the shop, so the game resumes there; and a won level is written
    // at once, so no crash can take it away. At once means at the end of this frame, after
    // the summary has also added the level's gold and score.
    CurrScreen = TUpgradeScreen::kName;
    Control::RequestChange([] { ProfileList::Save(); });
}

void TProfile::FLOW_ContinueFromSummary() {
    auto shop = TUpgradeScreen::Find();
    if (isLevelLast() && shop && shop->isUpgraded())
        GoThroughDialogs(kMap);
    else
        GoTo(TUpgradeScreen::kName);
}

void TProfile::FLOW_PlayFromUpgrades() {
    if (isLevelLast()) {
        GoThroughDialogs(kMap);
        return;
    }
    // The next level must load before the campaign moves to it; one that cannot leaves the
    // player in the shop, told why.
    ++CurrLevelId;
    if (!LoadCurrLevel()) {
        --CurrLevelId;
        return;
    }
    CurrScreen = TMainGame::kName;
    GoTo(TMainGame::kName);
}

bool TProfile::FLOW_AddStage() {
    ResetCurrUpgrades();
    ++CurrStageID;
    CurrLevelId = 1;
    if (CurrStageID > kStages) {
        CurrStageID = kStages + 1;
        CurrScreen = kOutro;
        GoTo(kOutro);
        return true;
    }
    CurrScreen = kMap;
    return false;
}

void TProfile::FLOW_CHEAT_NextLevel() {
    ++CurrLevelId;
    // A developer key: past level 20 whatever the stage holds (the shop's Play then ends a
    // shorter stage, since every level past its last counts as its last).
    if (CurrLevelId > 20) {
        ++CurrStageID;
        CurrLevelId = 1;
        if (CurrStageID > kStages) {
            CurrStageID = kStages + 1;
            CurrScreen = kOutro;
            if (auto outro = Control::GetScreenByName(kOutro)) Control::SetCurrScreen(outro);
            return;
        }
    }
    if (auto shop = Control::GetScreenByName(TUpgradeScreen::kName)) Control::SetCurrScreen(shop);
}

bool TProfile::LoadCurrLevel() {
    auto game = TMainGame::Find();
    if (!game) {
        Log::Error("There is no game screen to play level " + std::to_string(CurrStageID) + "-" +
                   std::to_string(CurrLevelId) + " on");
        return false;
    }
    return game->LoadLevel(CurrStageID, CurrLevelId);
}
