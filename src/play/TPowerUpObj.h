#pragma once
// The six power-up slots on the game screen's left panel. A slot fills from the bottom as
// chips of its kind fly in; full, it lights up with a burst of rays and can be clicked;
// locked (its upgrade not bought) it shows a padlock. Charges live in a PowerUpBank: the
// player's profile in the campaign, or the level's own when a level is played outside it.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/TGameUI.h"

class Image;
class TM3ChipData;

// Where the charges are kept and which slots are open.
class PowerUpBank {
  public:
    static constexpr int kSlots = 6;
    // Chips that fill a slot: the tuning value, at least 1.
    static int Need(int slot);

    int Charge(int slot) const;
    // Stored within 0..Need.
    void SetCharge(int slot, int value);
    bool Available(int slot) const;
    // At or above the need (a save may hold more than a lowered need).
    bool Full(int slot) const { return Charge(slot) >= Need(slot); }

    // Charges and unlocks of a player; `available` answers by slot index 0..5.
    void Bind(std::array<int, kSlots>& charges, std::function<bool(int)> available);
    // The bank's own charges, emptied, with every slot open.
    void UseOwn();
    bool Bound() const { return charges_ != nullptr; }

  private:
    std::array<int, kSlots> own_{};
    std::array<int, kSlots>* charges_ = nullptr;
    std::function<bool(int)> available_;
};

// What a slot asks of the screen it sits on.
class TPowerUpHost {
  public:
    virtual ~TPowerUpHost() = default;
    virtual const PowerUpBank& Bank() const = 0;
    // The screen takes a power-up now (normal play, no tool out, no bomb in flight).
    virtual bool PowerUpsClickable() const = 0;
    virtual void UsePowerUp(int slot) = 0;
};

class TPowerUpObj : public TUIObject {
  public:
    // The ray point, relative to the slot: the middle of its medallion.
    static constexpr float kRayX = 70, kRayY = 50;

    // The chip icons, the icon's backing, the lock and the rays, shared by every slot;
    // loaded once (the first slot made loads them).
    static void LoadSharedImages();

    // Slot `index` with the pictures "<prefix>-Normal.png", "-Over.png", "-Disabled.png"
    // at (x, y) inside `parent`.
    static std::shared_ptr<TPowerUpObj> Create(int index, const std::string& prefix, float x, float y,
                                               TAppObj* parent, TPowerUpHost& host);

    int Index() const { return Id; }
    // The kind collected; null for a slot the level gives no kind (it collects nothing).
    const TM3ChipData* Chip() const { return chip_; }
    void SetMyChip(const TM3ChipData* kind);

    // Level start: the shown charge jumps to the bank's, the slot is dark, and lit again
    // without a flash when it is full.
    void Prepare();
    // Lit with the flash and rays (just filled), or without (given back).
    void Activate();
    void ActivateBack();
    // Dark: no more flash or rays.
    void Deactivate() {
        isActivated = 0;
        ActivePer = dActivePer;
    }
    bool isFull() const;
    bool isOverAlways() const;
    // Where collected chips fly to and tools fly back to.
    float GetPwrX() const { return x + kRayX; }
    float GetPwrY() const { return y + kRayY; }
    float ShownCharge() const { return CurrP; }

    void UpdateUI() override;
    void OnDraw() override;
    // Keys and pad reach a slot that can be taken now; Enter takes it.
    bool FocusBox(float& bx, float& by, float& bw, float& bh) const override;
    void FocusActivate() override;

    float OverA = 0, dOverA = 0;
    float ActivePer = 1, dActivePer = 0;
    float Rot = 0;
    float CurrP = 0;

  private:
    bool Open() const;
    void UpdateActivation();
    void DrawCollectingPer();
    void DrawRays() const;

    TPowerUpHost* host_ = nullptr;
    const TM3ChipData* chip_ = nullptr;
    std::array<std::shared_ptr<Image>, 3> image_;  // normal, over, disabled
};
