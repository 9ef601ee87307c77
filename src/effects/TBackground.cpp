/*
 * Loads a background from the Background.txt in its folder into an ordered list of objects, within
 * a shared limit on particle slots. It then updates and draws those objects each frame, bottom
 * object first. The currently shown background lives in a process-wide slot returned by
 * CurrentBackground(). The expected order is LoadData, then Load, then Draw every frame; Free
 * releases the objects and empties that slot when this background is the one in it. Draw also
 * records the alpha it started with for BackgroundAlpha() and, when the cheats switch is on, runs
 * developer aids for reloading and for placing waves.
 */
#include "effects/TBackground.h"

#include <algorithm>

#include "audio/TAppSound.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/DataProblem.h"
#include "datafiles/DevSwitches.h"
#include "effects/BackgroundKinds.h"
#include "effects/ParticleImages.h"
#include "effects/TBackgroundMovers.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"
#include "ui/NavInput.h"

namespace {
// Recorded at the start of each Draw and read through BackgroundAlpha(), because ResetDrawState
// sets the graphics alpha back to 1 before each object draws.
float gBackgroundAlpha = 1;

// Called between objects so that the alpha, blend, colour or scale one object sets does not carry
// into the next.
void ResetDrawState() {
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
}
}  // namespace

TBackground::~TBackground() {
    for (auto& o : Objects) o->Free();
}

void TBackground::LoadData() {
    const std::string file = Path + "/Background.txt";
    // A missing file is reported, and the background is left with no objects.
    if (!FileSystem::Exists(file)) {
        ReportDataProblem({file, 0, "the background description is missing"});
        return;
    }
    LoadDescription(LoadBlockFile(file), file);
}

void TBackground::LoadDescription(const TBlockFilePtr& root, const std::string& file) {
    if (!root || root->SubFiles.empty()) {
        ReportDataProblem({file, 0, "the background description is empty"});
        return;
    }
    const TBlockFilePtr objects = FindPathNoNew(root, "Objects");
    // A missing Objects block is reported, but loading goes on to the Data block.
    if (!objects || objects->MyType != TBlockFile::BLOCK)
        ReportDataProblem({file, 0, "the background description has no Objects block"});
    // Particle slots taken so far, and the objects left out for passing the total.
    int slots = 0, leftOut = 0, lastLeftOut = 0;
    for (const TBlockFilePtr& child : GetAllBlocks(objects)) {
        if (child->MyType != TBlockFile::BLOCK) continue;
        std::unique_ptr<TBackgroundObject> object = MakeBackgroundObject(child->name);
        if (!object) {
            // The rest of the scene still draws.
            ReportDataProblem({file, child->Line, "unknown background object kind \"" + child->name + "\""});
            continue;
        }
        // Objects whose standard fields fail to load are dropped without a report here.
        if (!object->LoadStandard(Path, child)) continue;
        object->LoadData(child, Path);
        if (!object->Usable()) {
            ReportDataProblem({file, child->Line, child->name + " has nothing to show and is left out"});
            continue;
        }
        const int wanted = object->ParticleSlots();
        // Written as a subtraction so that slots + wanted is never formed. Objects that are left
        // out use none of the budget: with 40 slots left, an object wanting 50 is left out, yet a
        // later one wanting 30 is still added.
        if (wanted > kMaxParticleSlots - slots) {
            // The first is told where it stands; the rest are counted below.
            if (leftOut++ == 0)
                ReportDataProblem({file, child->Line,
                                   child->name + " is left out: its " + std::to_string(wanted) +
                                       " particles would take the background past " +
                                       std::to_string(kMaxParticleSlots) + " in all"});
            lastLeftOut = child->Line;
            continue;
        }
        // Pools are made only for objects that were kept, after their slots have been counted.
        slots += wanted;
        object->MakePools();
        Objects.push_back(std::move(object));
    }
    // A single left-out object was already reported in full above; only two or more get this
    // summary.
    if (leftOut > 1)
        ReportDataProblem(
            {file, lastLeftOut,
             std::to_string(leftOut) + " objects with particles were left out in all, the last here"});
    const TBlockFilePtr data = FindPathNoNew(root, "Data");
    if (!data || data->MyType != TBlockFile::BLOCK) {
        ReportDataProblem({file, 0, "the background description has no Data block (BackgroundId)"});
        return;
    }
    // The id must equal the stage number for StageBackgroundOutdated to see this background as
    // current.
    id = ReadInt(data, "BackgroundId");
    // Up to five upgrade sounds, looked up by id and number 1 to 5; a file that is missing leaves
    // its slot in Sounds unchanged.
    for (int i = 1; i <= 5; ++i) {
        const std::string sound = AppDirs::BaseDir() + "sfx/upgrades/Chapter-" + std::to_string(id) +
                                  "-Upgrade-" + std::to_string(i) + ".ogg";
        if (FileSystem::Exists(sound)) Sounds[static_cast<size_t>(i - 1)] = NewAppSound(sound, false, false);
    }
}

