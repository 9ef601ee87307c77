#pragma once
// One object of an animated background: a picture, an emitter or a small figure. Every
// kind shares the standard keys read here and a fade alpha of its own, through which the
// upgrade shop fades built objects in and replaced ones out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "platform/Graphics.h"
#include "ui/TDim.h"
#include "ui/TRGB.h"
#include "ui/TTFR.h"

class Image;

class TBackgroundObject {
  public:
    virtual ~TBackgroundObject() = default;

    // Reads the standard keys: id, Url (joined to the folder), Dim (x moved from the wide
    // space into the game area), TFR, RGB, BLEND, UpgradePointer, ShowEffect. False, with
    // a report at the key, when Url leads out of the folder: the object is then left out.
    bool LoadStandard(const std::string& folder, const TBlockFilePtr& block);
    // The kind's own keys.
    virtual void LoadData(const TBlockFilePtr& block, const std::string& folder) {
        (void)block, (void)folder;
    }
    // Particle slots the object's pools will hold. The background keeps the total of its
    // objects within bounds and leaves out an object that would pass it.
    virtual int ParticleSlots() const { return 0; }
    // Makes the pools, once the background has taken the object in.
    virtual void MakePools() {}
    // Pictures; runs when the background is loaded.
    virtual void Load() {}
    virtual void Free() {}
    virtual void Update() {}
    virtual void Draw() {}
    // One frame of the fade toward dObjAlpha (held while `hold` is set); true on the frame
    // a fade in arrives.
    bool UpdateObjAlpha(bool hold);
    // The glow while the object fades in, and its counterpart while it fades out.
    virtual void UpdateShowEffect() {}
    virtual void UpdateHideEffect() {}

    void Hide() { dObjAlpha = 0; }
    void HideNow() { dObjAlpha = ObjAlpha = 0; }
    void Show() { dObjAlpha = 1; }
    void ShowNow() { dObjAlpha = ObjAlpha = 1; }
    void FinishShowingAndHiding() { ObjAlpha = dObjAlpha; }
    bool IsFading() const { return ObjAlpha != dObjAlpha; }

    // False when the description left the object nothing to show (no pictures, no
    // points); such an object is reported and left out of the background.
    virtual bool Usable() const { return true; }

    // Adds the areas (drawing units) this object will fill with fully opaque pixels when it
    // is drawn this frame; only what is certain before the frame's updates (a still picture
    // that is not fading). What lies beneath then need not be drawn there.
    virtual void AddCover(std::vector<Graphics::Area>& areas) const { (void)areas; }

    // A picture of the background, or null when it is missing (reported once).
    static std::shared_ptr<Image> LoadPicture(const std::string& path, int flags);
    // `folder` + "/" + a picture path read from the entry's value `index`; "" (reported
    // with the file and line of the entry) when the path leads out of the folder.
    static std::string PicturePath(const std::string& folder, const TBlockFilePtr& entry, int index);
    // Draws with the handle (hx, hy); pictures are shared, so the handle is set each time.
    static void DrawAt(Image& picture, float x, float y, float hx, float hy);
    // Draws with the handle in the middle of the picture.
    static void DrawCentred(Image& picture, float x, float y);

    // The appearing glow: every 50 ms of game time one glow pair at a random point of
    // the rectangle, into the pool the shop lends (nothing while none is lent).
    void GlowOver(float x, float y, float w, float h);

    std::string Id;  // upper-cased
    std::string Url;
    TDim Dim;
    TTFR TFR;
    TRGB RGB = NewRGB(255, 255, 255, 1, 1);
    int Blend = 3;
    float ObjAlpha = 1;
    float dObjAlpha = 1;
    // Where the upgrade shop puts its spark, relative to Dim.
    std::optional<TDim> UpgradePointer;
    int64_t ShowEffectPartTime = 0;
    int ShowTheEffect = 1;
};
