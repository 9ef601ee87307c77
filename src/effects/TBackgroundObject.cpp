/*
 * Implements the part every background object shares: reading the standard keys of its block,
 * resolving picture paths against the data folder, stepping the per-object fade, and spawning the
 * appearing glow. LoadStandard reads the shared keys; a kind's own keys are read by its LoadData.
 * Picture lists of other kinds also use PicturePath. UpdateObjAlpha moves ObjAlpha toward
 * dObjAlpha by kFadeStep per frame step and calls the kind's show or hide hook while it moves. The
 * drawing helpers set the handle before every draw because pictures come from a shared cache.
 */
#include "effects/TBackgroundObject.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DataProblem.h"
#include "effects/BackgroundMotion.h"
#include "effects/ParticleRecipes.h"
#include "effects/TBackground.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "resources/ImageCache.h"

namespace {
// A full fade takes 200 frames of 60 Hz.
constexpr float kFadeStep = 0.005f;
}  // namespace

std::string TBackgroundObject::PicturePath(const std::string& folder, const TBlockFilePtr& entry, int index) {
    const std::string path = entry ? entry->GetString(index) : std::string();
    // A path that stays inside is joined to the folder: for example, folder "bg" and "sky.png"
    // give "bg/sky.png".
    if (!FileSystem::LeavesFolder(path)) return folder + "/" + path;
    const std::string text = "the picture \"" + path + "\" leads out of the data folder and is refused";
    if (entry && entry->Source) {
        entry->Source->Report(entry->Line, entry->name + ": " + text);
    } else {
        ReportDataProblem({folder + "/Background.txt", entry ? entry->Line : 0, text});
    }
    // Callers test for this empty result to know the path was refused.
    return {};
}

bool TBackgroundObject::LoadStandard(const std::string& folder, const TBlockFilePtr& block) {
    Id = TextEncoding::ToUpper(ReadString(block, "id"));
    // A missing Url stays the folder itself, as before: kinds without a picture ignore it.
    const TBlockFilePtr url = block ? block->isBlock("Url") : nullptr;
    const std::string named = url ? url->GetString(0) : std::string();
    // An absent or empty first value keeps Url as the folder with a trailing slash. Only a named
    // picture goes through the folder check.
    if (named.empty()) {
        Url = folder + "/";
    } else {
        Url = PicturePath(folder, url, 0);
        // A refused picture path makes the whole object fail to load.
        if (Url.empty()) return false;
    }
    const std::string dim = ReadString(block, "Dim");
    Dim = dim.empty() ? TDim{} : NewDimFromString(dim);
    // Backgrounds are written in the wide space; everything else draws in the game area.
    Dim.x -= static_cast<float>(ScreenGeometry::kWideOffset);
    const std::string tfr = ReadString(block, "TFR");
    TFR = tfr.empty() ? NewTFR(1, 1, 0, 0) : NewTFRFromString(tfr);
    const std::string rgb = ReadString(block, "RGB");
    RGB = rgb.empty() ? NewRGB(255, 255, 255, 1, 1) : NewRGBFromString(rgb);
    // The value is upper-cased first, so the match ignores case. Any other value, including none,
    // gives alpha blending.
    Blend = TextEncoding::ToUpper(ReadString(block, "BLEND")) == "LIGHTBLEND" ? Blend::Light : Blend::Alpha;
    // UpgradePointer is set only when the key exists, from its first two integer values. Otherwise
    // the optional stays empty.
    if (HasPath(block, "UpgradePointer")) {
        TDim p;
        p.x = static_cast<float>(ReadInt(block, "UpgradePointer", 0));
        p.y = static_cast<float>(ReadInt(block, "UpgradePointer", 1));
        UpgradePointer = p;
    }
    // ShowEffect defaults to 1 when the key is absent. A value of 0 turns off the show hook during
    // a fade in.
    ShowTheEffect = HasPath(block, "ShowEffect") ? ReadInt(block, "ShowEffect") : 1;
    return true;
}

bool TBackgroundObject::UpdateObjAlpha(bool hold) {
    // While held, ObjAlpha stays where it is and no arrival is reported.
    if (hold) return false;
    bool arrived = false;
    if (ObjAlpha < dObjAlpha) {
        // The step scales with Delta and is clamped to the target, so it lands exactly on
        // dObjAlpha. For example, from 0.997 toward 1 with Delta 1, the step of 0.005 is clamped
        // to 1 and arrived becomes true.
        ObjAlpha = std::min(ObjAlpha + kFadeStep * Delta, dObjAlpha);
        // The exact float compare works because std::min returned dObjAlpha itself.
        arrived = ObjAlpha == dObjAlpha;
        if (ShowTheEffect) UpdateShowEffect();
    } else if (ObjAlpha > dObjAlpha) {
        ObjAlpha = std::max(ObjAlpha - kFadeStep * Delta, dObjAlpha);
        // The hide hook runs on every fading-out frame whatever ShowTheEffect says. Arrival is
        // reported only for fades in.
        UpdateHideEffect();
    }
    return arrived;
}

std::shared_ptr<Image> TBackgroundObject::LoadPicture(const std::string& path, int flags) {
    return ImageCache::Get(path, flags);
}

void TBackgroundObject::DrawAt(Image& picture, float x, float y, float hx, float hy) {
    picture.SetHandle(hx, hy);
    Graphics::DrawImage(picture, x, y);
}

void TBackgroundObject::DrawCentred(Image& picture, float x, float y) {
    // The handle goes at half the width and height: a 64 by 32 picture gets the handle (32, 16).
    DrawAt(picture, x, y, static_cast<float>(picture.Width()) * 0.5f,
           static_cast<float>(picture.Height()) * 0.5f);
}

void TBackgroundObject::GlowOver(float x, float y, float w, float h) {
    TParticlePackage* pool = BackgroundGlowPool();
    // Nothing is spawned while no glow pool is lent.
    if (!pool) return;
    const int64_t now = GameTimeNow();
    // This limits the glow to one per 50 units of game time; ShowEffectPartTime holds the time
    // when the next one may come.
    if (now <= ShowEffectPartTime) return;
    ShowEffectPartTime = now + 50;
    auto& rnd = Random::Cosmetic();
    // The point is the whole-number x plus 0 to w and y plus 0 to h, drawn from the cosmetic
    // random stream.
    GlowShow(BackgroundMotion::Whole(x) + rnd.Int(0, BackgroundMotion::Whole(w)),
             BackgroundMotion::Whole(y) + rnd.Int(0, BackgroundMotion::Whole(h)), pool);
}
