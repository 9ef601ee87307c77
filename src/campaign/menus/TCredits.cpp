/*
 * Turns the localized credits text into rows, each with a text class chosen by the row's leading
 * marker, and scrolls them upward over a backdrop on every update. Height measuring and drawing
 * both work by setting each row's text class in turn, and each then resets the class to none. Any
 * click or navigation press returns to the stored screen, or to the main menu, without preparing
 * that screen again.
 */
#include "campaign/menus/TCredits.h"

#include <string>
#include <string_view>

#include "audio/SoundEvents.h"
#include "core/FrameStep.h"
#include "core/Version.h"
#include "datafiles/Localization.h"
#include "datafiles/TTxtFile.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "ui/ClassManager.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

namespace {
// Sets the row's text class as a side effect. Callers that loop over rows reset it with
// SetTextClass(nullptr) afterwards.
float RowHeight(const TCreditData& row) {
    SetTextClass(row.cl);
    return static_cast<float>(ClassTextHeight()) + 2;
}
}  // namespace

void TCreditData::Draw(float y, float alpha) const {
    Graphics::SetAlpha(alpha);
    Graphics::SetColor(255, 255, 255);
    SetTextClass(cl);
    const int half = ClassTextWidth(txt) / 2;
    // Centres the row on x 512. A row 200 wide, for example, is drawn from x 412.
    DrawClassText(txt, static_cast<float>(512 - half), y);
}

namespace {
constexpr const char* kVersionMark = "[VERSION]";
}  // namespace

std::vector<TCreditData> ParseCredits(const TTxtFile& file) {
    std::vector<TCreditData> rows;
    for (std::string line : file.txt) {
        // Dropping a trailing CR makes a file with CR LF line ends give the same rows as one with
        // LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        TCreditData row;
        row.cl = TextClasses().CreditsText1;
        if (!line.empty() && (line[0] == '#' || line[0] == '$')) {
            const char marker = line[0];
            row.cl = marker == '#' ? TextClasses().CreditsText2 : TextClasses().CreditsText3;
            line.erase(0, 1);
            // A closing marker is only dropped when it matches the opening one. "#Music#" and
            // "#Music" both become "Music" with the heading class, while "$Music#" keeps its
            // trailing "#".
            if (!line.empty() && line.back() == marker) line.pop_back();
        }
        // The version is the build's, never typed into a translation.
        if (const size_t at = line.find(kVersionMark); at != std::string::npos)
            line.replace(at, std::string_view(kVersionMark).size(), GameVersion());
        row.txt = line;
        rows.push_back(std::move(row));
    }
    return rows;
}

void TCredits::OnSetup() {
    img = GetImg(AppDirs::BaseDir() + "gfx/gui/credits/back.jpg");
    if (img) SetImgHandle(*img, 171, 0);
    lista = ParseCredits(Localization::Texts("credits"));
}

void TCredits::OnPrepare() {
    y = kStartY;
    // A screen stored earlier is kept; the options pop-up sets one before crossing here. Without
    // one, the main menu is the way back.
    if (!ScreenToGo) ScreenToGo = Control::GetScreenByName("MainMenu");
}

void TCredits::OnUpdate() {
    UpdateMove();
}

float TCredits::TotalHeight() const {
    float total = 0;
    for (const TCreditData& row : lista) total += RowHeight(row);
    SetTextClass(nullptr);
    return total;
}

void TCredits::UpdateMove() {
    y -= Delta;
    // Once the bottom of the last row is above the top, the rows restart at 800, just below the
    // 768-high screen. For rows 3000 high in total, the restart comes when y falls under -3000.
    if (y + TotalHeight() < 0) y = kLoopY;
}

void TCredits::Draw() {
    if (!isEnabled) return;
    DrawBack();
    DrawCredits();
}

void TCredits::DrawBack() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    if (img) DrawImg(*img, 0, 0);
}

void TCredits::DrawCredits() {
    float rowY = y;
    for (const TCreditData& row : lista) {
        // Rows off the screen are skipped, not drawn.
        const float h = RowHeight(row);
        // Only rows that overlap the band from 0 to 768 are drawn, but every row's height still
        // moves rowY down.
        if (rowY + h > 0 && rowY < 768) row.Draw(rowY, 1);
        rowY += h;
    }
    SetTextClass(nullptr);
    Graphics::SetAlpha(1);
}

void TCredits::Interface() {
    const bool leave = Mouse.leftPressed || NavInput::AnyPress();
    if (!leave) return;
    // Falls back to the main menu when nothing was stored, as OnPrepare does.
    auto back = ScreenToGo ? ScreenToGo : Control::GetScreenByName("MainMenu");
    // After the game's end the menu music is started again, and the main menu's button states are
    // cleared before going back.
    if (WasTheGameEnd == 1) {
        Sfx::MenuMusic();
        if (auto menu = Control::GetScreenByName("MainMenu")) menu->ClearButtons();
    }
    // Both are reset so the next entry starts from the defaults. Crossing without preparing keeps
    // the target screen as it was left.
    WasTheGameEnd = 0;
    ScreenToGo = nullptr;
    if (back) CrossToScreenNoPrepare(back);
}