void TBackground::Update() {
    for (auto& o : Objects) o->Update();
}

void TBackground::Load() {
    // The flag is set before the objects load.
    isLoaded = 1;
    for (auto& o : Objects) o->Load();
}

void TBackground::Free() {
    // Leaving the slot may drop the last reference: keep this alive to the end of Free.
    std::shared_ptr<TBackground> self;
    // Moving out of the slot leaves it empty, so after Free this background is no longer current.
    if (CurrentBackground().get() == this) self = std::move(CurrentBackground());
    isLoaded = 0;
    for (auto& o : Objects) o->Free();
    Objects.clear();
}

void TBackground::Reload() {
    // The slot is kept: a developer reloading the stage background still sees it.
    const bool wasCurrent = CurrentBackground().get() == this;
    // Free empties the slot, so this copy both keeps the background alive through the reload and
    // is put back into the slot afterwards.
    std::shared_ptr<TBackground> keep = wasCurrent ? CurrentBackground() : nullptr;
    Free();
    Window::PollEvents();
    LoadData();
    Load();
    if (wasCurrent) CurrentBackground() = keep;
}

void TBackground::Draw() {
    gBackgroundAlpha = Graphics::GetAlpha();
    // Counts the objects whose UpdateObjAlpha reports true this frame.
    FadesFinished = 0;
    // What still, opaque pictures will cover, gathered from the top down: object i's draw
    // may leave out the first coverAbove[i] areas (those of the objects after it).
    cover_.clear();
    coverAbove_.assign(Objects.size(), 0);
    // When the background is drawn translucent, nothing is collected and every coverAbove_ entry
    // stays 0, so no area is left out. With three objects, where object 2 adds 1 area and object 1
    // adds 2, coverAbove_ becomes {3, 1, 0}.
    if (gBackgroundAlpha >= 1)
        for (size_t i = Objects.size(); i-- > 0;) {
            coverAbove_[i] = cover_.size();
            Objects[i]->AddCover(cover_);
        }
    for (size_t i = 0; i < Objects.size(); ++i) {
        auto& o = Objects[i];
        FadesFinished += o->UpdateObjAlpha(HoldFades) ? 1 : 0;
        o->Update();
        ResetDrawState();
        Graphics::SetCovered(cover_.data(), coverAbove_[i]);
        o->Draw();
    }
    Graphics::SetCovered(nullptr, 0);
    ResetDrawState();
    Graphics::SetRotation(0);
    // Left Alt or Right Alt with B reloads the background and skips the wave aid for that frame.
    if (!Switches().cheats) return;
    if ((Input::KeyDown(Key::LeftAlt) || Input::KeyDown(Key::RightAlt)) && Input::KeyHit(Key::B)) {
        Reload();
        return;
    }
    WavePlacementAid();
}

