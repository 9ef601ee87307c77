#include "game/Game.h"

#include "platform/AudioDevice.h"

#include "audio/GlobalSnd.h"
#include "campaign/dialogs/TCharacter.h"
#include "campaign/dialogs/TDialogScreen.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/level/TInGameMenu.h"
#include "campaign/level/TLosePopUp.h"
#include "campaign/level/TSummary.h"
#include "campaign/map/TMapScreen.h"
#include "campaign/menus/TCredits.h"
#include "campaign/menus/TEnterName.h"
#include "campaign/menus/TMainMenu.h"
#include "campaign/menus/TOptions.h"
#include "campaign/menus/TPickMode.h"
#include "campaign/menus/TProfiles.h"
#include "campaign/menus/TScores.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/HallOfFame.h"
#include "campaign/profiles/PowerUpTuning.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/quick/QuickHallOfFame.h"
#include "campaign/quick/TQuickPlay.h"
#include "campaign/quick/TQuickScores.h"
#include "campaign/quick/TQuickSummary.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "campaign/story/TStory.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/Log.h"
#include "effects/ParticleImages.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundPreview.h"
#include "effects/TParticlePackage.h"
#include "effects/UpgradeBackground.h"
#include "frame/Control.h"
#include "frame/TLoadingScreen.h"
#include "frame/TOlympPopUp.h"
#include "frame/TSplash.h"
#include "platform/AppDirs.h"
#include "play/TCaption.h"
#include "play/TMainGame.h"
#include "play/TScreenFairie.h"
#include "ui/ClassManager.h"
#include "ui/TMouse.h"

namespace {
template <class T>
std::shared_ptr<T> Make(int id, const char* name, bool registerIt) {
    auto s = std::make_shared<T>();
    s->Init(id, name, registerIt);
    return s;
}
}  // namespace

void Game::CreateScreens() {
    // The order is the loading order; later screens replace these classes, not the table.
    auto loading = std::make_shared<TLoadingScreen>();
    loading->Init(-1, "LoadingScreen", false);
    Control::SetLoadingScreen(loading);
    auto splash = std::make_shared<TSplash>();
    splash->Init(-1, TSplash::kName, false);
    Control::SetSplashScreen(splash);
    Make<TMainGame>(1, TMainGame::kName, true);
    Make<TMainMenu>(2, "MainMenu", true);
    Make<TIntro>(3, "Intro", true);
    Make<TOutro>(3, "Outro", true);
    Make<TMapScreen>(4, TMapScreen::kName, true);
    Make<TDialogScreen>(7, TDialogScreen::kName, true);
    Make<TUpgradeScreen>(5, TUpgradeScreen::kName, true);
    Make<TOptions>(101, TOptions::kName, true);
    Make<TProfiles>(102, TProfiles::kName, true);
    Make<TEnterName>(103, TEnterName::kName, true);
    Make<TYesOrNo>(104, TYesOrNo::kName, true);
    Make<TScores>(105, TScores::kName, true);
    Make<TSummary>(106, "LevelSummary", true);
    Make<TPickMode>(107, "PickMode", true);
    Make<TLosePopUp>(109, "Lose", true);
    Make<TInGameMenu>(111, "InGameMenu", true);
    Make<TQuickPlay>(112, TQuickPlay::kName, true);
    Make<TQuickSummary>(113, TQuickSummary::kName, true);
    Make<TQuickScores>(114, TQuickScores::kName, true);
    Make<TCaptionsLoader>(-2, "CaptionsLoader", true);
    Make<TFairiesLoader>(-1, "FairiesLoader", true);
    Make<TCredits>(6, TCredits::kName, true);
    Make<TCharactersLoader>(-1, "CharactersLoader", true);
    Make<TDialogsPopUp>(108, TDialogsPopUp::kName, true);
    Make<TTutorialPopUp>(110, TTutorialPopUp::kName, true);
}

