/*
 * Builds the seven dialog characters in one process-wide list. Each holds an optional jointed
 * figure whose eyelid part and three mouth parts are switched on and off, plus its stand and
 * speech-cloud positions read from the positions file. TCharactersLoader::OnSetup has to run
 * before FindCharacter or LoadCharsPositions can find anyone: it rebuilds the list, loads every
 * figure and then reads the positions. TChar keeps one dialog's timers for blinking, lip frames
 * and the idle sway; Update advances them from game time, and Draw turns that state into which
 * parts show before drawing the figure.
 */
#include "campaign/dialogs/TCharacter.h"

#include <array>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/DataProblem.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "resources/VectorLoader.h"

namespace {
// Mouth shapes in the order the lips run through them; 0 is the closed mouth.
constexpr int kLipTable[] = {0, 1, 2, 3, 0};
// A lip shape is held for 250 ms, and a blink keeps the eyes shut for 250 ms.
constexpr int kLipMs = 250;
constexpr int kBlinkMs = 250;
// The positions file is written for the 1366-wide screen, whose left edge is at -171.
constexpr int kCharWideOffset = 171;
}  // namespace

// The part pointers point into obj, which owns those parts, so they are valid as long as obj
// lives.
struct TCharacter::Figure {
    std::unique_ptr<TAppVectorObj> obj;
    TAppVector* eyes = nullptr;
    std::array<TAppVector*, 3> lips{};
};

const char* TCharacter::FolderOf(int id) {
    static const char* const folders[] = {"Amethyst", "Aurora", "Bard", "Dwarf", "Hobbit", "King", "KingOrc"};
    // Id 3 gives "Bard"; ids outside 1..7 give "", and the built path then names no character
    // folder.
    return id >= 1 && id <= kCount ? folders[id - 1] : "";
}

void TCharacter::WarmPictures() {
    if (figure_ && figure_->obj) figure_->obj->WarmPictures();
}

TCharacter::TCharacter(int id_, std::string url_) : id(id_), url(std::move(url_)) {}
TCharacter::~TCharacter() = default;

void TCharacter::Setup() {
    // The old figure is dropped first, so a failed reload leaves the character with no figure
    // rather than a stale one.
    figure_.reset();
    // A character whose figure is not drawn yet stands as nothing.
    const std::string folder = url.substr(0, url.find_last_of('/'));
    if (!FileSystem::Exists(folder)) {
        Log::Warning("The dialog character " + std::to_string(id) + " has no figure yet (" + folder + ")");
        return;
    }
    auto obj = LoadVectorObject(url);
    // A figure that fails to load, or lacks any of the four parts, leaves figure_ null: HasFigure
    // is then false, and every drawing call does nothing.
    if (!obj || !HasVectorParts(*obj, url, {"EYES", "LIPSA", "LIPSE", "LIPSU"})) return;
    auto figure = std::make_unique<Figure>();
    figure->eyes = obj->GetVector("EYES");
    figure->lips = {obj->GetVector("LIPSA"), obj->GetVector("LIPSE"), obj->GetVector("LIPSU")};
    // Moving the unique_ptr moves only ownership, so the part pointers taken above still point
    // into the same object.
    figure->obj = std::move(obj);
    figure_ = std::move(figure);
    // A new figure starts with the eyelids hidden and every mouth shape off.
    EyesUp();
    ShowLips(0);
}

bool TCharacter::HasFigure() const {
    return figure_ != nullptr;
}

void TCharacter::LoadPositions(const TBlockFilePtr& block) {
    // CharLeftX 300 in the file puts the character at 129 here; y values need no shift.
    CharLeftX = ReadInt(block, "CharLeftX") - kCharWideOffset;
    CharRightX = ReadInt(block, "CharRightX") - kCharWideOffset;
    CharY = ReadInt(block, "CharY");
    TalkLeftX = ReadInt(block, "TalkLeftX") - kCharWideOffset;
    TalkRightX = ReadInt(block, "TalkRightX") - kCharWideOffset;
    TalkLeftY = ReadInt(block, "TalkLeftY");
    TalkRightY = ReadInt(block, "TalkRightY");
}

void TCharacter::ShowLips(int shape) {
    if (!figure_) return;
    // Shape k+1 shows lips[k] and hides the other two; 0, or any value past 3, hides all three.
    for (int k = 0; k < 3; ++k) figure_->lips[static_cast<size_t>(k)]->isImageDisabled = shape != k + 1;
}

void TCharacter::EyesDown() {
    // Showing the EYES part shows the closed lids, so EyesDown is the blink.
    if (figure_) figure_->eyes->isImageDisabled = false;
}

void TCharacter::EyesUp() {
    if (figure_) figure_->eyes->isImageDisabled = true;
}