void TBackground::WavePlacementAid() {
    // Placing the map's waves by hand: A adds one at the pointer, the one under the
    // pointer is red and takes 1-3 (picture), the arrows (move), M and J (mirror); Space
    // prints them all in this file's syntax.
    const float mx = Input::MouseX() - 171, my = Input::MouseY();
    WavePoint* selected = nullptr;
    for (WavePoint& p : points) {
        Image* picture = TBackWaves::WavePicture(p.w);
        if (!picture) continue;
        Graphics::SetScale(p.x1, p.y1);
        TBackgroundObject::DrawCentred(*picture, p.x - 171, p.y);
        const float hw = static_cast<float>(picture->Width()) / 2,
                    hh = static_cast<float>(picture->Height()) / 2;
        // A point whose picture lies under the pointer is selected. Later points overwrite earlier
        // ones, so the topmost point wins.
        if (mx >= p.x - 171 - hw && mx <= p.x - 171 + hw && my >= p.y - hh && my <= p.y + hh) selected = &p;
    }
    if (selected) {
        if (Image* picture = TBackWaves::WavePicture(selected->w)) {
            Graphics::SetColor(255, 0, 0);
            Graphics::SetScale(selected->x1, selected->y1);
            TBackgroundObject::DrawCentred(*picture, selected->x - 171, selected->y);
        }
        for (int k = 0; k < 3; ++k)
            if (Input::KeyHit(Key::Num1 + k)) selected->w = k;
        // The arrow keys test held state, so a point moves 1 px every frame while a key is held.
        if (Input::KeyDown(Key::Left)) selected->x -= 1;
        if (Input::KeyDown(Key::Right)) selected->x += 1;
        if (Input::KeyDown(Key::Up)) selected->y -= 1;
        if (Input::KeyDown(Key::Down)) selected->y += 1;
        // M and J mirror the picture by negating its scale on that axis.
        if (Input::KeyHit(Key::M)) selected->x1 = -selected->x1;
        if (Input::KeyHit(Key::J)) selected->y1 = -selected->y1;
    }
    ResetDrawState();
    if (Input::KeyHit(Key::A)) points.push_back({mx + 171, my, 0, 1, 1});
    // The space bar arrives as an action (it also presses what has focus).
    if (NavInput::ActivateWasSpace() && NavInput::Take(Nav::Activate)) {
        std::string text;
        // Positions and scales are truncated to whole numbers in the printout.
        for (const WavePoint& p : points)
            text += "\tWave {\n\t\tdim = \"" + std::to_string(static_cast<int>(p.x)) + ", " +
                    std::to_string(static_cast<int>(p.y)) + "\"\n\t\tImageIndex = " + std::to_string(p.w) +
                    "\n\t\tTFR = \"" + std::to_string(static_cast<int>(p.x1)) + ", " +
                    std::to_string(static_cast<int>(p.y1)) + "\"\n\t}\n";
        Log::Info(text);
    }
}

TBackgroundObject* TBackground::GetObject(std::string_view wanted) const {
    // Only the query is upper-cased, so an object is found only if its Id is stored in upper case.
    const std::string key = TextEncoding::ToUpper(wanted);
    for (const auto& o : Objects)
        if (o->Id == key) return o.get();
    return nullptr;
}

TBackgroundObject* TBackground::GetObjectWithPointer(std::string_view wanted) const {
    // Like GetObject, but it skips objects whose UpgradePointer is unset.
    const std::string key = TextEncoding::ToUpper(wanted);
    for (const auto& o : Objects)
        if (o->UpgradePointer && o->Id == key) return o.get();
    return nullptr;
}

void TBackground::FinishShowingAndHiding() {
    for (auto& o : Objects) o->FinishShowingAndHiding();
}

std::shared_ptr<TBackground>& CurrentBackground() {
    static std::shared_ptr<TBackground> current;
    return current;
}

TParticlePackage*& BackgroundGlowPool() {
    static TParticlePackage* pool = nullptr;
    return pool;
}

float BackgroundAlpha() {
    return gBackgroundAlpha;
}

std::string StageBackgroundFolder(int stage) {
    static const char* const kFolders[] = {"Forest", "Mountain", "Town", "Orcs", "Imperial"};
    // Stages outside 1 to 5 have no folder and get an empty string.
    if (stage < 1 || stage > 5) return {};
    return AppDirs::BaseDir() + "Gfx/backgrounds/" + kFolders[stage - 1];
}

std::shared_ptr<TBackground> MakeCurrentBackground(const std::string& folder) {
    // The old background is freed, which also empties the slot, before the new one is built. The
    // new background has only its data loaded; the caller must call Load.
    if (auto old = CurrentBackground()) old->Free();
    auto background = std::make_shared<TBackground>(folder);
    background->LoadData();
    CurrentBackground() = background;
    return background;
}

bool StageBackgroundOutdated(int stage) {
    return !CurrentBackground() || CurrentBackground()->id != stage;
}

void LoadStageBackground(int stage) {
    // No work is done while the current background's id already equals the stage.
    if (!StageBackgroundOutdated(stage)) return;
    const std::string folder = StageBackgroundFolder(stage);
    if (!folder.empty()) {
        MakeCurrentBackground(folder)->Load();
    } else if (CurrentBackground()) {
        CurrentBackground()->Load();
    }
}
