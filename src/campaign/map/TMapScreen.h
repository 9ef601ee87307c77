#pragma once
// The world map between stages: the five lands of the campaign with a stamp on every land
// already mended, the current land at full strength and those ahead dimmed, a bobbing
// arrow over the current land, and the sign that spells the chapter and its title on
// arrival. Play starts the current level; Menu goes back to the main menu. Entering the
// map makes it the saved game's resume point.

#include <array>
#include <memory>

#include "core/TPulsar.h"
#include "frame/TScreen.h"
#include "resources/TImg.h"

class Image;
class TBackground;
class TParticlePackage;
class TUIImage;
class TUILightButton;

struct MapPoint {
    float x = 0, y = 0;
};

class TMapScreen : public TScreen {
  public:
    static constexpr const char* kName = "MapScreen";
    static constexpr int kStages = 5;
    static constexpr float kArrowBob = 24;
    // The layout object that names each stage's land (stage 1..5 at index 0..4).
    static constexpr const char* kLandObjects[kStages] = {"Land1", "Land3", "Land4", "Land2", "Land5"};
    // Where the arrow points for each stage.
    static constexpr MapPoint kStageDim[kStages] = {
        {316, 250}, {704, 280}, {907, 550}, {589, 100}, {969, 160}};

    TMapScreen();
    ~TMapScreen() override;

    void SetupUIShortcuts() override;
    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    void PrepareInfoSign();
    void DrawArrow() const;
    void DrawMapInfoTexts() const;
    static bool isMapInfoTextVisible();

    // The stage the map shows: the current profile's, 1 without one; a finished campaign
    // shows every land mended and no arrow.
    int Stage() const { return stage_; }
    // Where the arrow is drawn this frame, when it is drawn.
    bool ArrowShown() const { return stage_ >= 1 && stage_ <= kStages; }
    MapPoint ArrowAt() const;

    std::shared_ptr<TBackground> Back;
    std::shared_ptr<Image> CompletedImage;
    TUIImage* ToMenuPanel = nullptr;
    TUIImage* PlayPanel = nullptr;
    TUILightButton* ButtonPlay = nullptr;
    TUILightButton* ButtonMenu = nullptr;
    std::unique_ptr<TParticlePackage> TextPackage;
    std::array<TUIImage*, kStages> NamesImages{};
    std::array<std::shared_ptr<TUIImage>, kStages> NamesCompleted{};
    TPulsar Pulsar = TPulsar::NewPulsar(0.02f, 0);
    TImgPtr ArrowImage;
    float Fade = 0;
    float dFade = 0;
    int64_t PlaySoundTime = 0;

  private:
    int stage_ = 1;
};
