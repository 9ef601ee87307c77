#pragma once
// The main menu: the player's way into the campaign and quick play, the options, the hall of fame, the
// players and out. Over the evening valley, sparkles play on the title's crest, music
// notes rise from the harp and the crest's shine pulses.

#include <array>
#include <functional>
#include <memory>

#include "core/TAppTimer.h"
#include "frame/TScreen.h"
#include "resources/TImg.h"

class TBackground;
class TParticlePackage;
class TUIObject;
class TUIText;

class TMainMenu : public TScreen {
  public:
    static constexpr const char* kName = "MainMenu";
    // Where the crest's shine pulses (its centre).
    static constexpr float kShineX = 193, kShineY = 71;
    // The sparkle area over the crest and the title, in order round its edge.
    static constexpr std::array<float, 14> PolyX = {23,  133, 264, 358, 413, 391, 282,
                                                    245, 154, 103, 16,  160, -50, -19};
    static constexpr std::array<float, 14> PolyY = {71,  115, 114, 77,  115, 233, 338,
                                                    307, 309, 333, 270, 176, 133, 114};
    // The notes rise from this box over the harp's strings (the harp stands at 420, 420).
    static constexpr int kNotesX = 460, kNotesW = 63, kNotesY = 462, kNotesH = 133;

    TMainMenu();
    ~TMainMenu() override;

    // Loads the transition pictures (so they are ready before the first transition), the
    // animated background, the shine and the play light.
    void OnSetup() override;
    // Each entry: the fairies (the first time), the greeting, the menu music.
    void OnPrepare() override;
    void SetupUIShortcuts() override;
    // Asks for a profile while there is none; sparkles, notes, the play light and the shine.
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    void UpdateShining();
    void UpdateMusicNotes();
    void Play();
    // The greeting with the current player's name.
    void UpdateProfileData();
    static void Exit_YES();
    static void Exit_NO();
    // The developer key D plays the first dialog here (the composition root sets it).
    static std::function<void()>& OnDeveloperDialog();

    TUIText* ProfileText = nullptr;
    TUIObject* ButtonChange = nullptr;
    std::unique_ptr<TBackground> Back;
    std::unique_ptr<TParticlePackage> Package;
    TUIObject* ButtonsPanel = nullptr;
    TUIObject* ButtonPlay = nullptr;
    TUIObject* ButtonQuick = nullptr;  // quick play: its pop-up chooses the mode and the land
    TUIObject* ButtonOptions = nullptr;
    TUIObject* ButtonScores = nullptr;
    TUIObject* ButtonQuit = nullptr;
    TImgPtr EmerlandShine;
    TAppPerTimer EmerlandShineTimer;
    float ShineAlpha = 0.3f;  // the pulse, worked out in the update for the drawing
    int64_t ShineTime = 0;
    int64_t MusicTime = 0;
    int FirstRun = 0;
};

// Even-odd test of a point against the sparkle area.
bool InsideMenuPolygon(float x, float y);
