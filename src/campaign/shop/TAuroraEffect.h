#pragma once
// The aurora chant after a purchase in the shop: Aurora plays harder, music notes rise
// from her harp on curved paths dropping small yellow glows, and the game music fades out;
// after the chant's time the notes fade, the music returns and the shop is told the chant
// has ended. Everything moves in Update; Draw only draws.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Image;
class TParticlePackage;

// One rising note on a cubic curve.
struct TAuroraTune {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float x = 0, y = 0, Alpha = 0, Per = 0, Speed = 0;
    int n = 0;
    int64_t DropTime = 0;

    // A new note rising from (sx, sy) to the upper right.
    static TAuroraTune Rising(int sx, int sy);
    // Moves along the curve; false once it has arrived (the note then goes).
    bool Update(int64_t now, TParticlePackage* glows);
    // Fades in over the first fifth of its way and out over the last.
    static float AlphaAt(float per);
};

class TAuroraEffect {
  public:
    TAuroraEffect();
    ~TAuroraEffect();
    // The note pictures (once).
    static void Setup();

    // Back to idle at once: no notes, no chant, nothing called.
    void Prepare();
    // A chant for the upgrade; a second start during a chant restarts its time.
    void Start(int upgradeId);
    // Where the notes rise from (the harp), in screen units.
    void SetSource(float sx, float sy) {
        x = sx;
        y = sy;
    }
    void Update();
    void Draw() const;
    // While the chant is playing (its time not over yet).
    bool isPlaying() const { return WaitTime != 0; }
    // 0 during the last four seconds of a chant, when the built object may fade in.
    int isUpgradeEffectAvailable() const;

    float Alpha = 0, dAlpha = 0;
    float x = 0, y = 0;
    int64_t MusicTime = 0, WaitTime = 0;
    int UpgradeId = 0;
    std::vector<TAuroraTune> Notes;
    // Called once when a chant's time is over, with the upgrade it celebrated.
    std::function<void(int)> OnEnd;

  private:
    void Destroy();
    void UpdateMusicNotes(int64_t now);
    std::unique_ptr<TParticlePackage> glows_;
};
