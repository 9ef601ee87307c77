// The shots: a picture of every screen and pop-up entered, each tip, story scene, dialog,
// chant and first power-up use, numbered in order so the folder reads as the path taken.
#include "game/AutoPlay.h"

#include <algorithm>

#include "campaign/shop/TAuroraEffect.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "campaign/story/TStory.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/GameClock.h"
#include "core/ScreenGeometry.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/Graphics.h"
#include "platform/VirtualScreen.h"
#include "ui/TUIText.h"

std::string AutoPlay::LevelSuffix() const {
    if (!inLevel_ && phase_ != Phase::Ending && phase_ != Phase::Leaving) return {};
    // Appended piece by piece: GCC 12 warns falsely on a chain of + starting at a literal.
    std::string s;
    s += '-';
    s += std::to_string(row_.stage);
    s += '-';
    s += std::to_string(row_.level);
    if (line_.seeds > 1 || line_.firstSeed != 1) {
        s += "-s";
        s += std::to_string(row_.seed);
    }
    return s;
}

void AutoPlay::Watch(int frame) {
    // What shows: the screen, or the pop-up on top of it.
    std::string showing;
    auto screen = Control::CurrScreen();
    if (screen && screen != Crosser()) showing = screen->Name;
    if (auto top = TopPopUp()) showing = top->Name;
    if (showing != showing_) {
        showing_ = showing;
        shotWanted_ = !showing.empty() && !shotsPath_.empty();
        if (!showing.empty()) NoteScreen(showing);
    }
    if (shotsPath_.empty()) return;
    if (midShotWanted_ && shotFrame_ < 0) {
        midShotWanted_ = false;
        shotFrame_ = frame + 1;
        shotName_ = "MainGame" + LevelSuffix() + "-play";
        return;
    }
    // Every tip once, when its band is fully up.
    if (auto tutorial = TTutorialPopUp::Find();
        tutorial && tutorial->CurrTip && tutorial->CurrTip->FullyShown()) {
        const int id = tutorial->CurrTip->id;
        if (std::find(tipsShot_.begin(), tipsShot_.end(), id) == tipsShot_.end()) {
            tipsShot_.push_back(id);
            extraShots_.push_back({frame + 1, showing_ + LevelSuffix() + "-tip" + std::to_string(id)});
        }
    }
    // Every scene of a story once it has faded in and its line has come up.
    if (auto* story = dynamic_cast<TStory*>(screen.get()); story && !TopPopUp() && shotFrame_ < 0) {
        const std::string key = story->Name + "-" + std::to_string(story->SceneNumber());
        if (story->Fade == 0 && story->StoryText && story->StoryText->GetA() >= 1 && key != storyShot_) {
            storyShot_ = key;
            shotWanted_ = false;
            shotFrame_ = frame + 1;
            shotName_ = story->Name + "-scene-" + std::to_string(story->SceneNumber());
            return;
        }
    }
    WatchChant(frame);
    const bool reading = showing_ == "LevelSummary" && topFrames_ < kSummaryRest - 1;
    if (shotWanted_ && shotFrame_ < 0 && Settled() && !reading) {
        shotWanted_ = false;
        shotFrame_ = frame + 1;
        shotName_ = showing_ + LevelSuffix();
    }
}

void AutoPlay::WatchChant(int frame) {
    // Each purchase's chant once, halfway through, with the notes in the air.
    auto shop = std::dynamic_pointer_cast<TUpgradeScreen>(Control::CurrScreen());
    if (!shop || !shop->AuroraEffect || !shop->AuroraEffect->isPlaying() || TopPopUp()) return;
    const TAuroraEffect& chant = *shop->AuroraEffect;
    if (chant.WaitTime == chantShot_ || chant.WaitTime - GameTimeNow() > Tuning::AuroraChantTime / 2) return;
    chantShot_ = chant.WaitTime;
    extraShots_.push_back(
        {frame + 1, "UpgradeScreen" + LevelSuffix() + "-chant-" + std::to_string(chant.UpgradeId)});
}

void AutoPlay::AfterDraw(int frame) {
    for (size_t i = 0; i < extraShots_.size();) {
        if (extraShots_[i].first != frame) {
            ++i;
            continue;
        }
        SaveShot(extraShots_[i].second);
        extraShots_.erase(extraShots_.begin() + static_cast<long>(i));
    }
    if (frame != shotFrame_) return;
    shotFrame_ = -1;
    SaveShot(shotName_);
}

void AutoPlay::SaveShot(const std::string& name) {
    char order[16];
    std::snprintf(order, sizeof order, "%04d-", static_cast<int>(shots_.size()) + 1);
    const std::string file = order + name + ".png";
    const auto& area = VirtualScreen::Current();
    if (Graphics::SavePNG(shotsPath_ + file, static_cast<int>(area.offsetX), static_cast<int>(area.offsetY),
                          ScreenGeometry::kWideWidth, ScreenGeometry::kHeight))
        shots_.push_back(file);
    else
        std::fprintf(stderr, "autoplay: the shot %s could not be written\n", (shotsPath_ + file).c_str());
}
