#include "effects/TBackground.h"

#include <algorithm>

#include "audio/TAppSound.h"
#include "datafiles/DataProblem.h"
#include "datafiles/DevSwitches.h"
#include "effects/BackgroundKinds.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"

namespace {
float gBackgroundAlpha = 1;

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
    if (!FileSystem::Exists(file)) {
        ReportDataProblem({file, 0, "the background description is missing"});
        return;
    }
    const TBlockFilePtr root = LoadBlockFile(file);
    for (const TBlockFilePtr& child : GetAllBlocks(FindPath(root, "Objects"))) {
        if (child->MyType != TBlockFile::BLOCK) continue;
        std::unique_ptr<TBackgroundObject> object = MakeBackgroundObject(child->name);
        if (!object) {
            // The rest of the scene still draws.
            ReportDataProblem({file, child->Line, "unknown background object kind \"" + child->name + "\""});
            continue;
        }
        object->LoadStandard(Path, child);
        object->LoadData(child, Path);
        Objects.push_back(std::move(object));
    }
    id = ReadInt(FindPath(root, "Data"), "BackgroundId");
    for (int i = 1; i <= 5; ++i) {
        const std::string sound = AppDirs::BaseDir() + "sfx/upgrades/Chapter-" + std::to_string(id) +
                                  "-Upgrade-" + std::to_string(i) + ".ogg";
        if (FileSystem::Exists(sound)) Sounds[static_cast<size_t>(i - 1)] = NewAppSound(sound, false, false);
    }
}

void TBackground::Load() {
    isLoaded = 1;
    for (auto& o : Objects) o->Load();
}

void TBackground::Free() {
    // Leaving the slot may drop the last reference: keep this alive to the end of Free.
    std::shared_ptr<TBackground> self;
    if (CurrentBackground().get() == this) self = std::move(CurrentBackground());
    isLoaded = 0;
    for (auto& o : Objects) o->Free();
    Objects.clear();
}

void TBackground::Reload() {
    // The slot is kept: a developer reloading the stage background still sees it.
    const bool wasCurrent = CurrentBackground().get() == this;
    std::shared_ptr<TBackground> keep = wasCurrent ? CurrentBackground() : nullptr;
    Free();
    Window::PollEvents();
    LoadData();
    Load();
    if (wasCurrent) CurrentBackground() = keep;
}

void TBackground::Draw() {
    gBackgroundAlpha = Graphics::GetAlpha();
    FadesFinished = 0;
    for (auto& o : Objects) {
        FadesFinished += o->UpdateObjAlpha(HoldFades) ? 1 : 0;
        o->Update();
        ResetDrawState();
        o->Draw();
    }
    ResetDrawState();
    Graphics::SetRotation(0);
    if (Switches().cheats && (Input::KeyDown(Key::LeftAlt) || Input::KeyDown(Key::RightAlt)) &&
        Input::KeyHit(Key::B))
        Reload();
}

TBackgroundObject* TBackground::GetObject(std::string_view wanted) const {
    const std::string key = TextEncoding::ToUpper(wanted);
    for (const auto& o : Objects)
        if (o->Id == key) return o.get();
    return nullptr;
}

TBackgroundObject* TBackground::GetObjectWithPointer(std::string_view wanted) const {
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

float BackgroundAlpha() {
    return gBackgroundAlpha;
}

std::string StageBackgroundFolder(int stage) {
    static const char* const kFolders[] = {"Forest", "Mountain", "Town", "Orcs", "Imperial"};
    if (stage < 1 || stage > 5) return {};
    return AppDirs::BaseDir() + "Gfx/backgrounds/" + kFolders[stage - 1];
}

std::shared_ptr<TBackground> MakeCurrentBackground(const std::string& folder) {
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
    if (!StageBackgroundOutdated(stage)) return;
    const std::string folder = StageBackgroundFolder(stage);
    if (!folder.empty()) {
        MakeCurrentBackground(folder)->Load();
    } else if (CurrentBackground()) {
        CurrentBackground()->Load();
    }
}
