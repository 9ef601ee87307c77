/*
 * Keeps the charge of each power-up slot and draws and runs each slot's button on the game screen.
 * PowerUpBank stores charges either in its own array or in an array bound from outside together
 * with a check of which slots are open; clamping every charge to the slot's need is what makes a
 * slot "full". TPowerUpObj reads its host's bank on each update: it eases its shown fill and its
 * lit animation toward the real values, and it turns a hover click or a focus press into the
 * host's UsePowerUp. All slots share one set of chip icons, lock and light pictures, which are
 * loaded on the first Create. Prepare must follow SetMyChip, and UpdateUI runs each frame before
 * OnDraw.
 */
#include "play/TPowerUpObj.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "datafiles/GlobalVars.h"
#include "match3/TM3Data.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

// ---------------------------------------------------------------- the bank

int PowerUpBank::Need(int slot) {
    // The need is never below 1, so the fill fractions that divide by it never divide by zero; a
    // slot out of range needs 1.
    if (slot < 0 || slot >= kSlots) return 1;
    return std::max(1, Tuning::PowerUpCollectNeed[slot]);
}

int PowerUpBank::Charge(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0;
    // A bound array takes precedence over the bank's own.
    const auto& c = charges_ ? *charges_ : own_;
    return c[static_cast<size_t>(slot)];
}

void PowerUpBank::SetCharge(int slot, int value) {
    if (slot < 0 || slot >= kSlots) return;
    auto& c = charges_ ? *charges_ : own_;
    // Charges are clamped to 0..need: with a need of 3, setting 5 stores 3 and setting -1 stores
    // 0.
    c[static_cast<size_t>(slot)] = std::clamp(value, 0, Need(slot));
}

bool PowerUpBank::Available(int slot) const {
    if (slot < 0 || slot >= kSlots) return false;
    // With its own storage, or with no check given, every slot in range counts as open.
    return !charges_ || !available_ || available_(slot);
}

// Only the array's address is kept, so the array must stay alive while it is bound.
void PowerUpBank::Bind(std::array<int, kSlots>& charges, std::function<bool(int)> available) {
    charges_ = &charges;
    available_ = std::move(available);
}

// Drops the binding and starts again with all charges at zero.
void PowerUpBank::UseOwn() {
    charges_ = nullptr;
    available_ = nullptr;
    own_.fill(0);
}

// ---------------------------------------------------------------- shared pictures

namespace {
constexpr int kIcons = 16;
constexpr float kResX = 109, kResY = 81;
struct SlotPictures {
    // Index 0 is unused, so a chip id indexes the array directly.
    std::array<std::shared_ptr<Image>, kIcons + 1> icon;  // by chip kind 1..16
    std::shared_ptr<Image> resBack, lock, light;
    bool loaded = false;
};
SlotPictures& Pictures() {
    static SlotPictures p;
    return p;
}
std::string MainGameGfx(const std::string& name) {
    return AppDirs::BaseDir() + "gfx/gui/mainGame/" + name;
}
void ResetDrawing() {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
}
}  // namespace

void TPowerUpObj::LoadSharedImages() {
    SlotPictures& p = Pictures();
    // The flag is set before loading, so a picture that fails to load is not tried again; the
    // drawing code skips any that are null.
    if (p.loaded) return;
    p.loaded = true;
    for (int n = 1; n <= kIcons; ++n) {
        p.icon[static_cast<size_t>(n)] = ImageCache::Get(MainGameGfx("Chip" + std::to_string(n) + ".png"), 6);
        if (auto& i = p.icon[static_cast<size_t>(n)]) i->MidHandle();
    }
    p.resBack = ImageCache::Get(MainGameGfx("PowerUpRes.png"), 6);
    p.lock = ImageCache::Get(MainGameGfx("Lock.png"), 6);
    if (p.lock) p.lock->MidHandle();
    p.light = ImageCache::Get(MainGameGfx("Light.png"), 6);
    if (p.light) p.light->MidHandle();
}

// ---------------------------------------------------------------- the slot