void TCharacter::Draw(float x, float y, int side, float sway) {
    if (!figure_) return;
    TAppVectorObj& obj = *figure_->obj;
    // The first animation is the idle sway, there and back once a cycle.
    if (!obj.anims.empty()) obj.SetCurrAnimInd(0, Curves::SinDeg(180 * sway));
    // Figures are drawn facing right; on the right side they face the other way.
    DrawVectorObject(obj, x, y, side == 1);
}

std::vector<std::unique_ptr<TCharacter>>& Characters() {
    static std::vector<std::unique_ptr<TCharacter>> list;
    return list;
}

TCharacter* FindCharacter(int id) {
    // A linear search; it finds nobody before the loader has filled the list.
    for (auto& c : Characters())
        if (c->id == id) return c.get();
    return nullptr;
}

void LoadCharsPositions() {
    const std::string path = AppDirs::BaseDir() + "data/CharsPositions.txt";
    const TBlockFilePtr root = LoadBlockFile(path);
    for (const auto& block : GetBlocks(root, "Char")) {
        const int id = ReadInt(block, "id");
        // A block for an id with no character is reported with its line and skipped; a character
        // with no block keeps 0 for every position.
        if (TCharacter* c = FindCharacter(id))
            c->LoadPositions(block);
        else
            ReportDataProblem(
                {path, block->Line, "there is no character " + std::to_string(id) + " to place"});
    }
}

// ---------------------------------------------------------------- TChar

void TChar::Reset() {
    EyesSwitch = 0;
    // The first blink comes 3 s after the reset, which starts with the eyes open and the mouth
    // shut.
    EyesTime = GameTimeNow() + 3000;
    LipsFrame = 0;
    isTalking = 0;
}

void TChar::StopLips() {
    isTalking = 0;
    LipsFrame = 0;
}

void TChar::StartLips(int ms) {
    TalkingTime = GameTimeNow() + ms;
    isTalking = 1;
}

void TChar::Update() {
    UpdateLips();
    UpdateEyes();
    // Anim wraps to 0 once past 1, so one sway cycle takes about 1000 units of Delta.
    Anim += 0.001f * Delta;
    if (Anim > 1) Anim = 0;
}

void TChar::UpdateLips() {
    const int64_t now = GameTimeNow();
    if (!isTalking) {
        // When not talking, the mouth still holds its current shape until that shape's 250 ms are
        // up, then closes.
        if (now >= LipsTime) LipsFrame = 0;
        return;
    }
    // Once the talking time has passed, the mouth stops at once.
    if (now > TalkingTime) {
        StopLips();
        return;
    }
    if (now < LipsTime) return;
    LipsTime = now + kLipMs;
    // Every 250 ms a new frame 0..4, different from the current one, is drawn; frames 0 and 4 both
    // close the mouth, so a change between them shows no movement.
    const int before = LipsFrame;
    while (LipsFrame == before) LipsFrame = Random::Cosmetic().Int(0, 4);
}

void TChar::UpdateEyes() {
    const int64_t now = GameTimeNow();
    if (now <= EyesTime) return;
    EyesSwitch = !EyesSwitch;
    // EyesSwitch 1 is a blink held for 250 ms; back at 0 the eyes stay open for 3000 to 3500 ms.
    EyesTime = now + (EyesSwitch ? kBlinkMs : Random::Cosmetic().Int(500, 1000) + 2500);
}

void TChar::Draw(float x, float y, int side, float scale, float alpha) {
    if (!Character || !Character->HasFigure()) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    // Scale and alpha are set back afterwards; colour, rotation and blend stay as set here.
    Graphics::SetScale(scale * Character->MyScale, scale * Character->MyScale);
    Graphics::SetAlpha(alpha);
    // Eyes and lips only move on a character standing in full view.
    const bool still = alpha != 1.0f;
    if (EyesSwitch && !still)
        Character->EyesDown();
    else
        Character->EyesUp();
    // LipsFrame is only ever set to 0..4 in this file, the range of kLipTable.
    Character->ShowLips(still ? 0 : kLipTable[LipsFrame]);
    Character->Draw(x, y, side, Anim);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
}

// ---------------------------------------------------------------- loading

void TCharactersLoader::OnSetup() {
    // Clearing first lets the job run again without duplicates. Every id gets an entry even
    // without a figure, so FindCharacter and the positions reader still find it.
    Characters().clear();
    for (int id = 1; id <= TCharacter::kCount; ++id) {
        auto c = std::make_unique<TCharacter>(
            id, AppDirs::BaseDir() + "gfx/Characters/" + TCharacter::FolderOf(id) + "/Vectors.avo");
        c->Setup();
        Characters().push_back(std::move(c));
    }
    // Positions are read only after all seven characters exist.
    LoadCharsPositions();
}
