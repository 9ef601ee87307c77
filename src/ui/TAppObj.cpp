/*
 * Keeps a tree of UI objects in which each parent owns its children through shared pointers in
 * Objects, and each child points back through a raw Parent. Update and Draw recurse through
 * enabled objects, parent before children. Each object derives its absolute position, scale,
 * rotation, alpha and colour from its parent's values, computed earlier in the same pass. Children
 * may be added, removed or freed during a walk over them. Removal then only clears Parent and
 * flags a sweep, run when the outermost walk ends. Insertions at the front are counted so the
 * running walk keeps its place.
 */
#include "ui/TAppObj.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "platform/Graphics.h"
#include "platform/TextEncoding.h"

template <class F>
void TAppObj::ForEachChild(F&& f) {
    // Walks can nest through callbacks. Erasing is deferred until the outermost one finishes,
    // because erasing would shift indices under an active loop.
    ++walks_;
    // end is fixed at the start, so children appended during the walk are not visited in this
    // pass.
    size_t end = Objects.size(), seenFront = frontInserts_;
    for (size_t i = 0; i < end && i < Objects.size(); ++i) {
        // Example: the child at index 2 inserts one child at the front. Then ++i gives 3 and the
        // correction gives 4, the next unvisited child, which has moved from 3 to 4.
        if (frontInserts_ != seenFront) {
            // Children put first during the walk moved the rest along.
            i += frontInserts_ - seenFront;
            end += frontInserts_ - seenFront;
            seenFront = frontInserts_;
            if (i >= Objects.size()) break;
        }
        TAppObj* c = Objects[i].get();
        // Skips entries removed during a walk, which stay in Objects with Parent cleared or moved.
        if (c->Parent == this) f(*c);
    }
    if (--walks_ == 0 && needsSweep_) SweepChildren();
}

void TAppObj::SweepChildren() {
    needsSweep_ = false;
    // A child taken out and put back during the walk holds two places; the later one stays.
    std::vector<TAppObj*> kept;
    // Going backwards keeps erasures from shifting the entries still to be checked. It also means
    // the later of two duplicate places is kept.
    for (size_t i = Objects.size(); i-- > 0;) {
        TAppObj* c = Objects[i].get();
        const bool duplicate = std::find(kept.begin(), kept.end(), c) != kept.end();
        if (c->Parent != this || duplicate)
            Objects.erase(Objects.begin() + static_cast<std::ptrdiff_t>(i));
        else
            kept.push_back(c);
    }
}

// Converts the offset to polar form, adds the angle and converts back, so its length is kept.
void RotateOffset(float dx, float dy, float angle, float& outX, float& outY) {
    const float r = std::sqrt(dx * dx + dy * dy);
    const float a = std::atan2(dy, dx) / Curves::kDegToRad;
    outX = r * std::cos((a + angle) * Curves::kDegToRad);
    outY = r * std::sin((a + angle) * Curves::kDegToRad);
}

void TAppObj::FreeObjects() {
    if (walks_ > 0) {
        // The walk still holds the children; they are erased when it ends.
        needsSweep_ = needsSweep_ || !Objects.empty();
        for (size_t i = 0; i < Objects.size(); ++i)
            if (Objects[i]->Parent == this) Objects[i]->Free();
        return;
    }
    // Moving the list out first means that anything a child's Free does to this object's Objects
    // touches an empty list, not the one being looped over.
    auto children = std::move(Objects);
    Objects.clear();
    for (auto& c : children) c->Free();
}

void TAppObj::Free() {
    // Own resources first, then the subclass hook, then the children.
    FreeBasic();
    OnFree();
    FreeObjects();
}

void TAppObj::CopyStandardFrom(const TAppObj& o) {
    Dim = o.Dim.Copy();
    TFR = o.TFR.Copy();
    Rgb = o.Rgb.Copy();
}

void TAppObj::CopyDataFrom(const TAppObj& o) {
    // The shared position, transform and colour data first, then whatever the subclass copies.
    CopyStandardFrom(o);
    CopyOwnFrom(o);
}

std::string TAppObj::ToString2(const std::string& indent) const {
    std::string s =
        indent + "OBJECT '" + Name + "' - " + std::to_string(Dim.x) + ", " + std::to_string(Dim.y) + "\n";
    // Recurses one tab deeper per level. It lists every entry in Objects, including those pending
    // a sweep.
    for (const auto& c : Objects) s += c->ToString2(indent + "\t");
    return s;
}

