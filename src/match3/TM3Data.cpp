/*
 * Loads, frees and draws the pictures of the board's kinds; each kind touches only its own picture
 * slots and skips empty ones, and chip kinds also look up frames by index and animations by id.
 */
#include "match3/TM3Data.h"

#include "platform/Graphics.h"

namespace {
void Load(const TImgPtr& img) {
    // The returned value is discarded; only the call matters here.
    if (img) img->GetImage();
}
void Free(const TImgPtr& img) {
    if (img) img->Free();
}
}  // namespace

void TM3TileData::LoadGFX() {
    Load(gfx);
}
void TM3TileData::FreeGFX() {
    Free(gfx);
}

void TM3TileData::Draw(float x, float y) const {
    if (gfx) gfx->draw(x, y);
}

void TM3ChipData::LoadGFX() {
    for (const auto& g : gfx) Load(g);
    for (const auto& g : gfxShadow) Load(g);
}

void TM3ChipData::FreeGFX() {
    for (const auto& g : gfx) Free(g);
    for (const auto& g : gfxShadow) Free(g);
}

TImg* TM3ChipData::GetGFX(int n) const {
    // An out-of-range frame, negative included, gives null, so DrawGFX then draws nothing.
    if (n < 0 || n >= static_cast<int>(gfx.size())) return nullptr;
    return gfx[n].get();
}

int TM3ChipData::SoftwareShadow() const {
    // Only the first shadow slot is checked: an empty first slot counts as no shadow whatever the
    // later slots hold.
    return gfxShadow.empty() || !gfxShadow[0] ? 1 : 0;
}

void TM3ChipData::DrawShadow(float, float, int) const {}

void TM3ChipData::DrawGFX(float x, float y, int frame, int) const {
    Graphics::SetColor(255, 255, 255);
    if (TImg* img = GetGFX(frame)) img->draw(x, y);
}

void TM3ChipData::Draw(float x, float y, int frame) const {
    DrawShadow(x, y, frame);
    DrawGFX(x, y, frame);
}

// Linear search; the first animation with a matching id wins, and the result is null when none
// matches.
const TM3AnimData* TM3ChipData::FindAnim(int animId) const {
    for (const auto& a : anims)
        if (a.id == animId) return &a;
    return nullptr;
}

void TM3Obstacle::LoadGFX() {
    Load(gfx);
}
void TM3Obstacle::FreeGFX() {
    Free(gfx);
}

void TM3Obstacle::draw(float x, float y) const {
    if (gfx) gfx->draw(x, y);
}

void TM3CharacterData::LoadGFX() {
    for (const auto& g : gfx) Load(g);
}

void TM3CharacterData::FreeGFX() {
    for (const auto& g : gfx) Free(g);
}