std::shared_ptr<TPowerUpObj> TPowerUpObj::Create(int index, const std::string& prefix, float x, float y,
                                                 TAppObj* parent, TPowerUpHost& host) {
    LoadSharedImages();
    auto slot = std::make_shared<TPowerUpObj>();
    slot->Id = index;
    slot->Name = "PowerUp" + std::to_string(index + 1);
    slot->host_ = &host;
    slot->image_ = {ImageCache::Get(prefix + "-Normal.png", 6), ImageCache::Get(prefix + "-Over.png", 6),
                    ImageCache::Get(prefix + "-Disabled.png", 6)};
    if (const auto& over = slot->image_[1]) {
        // The size comes from the Over picture; without it, w and h keep their defaults.
        slot->w = over->Width();
        slot->h = over->Height();
    }
    slot->SetXY(x, y);
    slot->isActivated = 0;
    if (parent) parent->AddObject(slot);
    slot->Init();
    return slot;
}

void TPowerUpObj::SetMyChip(const TM3ChipData* kind) {
    chip_ = kind;
}

bool TPowerUpObj::Open() const {
    return host_ && host_->Bank().Available(Index());
}

bool TPowerUpObj::isFull() const {
    return host_ && host_->Bank().Full(Index());
}

void TPowerUpObj::Prepare() {
    // The fill starts at charge over need, for example 2 of 4 gives 0.5.
    CurrP = host_ ? static_cast<float>(host_->Bank().Charge(Index())) / PowerUpBank::Need(Index()) : 0;
    CurrP = std::min(CurrP, 1.0f);
    Deactivate();
    ActivePer = 1;
    dActivePer = 0;
    OverA = dOverA = 0;
    // A full, open slot lights with ActivePer already at its target, so neither the flash nor the
    // rays play.
    if (Open() && isFull()) ActivateBack();
}

void TPowerUpObj::Activate() {
    isActivated = 1;
    Rot = 0;
    // Starting ActivePer at 0 and heading for 1 is what plays the filling flash and the rays.
    ActivePer = 0;
    dActivePer = 1;
}

void TPowerUpObj::ActivateBack() {
    isActivated = 1;
    Rot = 0;
    ActivePer = dActivePer = 1;
}

bool TPowerUpObj::FocusBox(float& bx, float& by, float& bw, float& bh) const {
    if (!isActivated || !Open() || !host_ || !host_->PowerUpsClickable()) return false;
    // The medallion, as the pointer's hit box.
    bx = x;
    by = y + 7;
    bw = static_cast<float>(w);
    // The same box as isOverAlways: 7 units cut from the top and 11 from the bottom, so a slot 100
    // high answers from y+7 to y+89.
    bh = static_cast<float>(h - 18);
    return true;
}

void TPowerUpObj::FocusActivate() {
    if (host_ && isActivated && Open() && host_->PowerUpsClickable()) host_->UsePowerUp(Index());
}

bool TPowerUpObj::isOverAlways() const {
    return Mouse.inRect(x, y + 7, static_cast<float>(w), static_cast<float>(h - 18)) != 0;
}

void TPowerUpObj::UpdateActivation() {
    ActivePer = Approach(ActivePer, dActivePer, 0.01f, -1);
    // The rays turn only while the lit animation is still moving.
    if (ActivePer != dActivePer) Rot += 5 * Delta;
}

void TPowerUpObj::UpdateUI() {
    UpdateActivation();
    // The shown charge creeps up toward the real one, so a slot visibly fills; a slot
    // that was used empties at once.
    if (host_) {
        const float target =
            std::min(1.0f, static_cast<float>(host_->Bank().Charge(Index())) / PowerUpBank::Need(Index()));
        // A used slot, whose target falls to 0, empties at once; a rising fill moves 0.002 toward
        // the target on each update.
        CurrP = target < CurrP ? target : Approach(CurrP, target, 0.002f, -1);
    }
    OverA = Approach(OverA, dOverA, 0.05f, -1);
    // The hover target is cleared every update, so the highlight fades unless the pointer or focus
    // is still on the slot.
    dOverA = 0;
    if (!isActivated || !Open()) {
        OverA = 0;
        return;
    }
    if (!host_ || !host_->PowerUpsClickable()) return;
    // With focus shown, only the focused slot counts as hovered; otherwise the pointer does.
    if (NavInput::ShowsFocus() ? Focus::Current() == this : isOverAlways()) {
        dOverA = 1;
        if (Mouse.leftPressed) {
            // The click is used up before the host acts on it.
            Mouse.leftPressed = 0;
            host_->UsePowerUp(Index());
        }
    }
}