void TAppObj::DrawSettings() {
    Graphics::SetBlend(Blend);
    Graphics::SetAlpha(Alpha);
    Graphics::SetScale(ScaleX, ScaleY);
    Graphics::SetRotation(Rotation);
    Graphics::SetColor(Red, Green, Blue);
}

void TAppObj::DrawObjects() {
    ForEachChild([](TAppObj& c) { c.Draw(); });
}

// Settings are applied again after the children, because drawing them changed the graphics state,
// so that OnDrawEnd draws with this object's own settings.
void TAppObj::DrawSelf() {
    DrawSettings();
    OnDraw();
    DrawObjects();
    DrawSettings();
    OnDrawEnd();
}

void TAppObj::Draw() {
    if (isEnabled) DrawSelf();
}

void TAppObj::UpdateSettings() {
    // Root defaults: origin, unit scale, no rotation, full alpha.
    float px = 0, py = 0, psx = 1, psy = 1, prot = 0, palpha = 1;
    if (Parent) {
        px = Parent->x;
        py = Parent->y;
        psx = Parent->ScaleX;
        psy = Parent->ScaleY;
        prot = Parent->Rotation;
        palpha = Parent->Alpha;
    }
    float rx, ry;
    // The local offset is turned by the parent's rotation, then scaled by its scale. Example: a
    // parent at (100, 50) with scale 2 and no rotation, and Dim (10, 5), give x = 120, y = 60.
    RotateOffset(Dim.x, Dim.y, prot, rx, ry);
    x = px + rx * psx;
    y = py + ry * psy;
    // Scale and alpha multiply down the tree and rotation adds up, but colour is the object's own.
    ScaleX = psx * TFR.sx;
    ScaleY = psy * TFR.sy;
    Rotation = prot + TFR.Rotation;
    Alpha = palpha * Rgb.a;
    Red = Rgb.r;
    Green = Rgb.g;
    Blue = Rgb.b;
}

void TAppObj::UpdateObjects() {
    ForEachChild([](TAppObj& c) { c.Update(); });
}

void TAppObj::UpdateSelf() {
    // OnUpdate sees this frame's absolute values, and children update last, so theirs build on
    // this object's.
    OnCountSettings();
    UpdateObjectType();
    UpdateSettings();
    OnUpdate();
    UpdateObjects();
}

void TAppObj::Update() {
    if (isEnabled) UpdateSelf();
}

void TAppObj::AddObject(std::shared_ptr<TAppObj> o, bool atEnd) {
    if (!o) return;
    // Upper-cased so that FindObject's upper-case key matches.
    o->Name = TextEncoding::ToUpper(o->Name);
    o->Parent = this;
    if (atEnd) {
        Objects.push_back(std::move(o));
    } else {
        Objects.insert(Objects.begin(), std::move(o));
        // Counted so that a ForEachChild in progress can correct its index.
        ++frontInserts_;
    }
}

std::shared_ptr<TAppObj> TAppObj::RemoveObject(TAppObj* o) {
    if (!o || o->Parent != this) return nullptr;
    for (auto it = Objects.begin(); it != Objects.end(); ++it) {
        if (it->get() != o) continue;
        o->Parent = nullptr;
        // During a walk the entry stays and a copy of the pointer is returned. A caller that adds
        // it again leaves it in two places until the sweep keeps the later one.
        if (walks_ > 0) {
            // Erased when the walk ends; until then the list keeps it alive.
            needsSweep_ = true;
            return *it;
        }
        auto removed = std::move(*it);
        Objects.erase(it);
        return removed;
    }
    return nullptr;
}

void TAppObj::DropObjects() {
    // Parent is cleared first, so walks and FindObject ignore these children at once.
    for (auto& o : Objects) o->Parent = nullptr;
    if (walks_ > 0)
        needsSweep_ = needsSweep_ || !Objects.empty();
    else
        Objects.clear();
}

void TAppObj::RemoveFromParent() {
    if (Parent) Parent->RemoveObject(this);
}

void TAppObj::Calculate() {
    UpdateSettings();
    ForEachChild([](TAppObj& c) { c.Calculate(); });
}

void TAppObj::ClearButtons() {
    ForEachChild([](TAppObj& c) { c.ClearButtons(); });
}

void TAppObj::Enable() {
    isEnabled = 1;
    OnEnable();
}

void TAppObj::Disable() {
    isEnabled = 0;
    OnDisable();
}

void TAppObj::SetTFR(const TTFR& t) {
    SetS(t.sx, t.sy);
    SetRot(t.Rotation);
}

void TAppObj::SetXY(float nx, float ny) {
    Dim.x = nx;
    Dim.y = ny;
}

