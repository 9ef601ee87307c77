#include "play/FlyList.h"

#include <algorithm>

#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"

FlyList::FlyList(TFlyHost& host) : host_(host), tool6_(NewPackage(kBookSparks)) {}

FlyList::~FlyList() {
    // Chips are held by their objects, which clear the chips' links as they go; tiles
    // may be gone already, so they are not touched here.
    objects_.clear();
}

void FlyList::LoadPictures() {
    const std::string dir = AppDirs::BaseDir() + "gfx/effects/";
    TImgPtr coin = GetImg(dir + "cash.png");
    TImgPtr bomb = GetImg(dir + "shieldpower.png");
    if (coin) MidHandleImg(*coin);
    if (bomb) MidHandleImg(*bomb);
    SetPictures(std::move(coin), std::move(bomb));
}

void FlyList::SetPictures(TImgPtr coin, TImgPtr bomb) {
    coin_ = std::move(coin);
    bomb_ = std::move(bomb);
}

// ---------------------------------------------------------------- per frame

void FlyList::Update() {
    ++walking_;
    // Objects appended from here on wait for the next frame; the vector may grow, but
    // each object stays where it is.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        TFlyObject& object = *objects_[i];
        if (!object.isEnded()) object.Update();
    }
    --walking_;
    Sweep();
}

void FlyList::Draw() const {
    for (const auto& object : objects_)
        if (!object->isEnded()) object->Draw();
}

// ---------------------------------------------------------------- the list

namespace {
bool IsBomb(const TFlyObject& object) {
    return dynamic_cast<const TFlyBomb*>(&object) != nullptr;
}
}  // namespace

TFlyObject& FlyList::Append(std::unique_ptr<TFlyObject> object) {
    object->SetHost(&host_);
    // A new object has not started, so it is not finished yet.
    if (IsBomb(*object)) ++bombs_;
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Between walks the list holds no ended object and the counts are those of the last
// sweep; an arrival asking during a walk gets them counted afresh.
int FlyList::Count() const {
    if (walking_ == 0) return static_cast<int>(objects_.size());
    return static_cast<int>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->isEnded(); }));
}

int FlyList::CountFlyObjects() const {
    if (walking_ == 0) return finishedKept_;
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) {
        return !o->isEnded() && o->isFinishedKept();
    }));
}

bool FlyList::IsFlyBombInFlight() const {
    if (walking_ == 0) return bombs_ > 0;
    return std::any_of(objects_.begin(), objects_.end(),
                       [](const auto& o) { return !o->isEnded() && IsBomb(*o); });
}

void FlyList::ClearFlyObjects() {
    for (auto& object : objects_) object->Discard();
    Sweep();
}

void FlyList::ReleaseFlyObjects() {
    ++walking_;
    // By index to the current end: arrivals may launch objects, and those go too.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->Destroy();
    for (auto& object : objects_)
        if (!object->isEnded()) object->LetGo();
    --walking_;
    Sweep();
}

void FlyList::Sweep() {
    if (walking_ > 0) return;
    std::erase_if(objects_, [](const auto& o) { return o->isEnded(); });
    finishedKept_ = bombs_ = 0;
    for (const auto& o : objects_) {
        finishedKept_ += o->isFinishedKept() ? 1 : 0;
        bombs_ += IsBomb(*o) ? 1 : 0;
    }
}

// ---------------------------------------------------------------- creating

TFlyCollectChip& FlyList::CreateFlyCollectChip(const TM3ChipData* kind, int slot, float slotX, float slotY,
                                               int x, int y) {
    return Add<TFlyCollectChip>(kind, slot, slotX, slotY, x, y);
}

TM3FlyingTile& FlyList::CreateM3FlyingTile(TM3Tile& tile, const FlyingCopyPath& path) {
    return Add<TM3FlyingTile>(tile, path);
}

TM3FlyingTile& FlyList::CreateM3FlyingTile(TM3Tile& tile, float x1, float y1, float x2, float y2, float mx1,
                                           float my1, float mx2, float my2, int delay, int life, float startA,
                                           float endA, float startRot, float endRot, float startS,
                                           float endS) {
    return CreateM3FlyingTile(tile, FlyingCopyPath{x1, y1, x2, y2, mx1, my1, mx2, my2, delay, life, startA,
                                                   endA, startRot, endRot, startS, endS});
}

TM3FlyingChip& FlyList::CreateM3FlyingChip(std::shared_ptr<TM3Chip> chip, const FlyingCopyPath& path) {
    return Add<TM3FlyingChip>(std::move(chip), path);
}

TFlyBomb& FlyList::CreateFlyBomb(TM3Tile& target, float fromX, float fromY, int delay, int life) {
    return Add<TFlyBomb>(target, fromX, fromY, delay, life, bomb_);
}

TFlyModeReverser& FlyList::CreateFlyModeReverser(TImgPtr picture, float fromX, float fromY, float toX,
                                                 float toY, int slot, int life) {
    return Add<TFlyModeReverser>(std::move(picture), fromX, fromY, toX, toY, slot, life);
}

TFlyOutAndFlyInChip& FlyList::CreateFlyOutAndFlyInChip(std::shared_ptr<TM3Chip> chip, TM3ChipData* newKind,
                                                       float x, float y, int delay, int life) {
    return Add<TFlyOutAndFlyInChip>(std::move(chip), newKind, x, y, delay, life);
}

TFlyingCash& FlyList::CreateFlyingCash(int x, int y) {
    return Add<TFlyingCash>(x, y, coin_);
}

TFlyTool6Effect& FlyList::CreateFlyTool6Effect(TImgPtr picture, int x, int y) {
    return Add<TFlyTool6Effect>(std::move(picture), x, y, *tool6_);
}