App::Parts Game::Parts() {
    App::Parts parts;
    parts.createScreens = [] {
        CreateScreens();
        // Dust fairies drift over every ordinary screen.
        TScreen::DrawFairies = &TScreenFairie::DrawAll;
        // A level entered is where the player's saved game resumes, in the player's mode.
        TMainGame::OnLevelPrepared() = [](TMainGame& game) {
            TProfile* profile = CurrProfile();
            if (!profile) return;
            game.SetTimedPlay(profile->Mode == 1);
            // A level begun afresh replaces any level left unfinished.
            if (!game.Resuming()) profile->InProgress.reset();
            // A level a developer opened by hand is not the player's place: it keeps its
            // own charges, with every slot open, and shows its own score alone.
            if (profile->CurrStageID != game.Stage() || profile->CurrLevelId != game.LevelNumber()) return;
            game.SetCarriedScore(profile->Score);
            game.Bank().Bind(profile->CurrPowerUp,
                             [profile](int slot) { return profile->isPowerUpAvailable(slot); });
            profile->CurrScreen = TMainGame::kName;
            ProfileList::Save();
        };
        // A level left in the middle waits in the profile for the player to go on with it.
        TMainGame::OnLevelLeft() = [](std::optional<LevelInProgress> progress) {
            if (TProfile* profile = CurrProfile()) profile->InProgress = std::move(progress);
        };
        // A finished campaign enters the hall of fame, for good.
        TProfile::OnCampaignFinished() = [](const TProfile& profile) {
            if (auto scores = std::dynamic_pointer_cast<TScores>(Control::GetPopUpByName(TScores::kName)))
                scores->Check(profile);
        };
        TMainGame::TutorialUpdate() = [] { TutorialUpdate(); };
        TMainGame::TutorialDraw() = [] { TutorialDraw(); };
        TTutorialPopUp::CanAffordUpgrade() = [] {
            auto shop = TUpgradeScreen::Find();
            return shop && shop->isAnyUpgradeAffordible();
        };
        TTutorialPopUp::AffordableSpark() = [](float& x, float& y) {
            auto shop = TUpgradeScreen::Find();
            return shop && shop->AffordableSparkAt(x, y);
        };
        // The stage shows on the game screen as the player's purchases have left it.
        TMainGame::OnBackgroundPrepared() = [] {
            if (const TProfile* profile = CurrProfile())
                UpgradeBackground::ApplyToCurrent(profile->CurrUpgrade);
        };
        // A level's own dialog, when it has one, plays once its board is in.
        TMainGame::OnLevelBegun() = [] {
            if (auto dialogs = TDialogsPopUp::Find()) dialogs->CheckDialogs_Level_Begin();
        };
        TMainMenu::OnDeveloperDialog() = [] {
            if (auto dialogs = TDialogsPopUp::Find()) dialogs->StartDialog(dialogs->FindDialog(1));
        };
        TMainGame::OnCheatNextLevel() = [] {
            if (TProfile* profile = CurrProfile()) profile->FLOW_CHEAT_NextLevel();
        };
    };
    parts.loadResources = [] {
        LoadGameTextClasses();
        DefaultParticles();
        LoadParticleImages();
    };
    parts.openAudio = [] {
        AudioDevice::Open();
        GlobalSnd::Setup();
    };
    parts.closeAudio = [] {
        // A story the run ended on (alone, or closed mid-scene) lets its scenes' sounds go
        // while the audio is still there.
        if (auto story = std::dynamic_pointer_cast<TStory>(Control::CurrScreen())) story->Leave();
        GlobalSnd::Reset();
        AudioDevice::Close();
    };
    parts.loadProfiles = [] {
        // Every data file is read by now, the upgrades declared among them.
        CheckPowerUpTuning();
        ProfileList::Load();
        HallOfFame::Load();
        QuickHallOfFame::Load();
    };
    parts.saveProfiles = [] {
        // Leaving the game in the middle of a level keeps the level.
        auto game = TMainGame::Find();
        TProfile* profile = CurrProfile();
        if (game && profile && Control::CurrScreen() == game) profile->InProgress = game->TakeProgress();
        ProfileList::Save();
    };
    parts.previewBackground = [](const std::string& name) {
        // A plain folder name only: the switch file must not reach outside the backgrounds.
        const bool plain = !name.empty() && name.find_first_not_of(
                                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789_-") == std::string::npos;
        if (!plain) {
            Log::Error("testbackground.txt does not name a background folder");
            return;
        }
        auto preview = std::make_shared<TBackgroundPreview>(AppDirs::BaseDir() + "Gfx/backgrounds/" + name,
                                                            Control::CurrScreen());
        preview->Init(-1, TBackgroundPreview::kName, false);
        preview->Setup();
        Control::SetStartScreen(preview);
    };
    parts.playStoryOnly = [](const std::string& which) {
        const char* name = which == "INTRO" ? "Intro" : which == "OUTRO" ? "Outro" : nullptr;
        auto story = name ? std::dynamic_pointer_cast<TStory>(Control::GetScreenByName(name)) : nullptr;
        if (!story) return false;
        // The story alone: nothing of the campaign follows it, and the game ends with it.
        story->OnStoryEndInstead = [] { App::Exit(0); };
        story->Setup();
        Control::SetCurrScreen(story);
        return true;
    };
    return parts;
}

int Game::Run(const App::Options& options) {
    App::Options run = options;
    for (;;) {
        const int code = App::Run(run, Parts());
        if (!App::RestartAsked()) return code;
        // The player chose another language: the game starts again in it, at its menu.
        run.splash = false;
        run.language.clear();
    }
}
