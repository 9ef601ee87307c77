/*
 * Shows a short run of start-up pictures, each faded in and out under a black cover, before
 * handing over to the loading screen. OnSetup gathers the pictures once, taking a language
 * folder's picture over the shared one of the same number. OnUpdate moves the cover toward its
 * target and moves on a picture each time the cover is fully black. Interface only sets the target
 * to black, so a press ends the current picture early. Once shown_ reaches the picture count, Draw
 * draws nothing and OnUpdate hands over exactly once.
 */
#include "frame/TSplash.h"

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/ScreenGeometry.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

void TSplash::OnSetup() {
    images_.clear();
    // Numbers without a picture are skipped quietly: the splash is optional. A language's
    // folder may hold its own (the words beneath the name).
    const std::string own = AppDirs::BaseDir() + "local/" + AppDirs::Language() + "/Splash/Splash";
    for (int n = 0; n < kPictures; ++n) {
        for (const std::string& base :
             {own + std::to_string(n), AppDirs::BaseDir() + "Splash/Splash" + std::to_string(n)}) {
            const char* found = nullptr;
            // A .png is tried before a .jpg; the first that exists is used.
            for (const char* ext : {".png", ".jpg"})
                if (!found && FileSystem::Exists(base + ext)) found = ext;
            if (!found) continue;
            if (auto image = Image::Load(base + found)) {
                image->MidHandle();
                images_.push_back(std::move(image));
            }
            // Once a file exists for this number, the other folder is not tried.
            break;
        }
    }
    shown_ = 0;
    fade_ = 1;
    target_ = 0;
    started_ = false;
    handedOver_ = false;
}

void TSplash::OnUpdate() {
    if (!started_) {
        // Setting up and opening the window took time that is not the first picture's.
        Control::FlushFrameTime();
        fadeOutAt_ = GameTime() + kShowMs;
        started_ = true;
    }
    if (Finished()) {
        if (!handedOver_) {
            handedOver_ = true;
            images_.clear();  // shown once per run: the memory goes back
            Control::SetCurrScreenInstantly(Control::LoadingScreen());
        }
        return;
    }
    fade_ = Approach(fade_, target_, kFadeSpeed, -1);
    if (GameTime() > fadeOutAt_) target_ = 1;
    // A picture counts as shown only once the cover is black again; after the last one, target_
    // stays 1.
    if (fade_ == 1 && target_ == 1) {
        ++shown_;
        fadeOutAt_ = GameTime() + kShowMs;
        if (!Finished()) target_ = 0;
    }
}

void TSplash::Draw() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    // The drawing state is reset before this return, so whatever draws next starts white, unscaled
    // and opaque.
    if (Finished()) return;
    Graphics::DrawImage(*images_[shown_], ScreenGeometry::kCentreX, ScreenGeometry::kHeight * 0.5f);
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(fade_);
    // The cover spans the full wide width from its left offset.
    Graphics::DrawRect(-ScreenGeometry::kWideOffset, 0, ScreenGeometry::kWideWidth, ScreenGeometry::kHeight);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
}

void TSplash::Interface() {
    const bool skip = Mouse.leftPressed != 0 || NavInput::AnyPress();
    if (skip && !Finished()) target_ = 1;
}
