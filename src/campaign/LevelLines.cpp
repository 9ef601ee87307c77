/*
 * Writes the level, score and total time from the game screen into the pop-up's texts, or blanks
 * them when no level is loaded. For example, stage 1, level 3 and score 1200 give "Level 1 - 3"
 * and "Score 1200".
 */
#include "campaign/LevelLines.h"

#include <string>

#include "match3/TM3Level.h"
#include "play/TMainGame.h"
#include "ui/TUIText.h"

void FillLevelLines(TAppObj& popUp) {
    auto game = TMainGame::Find();
    const TM3Level* level = game ? game->Level() : nullptr;
    auto set = [&](const char* name, const std::string& text) {
        // A missing name, or an object that is not a text, is skipped.
        if (auto* t = dynamic_cast<TUIText*>(popUp.FindObject(name))) t->SetText(text);
    };
    if (!level) {
        set("LevelLine", "");
        set("ScoreLine", "");
        set("TimeLine", "");
        return;
    }
    set("LevelLine", "Level " + std::to_string(game->Stage()) + " - " + std::to_string(game->LevelNumber()));
    set("ScoreLine", "Score " + std::to_string(level->Score));
    set("TimeLine", "Time " + game->GetTotalTimeString());
}
