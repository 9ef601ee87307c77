#include "effects/TBackgroundPreview.h"

#include "core/RandomStream.h"
#include "effects/ParticleImages.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundMovers.h"
#include "frame/Control.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "ui/NavInput.h"

TBackgroundPreview::TBackgroundPreview(std::string folder, std::shared_ptr<TScreen> next)
    : folder_(std::move(folder)), next_(std::move(next)) {}

TBackgroundPreview::~TBackgroundPreview() = default;

void TBackgroundPreview::OnSetup() {
    // The map's waves and the particle pictures are what a background may need before
    // the game has loaded anything.
    if (ParticleImages().empty()) LoadParticleImages();
    TBackWaves::Setup();
    background_ = std::make_unique<TBackground>(folder_);
    background_->LoadData();
    background_->Load();
    closed_ = started_ = false;
}

void TBackgroundPreview::OnUpdate() {
    // Loading took time that is not the first frame's.
    if (!started_) Control::FlushFrameTime();
    started_ = true;
}

void TBackgroundPreview::Draw() {
    Control::ResetDrawState();
    Graphics::SetRotation(0);
    if (background_) {
        const Random::DrawingScope drawing;
        background_->Draw();
    }
    Control::ResetDrawState();
}

void TBackgroundPreview::Interface() {
    if (closed_) return;
    if (Input::KeyHit(Key::L) && background_) background_->Reload();
    // Escape, or the pad's B: read as an action, as every screen reads it.
    if (!NavInput::Take(Nav::Back)) return;
    // The game goes on as it would have started; the preview's memory goes back.
    closed_ = true;
    background_.reset();
    if (next_) Control::SetCurrScreenInstantly(next_);
}
