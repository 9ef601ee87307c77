#include "campaign/shop/TUpgradeAurora.h"

#include <algorithm>

#include "campaign/dialogs/TBand.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"
#include "platform/Graphics.h"
#include "resources/VectorLoader.h"

namespace {
// Without a stage position she stands on the bottom edge below the layout's point.
constexpr float kLayoutFeetDX = 90, kLayoutFeetDY = 290;
}  // namespace

TUpgradeAurora::TUpgradeAurora() = default;
TUpgradeAurora::~TUpgradeAurora() = default;

void TUpgradeAurora::Register() {
    RegisterObjectKind("AURORA", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUpgradeAurora>()); });
}

void TUpgradeAurora::LoadTypeData(const TBlockFilePtr& block) {
    TUIImage::LoadTypeData(block);
    if (!figure_) figure_ = std::make_unique<TBandAurora>();
    if (figure_ && !figure_->Obj) figure_.reset();
}

bool TUpgradeAurora::HasFigure() const {
    return figure_ != nullptr;
}

void TUpgradeAurora::PlaceForStage(int stage) {
    FeetX = x + kLayoutFeetDX;
    FeetY = y + kLayoutFeetDY;
    if (stage >= 1 && stage <= 5 && Tuning::ChantStageY[stage - 1] > 0) {
        FeetX = static_cast<float>(Tuning::ChantStageX[stage - 1]);
        FeetY = static_cast<float>(Tuning::ChantStageY[stage - 1]);
    }
}

void TUpgradeAurora::OnUpdate() {
    if (!figure_) return;
    figure_->Vigour = 1 + 1.5f * chant_ * Tuning::AuroraAtWindowSpeed;
    figure_->Step();
    // Placed now, so that the harp point is known before anything draws.
    figure_->Obj->DrawX = FeetX;
    figure_->Obj->DrawY = FeetY;
    figure_->Obj->BaseRotation = 0;
    figure_->Obj->BaseScaleX = figure_->Obj->BaseScaleY = 1;
    figure_->Obj->Calculate(false);
}

bool TUpgradeAurora::HarpPoint(float& hx, float& hy) const {
    if (!figure_) return false;
    const TAppVector* harp = figure_->Obj->GetVector("Harp");
    if (!harp) return false;
    // The top of the strings, left of the pillar.
    hx = harp->DrawX - 6;
    hy = harp->DrawY - 70;
    return true;
}

void TUpgradeAurora::OnDraw() {
    if (!figure_) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    // She steps aside while a dialog plays over the shop (she may be one of its speakers),
    // fading as the shop darkens under it.
    float shown = 1;
    auto screen = Control::CurrScreen();
    auto dialogs = TDialogsPopUp::Find();
    if (screen && dialogs &&
        std::find(screen->ShowedPopUps.begin(), screen->ShowedPopUps.end(), dialogs) !=
            screen->ShowedPopUps.end())
        shown = 1 - screen->PopUpFade;
    if (shown <= 0) return;
    Graphics::SetAlpha(Alpha * shown);
    DrawVectorObject(*figure_->Obj, FeetX, FeetY);
    Graphics::SetAlpha(1);
}