void TAppObj::SetS(float sx, float sy) {
    TFR.sx = sx;
    TFR.sy = sy;
}

void TAppObj::SetRGB(int r, int g, int b) {
    Rgb.r = r;
    Rgb.g = g;
    Rgb.b = b;
}

void TAppObj::SetStateData(float nx, float ny, float sx, float sy, float rotation, float /*spare*/, int r,
                           int g, int b, float a) {
    SetXY(nx, ny);
    SetRot(rotation);
    SetS(sx, sy);
    SetA(a);
    SetRGB(r, g, b);
}

TAppObj* TAppObj::FindObject(std::string_view name) const {
    // Direct children are checked first, then each child's subtree in order.
    const std::string key = TextEncoding::ToUpper(name);
    // Children taken out during a walk stay in Objects until it ends, but are not found.
    for (const auto& c : Objects)
        if (c->Parent == this && c->Name == key) return c.get();
    for (const auto& c : Objects)
        if (c->Parent == this)
            if (TAppObj* hit = c->FindObject(key)) return hit;
    return nullptr;
}

TAppObj* TAppObj::FindObjectInd(int i) const {
    // Indexes Objects as it stands, including entries waiting for a sweep.
    if (i < 0 || static_cast<size_t>(i) >= Objects.size()) return nullptr;
    return Objects[static_cast<size_t>(i)].get();
}

TScreen* TAppObj::FindRootScreen() {
    // Starts at this object itself and climbs through Parent.
    for (TAppObj* o = this; o; o = o->Parent)
        if (TScreen* s = o->AsScreen()) return s;
    return nullptr;
}

TAppObj* TAppObj::RootScreenObject() {
    for (TAppObj* o = this; o; o = o->Parent)
        if (o->AsScreen()) return o;
    return nullptr;
}

void TAppObj::LoadBasic(const TBlockFilePtr& block) {
    if (HasPath(block, "PinTo")) {
        // Layouts attach objects to a named anchor elsewhere in the screen (a sliding
        // pop-up's centre); a missing anchor leaves the object where it was loaded.
        TAppObj* target = nullptr;
        // Runs before Name and position are read, and needs this object already attached to find
        // the root screen.
        if (TAppObj* root = RootScreenObject()) target = root->FindObject(ReadString(block, "PinTo"));
        if (target && target != this && Parent)
            if (auto self = Parent->RemoveObject(this)) target->AddObject(std::move(self));
    }
    Id = static_cast<int>(ReadFloat(block, "Id"));
    Name = TextEncoding::ToUpper(ReadString(block, "Name"));
    if (HasPath(block, "isAlphaSensitive")) isAlphaSensitive = ReadInt(block, "isAlphaSensitive");
    const float nx = ReadFloat(block, "XY", 0), ny = ReadFloat(block, "XY", 1);
    SetXY(nx, ny);
    SetStandardPosition(nx, ny);
    // Width and height are set only when the third XY value is nonzero.
    if (ReadFloat(block, "XY", 2) != 0) SetWH(ReadFloat(block, "XY", 2), ReadFloat(block, "XY", 3));
    if (HasPath(block, "Scale")) SetS(ReadFloat(block, "Scale", 0), ReadFloat(block, "Scale", 1));
    if (HasPath(block, "Alpha")) SetA(ReadFloat(block, "Alpha", 0));
    if (HasPath(block, "RGB"))
        SetRGB(static_cast<int>(ReadFloat(block, "RGB", 0)), static_cast<int>(ReadFloat(block, "RGB", 1)),
               static_cast<int>(ReadFloat(block, "RGB", 2)));
    if (HasPath(block, "Rotation")) SetRot(ReadFloat(block, "Rotation", 0));
}

void TAppObj::LoadSubObjects(const TBlockFilePtr& block) {
    // Each sub-block becomes a child through the kind factory, and unknown kinds are skipped.
    for (const auto& sub : GetAllBlocks(block)) CreateObjectFromBlock(sub, this);
}

void TAppObj::Load(const TBlockFilePtr& block) {
    // Shared fields first, then the subclass's own data, then the children, which may search the
    // tree built so far.
    LoadBasic(block);
    LoadTypeData(block);
    LoadSubObjects(block);
}

std::shared_ptr<TAppObj> NewAppObj(std::string_view name, int nx, int ny, TAppObj* parent) {
    auto o = std::make_shared<TAppObj>();
    o->Name = TextEncoding::ToUpper(name);
    o->SetXY(static_cast<float>(nx), static_cast<float>(ny));
    if (parent) parent->AddObject(o);
    return o;
}
