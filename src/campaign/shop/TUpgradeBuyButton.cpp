/*
 * Animates and hit-tests the shop's buy spots. Each TUpgradeBuyButton owns at most one
 * TUpgradeSpark, which SetObject creates only when the spot has an upgrade pointer. UpdateFade
 * fades the button and drives the spark's bob, pulse, hover glow and spin, and Draw passes the
 * button's alpha to the spark. The spark's picture depends on whether the current player's cash
 * covers the price. Its position, and with it the hit box, is the spot's pointer plus the bob.
 */
#include "campaign/shop/TUpgradeBuyButton.h"

#include <string>

#include "campaign/profiles/ProfileList.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "effects/TBackgroundObject.h"
#include "frame/DebugText.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "ui/TMouse.h"

namespace {
// GetY adds kBob * cos(180 * Per), so Per 0 gives +16, 0.5 gives 0, and 1 gives -16.
constexpr float kBob = 16;
constexpr float kPhaseSpeed = 0.005f;
constexpr float kHoverSpeed = 0.05f;
constexpr float kSparkFadeSpeed = 0.02f;

// Moves toward the target and flips the target between 0 and 1 on arrival.
void PingPong(float& value, float& target, float speed) {
    value = Approach(value, target, speed, -1);
    // The target flips only when the value equals it, so the value sweeps the whole range between
    // 0 and 1 in each direction.
    if (value == target) target = target > 0.5f ? 0.0f : 1.0f;
}
}  // namespace

std::shared_ptr<Image>& TUpgradeSpark::Affordable() {
    static std::shared_ptr<Image> image;
    return image;
}

std::shared_ptr<Image>& TUpgradeSpark::TooDear() {
    static std::shared_ptr<Image> image;
    return image;
}

TUpgradeSpark::TUpgradeSpark(TBackgroundObject* obj, TUpgradeBuyButton* button) : Obj(obj), MyButton(button) {
    RandomStream& r = Random::Cosmetic();
    // Random starting phases and directions keep sparks from bobbing and pulsing in step.
    Per = r.Float();
    dPer = r.Int(0, 1) ? 1.0f : 0.0f;
    EffectPer = r.Float();
    dEffectPer = r.Int(0, 1) ? 1.0f : 0.0f;
}

bool TUpgradeSpark::isBuyable() const {
    return MyButton && MyButton->isBuyAble();
}

void TUpgradeSpark::Update() {
    dova = MyButton && MyButton->Over ? 1.0f : 0.0f;
    OvA = Approach(OvA, dova, kHoverSpeed, -1);
    PingPong(Per, dPer, kPhaseSpeed);
    PingPong(EffectPer, dEffectPer, kPhaseSpeed);
    Rotation += 0.5f * Delta;
    // Keeps Rotation within 360 as it grows by 0.5 * Delta each update.
    if (Rotation > 360) Rotation -= 360;
}

int TUpgradeSpark::GetX() const {
    if (!Obj || !Obj->UpgradePointer) return 0;
    return static_cast<int>(Obj->Dim.x + Obj->UpgradePointer->x);
}

int TUpgradeSpark::GetY() const {
    if (!Obj || !Obj->UpgradePointer) return 0;
    return static_cast<int>(Obj->Dim.y + Obj->UpgradePointer->y + kBob * Curves::CosDeg(180 * Per));
}

void TUpgradeSpark::Draw(float a) const {
    const bool buyable = isBuyable();
    // Affordability is checked on every draw, so the picture switches as soon as cash crosses the
    // price.
    Image* image = (buyable ? Affordable() : TooDear()).get();
    if (!image) return;
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(a);
    Graphics::SetRotation(Rotation);
    Graphics::DrawImage(*image, x, y);
    Graphics::SetBlend(Blend::Light);
    if (OvA > 0) {
        // While hovered, a light-blended copy adds up to 35% of the draw alpha.
        Graphics::SetAlpha(OvA * 0.35f * a);
        Graphics::DrawImage(*image, x, y);
    }
    if (EffectPer > 0) {
        // The pulse is a green copy when affordable and a red one otherwise, at up to 30% of the
        // draw alpha.
        Graphics::SetAlpha(a * 0.3f * EffectPer);
        if (buyable)
            Graphics::SetColor(0, 255, 0);
        else
            Graphics::SetColor(255, 0, 0);
        Graphics::DrawImage(*image, x, y);
    }
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    // Placing the spots by hand: while Q is held each spark names its upgrade's number at
    // its spot's pointer.
    if (Switches().cheats && MyButton && Obj && Obj->UpgradePointer && Input::KeyDown(Key::Q))
        DrawOutlinedText(std::to_string(MyButton->index + 1), x, Obj->Dim.y + Obj->UpgradePointer->y, 6);
}

bool TUpgradeBuyButton::isBuyAble() const {
    const TProfile* profile = CurrProfile();
    return profile && Obj && profile->Cash >= Obj->price;
}

bool TUpgradeBuyButton::isOver(bool busy) {
    // Over is cleared first, so any early return leaves it at 0 and the spark's hover glow fades
    // out.
    Over = 0;
    if (!Enabled || !Spark || !Obj || dAlpha == 0 || busy) return false;
    const auto& hit = TUpgradeSpark::Affordable();
    // The hit box has the affordable picture's size, or 32 by 32, centred on the spark. Its edges
    // are half-open, so neighbouring boxes share no pixel.
    const float w = hit ? static_cast<float>(hit->Width()) : 32,
                h = hit ? static_cast<float>(hit->Height()) : 32;
    const float x = static_cast<float>(Spark->GetX()), y = static_cast<float>(Spark->GetY());
    Over = Mouse.x >= x - w / 2 && Mouse.x < x + w / 2 && Mouse.y >= y - h / 2 && Mouse.y < y + h / 2 ? 1 : 0;
    return Over != 0;
}

bool TUpgradeBuyButton::UpdateFade() {
    if (!Enabled) return false;
    Alpha = Approach(Alpha, dAlpha, kSparkFadeSpeed, -1);
    if (Spark) Spark->Update();
    // Returns true only once Alpha and its target are both 0, which happens after Hide. A disabled
    // button neither fades nor reports done.
    return Alpha == 0 && dAlpha == 0;
}

void TUpgradeBuyButton::Draw() const {
    if (!Enabled || !Obj || !Spark) return;
    Spark->Draw(Alpha);
}

void TUpgradeBuyButton::SetObject(TUpgradeObjectPtr upgrade, TBackgroundObject* spot) {
    Obj = std::move(upgrade);
    // The old spark is dropped first, so a spot without a pointer leaves the button sparkless, and
    // Draw and isOver then skip it.
    Spark.reset();
    if (spot && spot->UpgradePointer) Spark = std::make_unique<TUpgradeSpark>(spot, this);
}
