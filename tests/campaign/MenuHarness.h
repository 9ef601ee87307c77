#pragma once
// The menus' pop-ups set up from the shipped layouts over a plain screen, driven one frame
// at a time with injected keys, pad buttons, typed text and clicks, as the main loop drives
// them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/profiles/HallOfFame.h"
#include "campaign/profiles/ProfileList.h"
#include "core/FrameStep.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Settings.h"
#include "frame/Control.h"
#include "frame/TOlympPopUp.h"
#include "platform/AppDirs.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "support/TempDir.h"
#include "ui/NavInput.h"
#include "ui/TGameUI.h"
#include "ui/TMouse.h"

class MenuHarness : public testing::Test {
  protected:
    void SetUp() override {
        Control::Reset();
        Input::Reset();
        NavInput::Reset();
        VirtualScreen::Reset();
        ProfileList::Reset();
        ProfileList::OnCurrentChanged() = nullptr;
        HallOfFame::Reset();
        Tuning::AutoProfileCreate = 1;
        Delta = 1;
        TOlympPopUp::SideCounter() = 0;
        savedBase_ = AppDirs::BaseDir();
        savedUser_ = AppDirs::UserDir();
        AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
        AppDirs::SetUserDir(user_.Path());
        // Made at start-up by the program.
        std::filesystem::create_directories(user_ / "Data");
        Settings::ResetToDefaults();
        screen_ = std::make_shared<TScreen>();
        screen_->Init(1, "Board", true);
        Control::SetStartScreen(screen_);
    }
    void TearDown() override {
        Control::Reset();
        ProfileList::Reset();
        ProfileList::OnCurrentChanged() = nullptr;
        HallOfFame::Reset();
        Input::Reset();
        NavInput::Reset();
        Settings::ResetToDefaults();
        AppDirs::SetBaseDir(savedBase_);
        AppDirs::SetUserDir(savedUser_);
    }

    // A registered pop-up (or screen) of that class, set up from its layout and texts.
    template <class T>
    std::shared_ptr<T> Make(int id, const char* name) {
        auto p = std::make_shared<T>();
        p->Init(id, name, true);
        p->Setup();
        return p;
    }

    // One turn of the main loop without drawing.
    void Frame() {
        Control::ApplyChanges();
        Delta = 1;
        Input::BeginFrame();
        Control::BeginFrame();
        Mouse.update();
        NavInput::Update();
        Control::CurrScreen()->Update();
        Control::Interface();
        Control::EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the pop-up has slid in and takes input.
    void UntilShown(const TOlympPopUp& p) {
        for (int i = 0; i < 200 && !(p.PopUpStatus == 2 && !p.isLocked && IsShown(p)); ++i) Frame();
        ASSERT_TRUE(IsShown(p) && p.PopUpStatus == 2) << p.Name << " never finished sliding in";
    }
    void UntilHidden(const TOlympPopUp& p) {
        for (int i = 0; i < 200 && IsShown(p); ++i) Frame();
        ASSERT_FALSE(IsShown(p)) << p.Name << " never hid";
    }
    bool IsShown(const TPopUp& p) const {
        for (auto& shown : Control::CurrScreen()->ShowedPopUps)
            if (shown.get() == &p) return true;
        return false;
    }
    void Hit(int key) {
        Input::OnKey(key, true);
        Frame();
        Input::OnKey(key, false);
    }
    // Pressed and released over the middle of the widget, one frame each.
    void Click(const TAppObj* widget) {
        ASSERT_NE(widget, nullptr);
        const auto* ui = dynamic_cast<const TGameUI*>(widget);
        ASSERT_NE(ui, nullptr);
        ClickAt(widget->x + static_cast<float>(ui->w) / 2, widget->y + static_cast<float>(ui->h) / 2);
    }
    void ClickAt(float x, float y) {
        Input::OnMouseMoveVirtual(x, y);
        Frame();
        Input::OnMouseButton(1, true);
        Frame();
        Input::OnMouseButton(1, false);
        Frame();
    }

    TempDir user_;
    std::string savedBase_, savedUser_;
    std::shared_ptr<TScreen> screen_;
};