void TPowerUpObj::DrawCollectingPer() {
    const auto& normal = image_[0];
    if (!normal || CurrP <= 0) return;
    const float a = Graphics::GetAlpha();
    Graphics::SetAlpha(a * 0.75f);
    // The fill is drawn from the bottom up: with CurrP at 0.25 on a picture 80 high, the lowest 20
    // rows are drawn, starting at row 60.
    const float fh = static_cast<float>(normal->Height()) * CurrP, fw = static_cast<float>(normal->Width());
    const float top = static_cast<float>(normal->Height()) - fh;
    Graphics::DrawSubImageRect(*normal, x, y + top, fw, fh, 0, top, fw, fh);
    Graphics::SetAlpha(a);
}

void TPowerUpObj::DrawRays() const {
    const auto& light = Pictures().light;
    // Rays show only while a slot is lighting, not while it goes dark or once it rests.
    if (!light || !isActivated || ActivePer == dActivePer || dActivePer == 0) return;
    float k = 1;
    // Brightness rises to full by 0.2, holds, then fades after 0.8, so at 0.9 it is at half.
    if (ActivePer < 0.2f)
        k = ActivePer / 0.2f;
    else if (ActivePer > 0.8f)
        k = 1 - (ActivePer - 0.8f) / 0.2f;
    const float a = Graphics::GetAlpha();
    Graphics::SetBlend(Blend::Light);
    Graphics::SetAlpha(a * k);
    // Four copies turn at different rates, two of them the other way, with the same accumulated
    // angle.
    for (float turn : {1.0f, -0.5f, 0.75f, -0.25f}) {
        Graphics::SetRotation(Rot * turn);
        Graphics::DrawImage(*light, GetPwrX(), GetPwrY());
    }
    Graphics::SetAlpha(a);
    ResetDrawing();
}

void TPowerUpObj::OnDraw() {
    ResetDrawing();
    const float a = Graphics::GetAlpha();
    const auto &normal = image_[0], &over = image_[1], &disabled = image_[2];
    if (isActivated && Open()) {
        if (normal) Graphics::DrawImage(*normal, x, y);
        if (OverA != 0 && over) {
            Graphics::SetAlpha(a * OverA);
            Graphics::DrawImage(*over, x, y);
        } else if (ActivePer != dActivePer && normal) {
            // The flash as the slot fills: up over the first two thirds, down after.
            const float f = ActivePer <= 0.65f ? ActivePer / 0.65f : 1 - (ActivePer - 0.65f) / 0.35f;
            Graphics::SetBlend(Blend::Light);
            Graphics::SetAlpha(a * f * 0.3f);
            Graphics::DrawImage(*normal, x, y);
            Graphics::SetBlend(Blend::Alpha);
        }
    } else {
        if (disabled) Graphics::DrawImage(*disabled, x, y);
        // A locked slot shows no fill, only its disabled picture and the lock.
        if (Open()) DrawCollectingPer();
    }
    Graphics::SetAlpha(a);
    const SlotPictures& p = Pictures();
    if (Open()) {
        if (chip_) {
            if (p.resBack) Graphics::DrawImage(*p.resBack, x + kResX, y + kResY);
            const int id = chip_->id;
            // A kind with an id outside 1..16 gets the background but no icon.
            if (id >= 1 && id <= kIcons && p.icon[static_cast<size_t>(id)])
                Graphics::DrawImage(*p.icon[static_cast<size_t>(id)], x + kResX + 20, y + kResY + 20);
        }
    } else if (p.lock) {
        Graphics::DrawImage(*p.lock, x + w * 0.5f, y + h * 0.5f);
    }
    DrawRays();
}
