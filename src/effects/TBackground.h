#pragma once
// An animated background: a folder with "Background.txt" and the pictures it names. The
// objects are drawn in file order. Five stage backgrounds share one slot (the game screen,
// the dialog screen and the shop of a stage show the same living scene); the main menu
// and the map keep backgrounds of their own.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "effects/TBackgroundObject.h"

class TAppSound;
class TParticlePackage;

class TBackground {
  public:
    explicit TBackground(std::string folder) : Path(std::move(folder)) {}
    ~TBackground();
    TBackground(const TBackground&) = delete;
    TBackground& operator=(const TBackground&) = delete;

    // Reads the description: creates and configures the objects, finds the upgrade sounds.
    void LoadData();
    // The same from a description already read; `file` names it in reports. An empty
    // description, or one without its Objects or Data block, is reported.
    void LoadDescription(const TBlockFilePtr& root, const std::string& file);
    // Every object's motion for one frame without drawing (the fuzz target runs it).
    void Update();
    // Loads every object's pictures and pools.
    void Load();
    // Releases the objects and empties the list; this background leaves the shared slot.
    void Free();
    // Everything again from the file (the developer reload).
    void Reload();
    // One frame: fades, updates and draws every object.
    void Draw();

    // The first object with that id (ids are compared upper-cased), or null.
    TBackgroundObject* GetObject(std::string_view id) const;
    // The same among objects that have an upgrade pointer.
    TBackgroundObject* GetObjectWithPointer(std::string_view id) const;
    void FinishShowingAndHiding();

    // The particle slots all objects' pools may hold together (the stages use a few
    // thousand); an object that would pass it is left out and reported.
    static constexpr int kMaxParticleSlots = 10000;

    int id = 0;  // the stage it belongs to; 0 for none
    std::string Path;
    std::vector<std::unique_ptr<TBackgroundObject>> Objects;
    int isLoaded = 0;
    // The description sound of upgrade 1..5 (index = number - 1); null where none exists.
    std::array<std::shared_ptr<TAppSound>, 5> Sounds;
    // While set (the shop's chant), objects hold their fade alpha.
    bool HoldFades = false;
    // Fades in that arrived during the last Draw.
    int FadesFinished = 0;

    // Placements made with the wave placement aid (developer keys only).
    struct WavePoint {
        float x = 0, y = 0;  // in the wide space
        int w = 0;           // wave picture 0..2
        float x1 = 1, y1 = 1;
    };
    std::vector<WavePoint> points;

  private:
    void WavePlacementAid();

    // What still, opaque pictures will cover this frame, and how many of those areas lie
    // above each object (see Draw).
    std::vector<Graphics::Area> cover_;
    std::vector<size_t> coverAbove_;
};

// The shared stage background, or null.
std::shared_ptr<TBackground>& CurrentBackground();
// The drawing alpha in effect when the background being drawn began; every object
// multiplies its own alpha by it, so a screen can fade its whole background.
float BackgroundAlpha();

// The pool the appearing glows of fading-in objects go to: the upgrade shop lends one of
// its firework pools while it is shown, so the glow is only seen there.
TParticlePackage*& BackgroundGlowPool();

// The folder of stage 1..5 ("" for any other stage).
std::string StageBackgroundFolder(int stage);
// Frees the shared background, describes the one in `folder` and puts it in the slot
// (not loaded).
std::shared_ptr<TBackground> MakeCurrentBackground(const std::string& folder);
// True when the shared slot does not hold the background of that stage.
bool StageBackgroundOutdated(int stage);

// Puts the stage's background in the slot, loaded, unless it is already there. The
// caller then applies the profile's upgrades.
void LoadStageBackground(int stage);
