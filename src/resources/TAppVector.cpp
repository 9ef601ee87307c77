/*
 * Poses and places a figure's part tree. Selecting a state or animation sets each part's CurrState
 * or CurrAnim. Calculate then applies the animation and works out each part's drawn angle, scale,
 * position and alpha from its Hook's results, parent before children. The root overrides those
 * steps to take its values from the Base fields, and CountCorners measures the figure's bounds
 * from the parts' picture corners.
 */
#include "resources/TAppVector.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "platform/TextEncoding.h"

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return TextEncoding::ToUpper(a) == TextEncoding::ToUpper(b);
}
}  // namespace

void TAppVectorState::MarkLoaded() {
    LoadedRotation = Rotation;
    LoadedScaleX = ScaleX;
    LoadedScaleY = ScaleY;
    LoadedAngle = Angle;
}

// ---------------------------------------------------------------- animations

void TAppVectorAnim::CountStepState(TAppVectorState& work, float per,
                                    const std::vector<TAppVectorState>& states) const {
    // Steps are limited to the shorter of the two lists. Example: fractions {0, 0.5, 1} and per
    // 0.75 pick steps 1 and 2, with t = 0.25 / 0.5 = 0.5, halfway between the two states.
    const int steps = std::min(Steps(), static_cast<int>(StatesPer.size()));
    if (steps <= 0) return;
    int lower = 0, upper = 0;
    // per at or below 0, or a single step, takes step 0; per at or above 1 takes the last step.
    if (per <= 0 || steps < 2) {
        lower = upper = 0;
    } else if (per >= 1) {
        lower = upper = steps - 1;
    } else {
        // Fractions out of order can leave per outside every pair: the nearer end holds.
        lower = upper = per < StatesPer[0] ? 0 : steps - 1;
        for (int i = 0; i + 1 < steps; ++i) {
            if (StatesPer[static_cast<size_t>(i)] <= per && per <= StatesPer[static_cast<size_t>(i + 1)]) {
                lower = i;
                upper = i + 1;
                break;
            }
        }
    }
    const int li = StatesInd[static_cast<size_t>(lower)], ui = StatesInd[static_cast<size_t>(upper)];
    const int count = static_cast<int>(states.size());
    if (li < 0 || li >= count || ui < 0 || ui >= count) return;
    const TAppVectorState& lo = states[static_cast<size_t>(li)];
    const TAppVectorState& hi = states[static_cast<size_t>(ui)];
    const float partPer = StatesPer[static_cast<size_t>(upper)] - StatesPer[static_cast<size_t>(lower)];
    const float currPer = per - StatesPer[static_cast<size_t>(lower)];
    // Two steps at the same fraction give partPer 0; t is then 1 and the upper state is taken
    // whole.
    const float t = partPer == 0 ? 1.0f : currPer / partPer;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    work.Dist = mix(lo.Dist, hi.Dist);
    work.Angle = mix(lo.Angle, hi.Angle);
    work.Rotation = mix(lo.Rotation, hi.Rotation);
    work.ScaleX = mix(lo.ScaleX, hi.ScaleX);
    work.ScaleY = mix(lo.ScaleY, hi.ScaleY);
    work.Alpha = mix(lo.Alpha, hi.Alpha);
    work.hx = lo.hx;
    work.hy = lo.hy;
}

void TAppVectorAnim::AddStep(int stateIndex, float per) {
    // Fractions are compared at 1/100000, truncated, so 0.123451 and 0.123459 count as equal.
    auto key = [](float p) { return static_cast<long>(p * 100000); };
    const bool hasZero =
        std::any_of(StatesPer.begin(), StatesPer.end(), [&](float p) { return key(p) == 0; });
    const bool hasOne =
        std::any_of(StatesPer.begin(), StatesPer.end(), [&](float p) { return key(p) == 100000; });
    // With no steps yet, the new one becomes 0; while no step is at 1, one beyond the last becomes
    // 1. Example: with steps {0, 0.5}, adding 0.3 stays 0.3 and adding 0.9 becomes 1.
    if (StatesPer.empty() && !hasZero)
        per = 0;
    else if (!StatesPer.empty() && !hasOne && key(per) > key(StatesPer.back()))
        per = 1;
    // Inserted after every step with an equal key, so steps at one fraction keep the order they
    // were added in.
    size_t at = 0;
    while (at < StatesPer.size() && key(StatesPer[at]) <= key(per)) ++at;
    StatesPer.insert(StatesPer.begin() + static_cast<long>(at), per);
    StatesInd.insert(StatesInd.begin() + static_cast<long>(at), stateIndex);
}

// ---------------------------------------------------------------- the pose

void TAppVector::SetCurrStateInd(int i) {
    if (i >= 0 && i < static_cast<int>(States.size())) {
        CurrState = States[static_cast<size_t>(i)];
        CurrStateInd = i;
    }
    // Children get i even when this part lacks state i, so each part decides for itself.
    for (auto& v : vectors) v->SetCurrStateInd(i);
}

void TAppVector::SetCurrAnim(std::string_view animName, float per) {
    const TAppVectorAnim* anim = Root ? Root->GetAnim(animName) : nullptr;
    if (!anim) {
        SetCurrAnimClear();
        return;
    }
    std::vector<TAppVector*> parts;
    ListVectors(*this, parts);
    for (TAppVector* p : parts) {
        p->CurrAnim = anim;
        p->CurrAnimPer = per;
    }
}

void TAppVector::SetCurrAnimInd(int i, float per) {
    if (!Root || i < 0 || i >= static_cast<int>(Root->anims.size())) {
        SetCurrAnimClear();
        return;
    }
    SetCurrAnim(Root->anims[static_cast<size_t>(i)].name, per);
    // Two animations of the same name: the index decides.
    std::vector<TAppVector*> parts;
    ListVectors(*this, parts);
    // GetAnim returns the first animation of a name, so the pointer is set again from the index.
    for (TAppVector* p : parts) p->CurrAnim = &Root->anims[static_cast<size_t>(i)];
}

void TAppVector::ClearAnimTree() {
    CurrAnim = nullptr;
    for (auto& v : vectors) v->ClearAnimTree();
}

void TAppVector::SetCurrAnimClear() {
    ClearAnimTree();
    PopCurrState();
}

void TAppVector::PopCurrState() {
    // Without a pushed state the part falls back to its first state; with no states, CurrState is
    // left as it is.
    if (PopState)
        CurrState = *PopState;
    else if (!States.empty())
        CurrState = States.front();
}

const TAppVectorState* TAppVector::GetState(int i) const {
    if (i < 0 || i >= static_cast<int>(States.size())) return nullptr;
    return &States[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- calculating

void TAppVector::CountCurrentState() {
    if (CurrAnim) CurrAnim->CountStepState(CurrState, CurrAnimPer, States);
}

void TAppVector::CountMyRotation() {
    // Children are aimed from the parent's DrawAngle, not its DrawRot, so a part's own Rotation
    // turns its picture but not the parts hung on it. Example: a parent with DrawAngle 30 and
    // Rotation 10 gets DrawRot 40, and its child with Angle 20 gets DrawAngle 50.
    DrawAngle = (Hook ? Hook->DrawAngle : 0) + CurrState.Angle;
    DrawRot = DrawAngle + CurrState.Rotation;
}

// Root is read without a check, so it must be set on every part before calculating.
void TAppVector::CountMyScale() {
    // Sizes follow the root, not the parent: a breathing body does not swell its arms.
    DrawScaleX = Root->DrawScaleX * CurrState.ScaleX;
    DrawScaleY = Root->DrawScaleY * CurrState.ScaleY;
}

void TAppVector::CountMyPosition() {
    const float px = Hook ? Hook->DrawX : 0, py = Hook ? Hook->DrawY : 0;
    const float a = DrawAngle * Curves::kDegToRad;
    // The offset is polar from the parent's position, each axis scaled on its own. Example: a
    // parent at (100, 50) with DrawAngle 90, Dist 40 and scales 1 gives (100, 90).
    DrawX = px + DrawScaleX * CurrState.Dist * std::cos(a);
    DrawY = py + DrawScaleY * CurrState.Dist * std::sin(a);
}

void TAppVector::CountMyAlpha() {
    // Alpha multiplies down the tree: a parent at 0.5 and an own alpha of 0.8 give 0.4.
    DrawAlpha = (Hook ? Hook->DrawAlpha : 1) * CurrState.Alpha;
}

void TAppVector::Calculate(bool withRect) {
    // Position reads DrawAngle and DrawScale, so both are computed first, and children run last so
    // that their Hook's values are this frame's.
    CountCurrentState();
    CountMyRotation();
    CountMyScale();
    CountMyPosition();
    CountMyAlpha();
    if (withRect) CountMyRect();
    for (auto& v : vectors) v->Calculate(withRect);
}

const TAVOImage* TAppVector::CurrentPicture() const {
    if (!Root) return nullptr;
    const int n = CurrState.n;
    // A picture index outside the root's list, or a picture with no size, counts as no picture;
    // GetWidth and GetHeight then give 0.
    if (n < 0 || n >= static_cast<int>(Root->gfx.size())) return nullptr;
    const TAVOImage& pic = Root->gfx[static_cast<size_t>(n)];
    if (pic.Width <= 0 || pic.Height <= 0) return nullptr;
    return &pic;
}

int TAppVector::GetWidth() const {
    const TAVOImage* pic = CurrentPicture();
    return pic ? pic->Width : 0;
}

int TAppVector::GetHeight() const {
    const TAVOImage* pic = CurrentPicture();
    return pic ? pic->Height : 0;
}

void TAppVector::CountMyRect() {
    const TAVOImage* pic = CurrentPicture();
    hasRect = pic != nullptr;
    if (!pic) return;
    const float hx = std::trunc(CurrState.hx), hy = std::trunc(CurrState.hy);
    const float w = static_cast<float>(pic->Width), h = static_cast<float>(pic->Height);
    // Corners start at the truncated handle, scaled: a 40×20 picture with handle (10, 5) at scale
    // 1 has corners (-10, -5), (30, -5), (30, 15) and (-10, 15) before turning.
    const float cx[4] = {-hx * DrawScaleX, (w - hx) * DrawScaleX, (w - hx) * DrawScaleX, -hx * DrawScaleX};
    const float cy[4] = {-hy * DrawScaleY, -hy * DrawScaleY, (h - hy) * DrawScaleY, (h - hy) * DrawScaleY};
    const float rot = DrawRot * Curves::kDegToRad, c = std::cos(rot), sn = std::sin(rot);
    for (size_t i = 0; i < 4; ++i) {
        const float x = std::trunc(cx[i]), y = std::trunc(cy[i]);
        // The corner turned about the part's position (the matrix form keeps unturned
        // corners exact, so truncating does not lose a pixel).
        polyX[i] = static_cast<int>(DrawX + x * c - y * sn);
        polyY[i] = static_cast<int>(DrawY + x * sn + y * c);
    }
}

// ---------------------------------------------------------------- the root

void ListVectors(TAppVector& part, std::vector<TAppVector*>& out) {
    out.push_back(&part);
    for (auto& v : part.vectors) ListVectors(*v, out);
}

TAppVector* TAppVectorObj::GetVector(std::string_view partName) const {
    std::vector<TAppVector*> parts;
    ListVectors(const_cast<TAppVectorObj&>(*this), parts);
    for (TAppVector* p : parts)
        if (SameName(p->name, partName)) return p;
    return nullptr;
}

const TAppVectorAnim* TAppVectorObj::GetAnim(std::string_view animName) const {
    for (const auto& a : anims)
        if (a.name == animName) return &a;
    return nullptr;
}

int TAppVectorObj::AnimIndex(std::string_view animName) const {
    for (size_t i = 0; i < anims.size(); ++i)
        if (anims[i].name == animName) return static_cast<int>(i);
    return -1;
}

void TAppVectorObj::SortVectorsDraw() {
    AllVectors.clear();
    // AllVectors is a snapshot: parts added later are missing from it until this runs again.
    ListVectors(*this, AllVectors);
    std::stable_sort(AllVectors.begin(), AllVectors.end(),
                     [](const TAppVector* a, const TAppVector* b) { return a->Layer < b->Layer; });
}

void TAppVectorObj::CalculateObj(bool withRect) {
    Calculate(withRect);
    if (withRect) {
        CountCorners(0);
        CountCorners(1);
    }
}

void TAppVectorObj::CountCorners(int mode) {
    // The Base values are saved because mode 0 resets them to measure the plain figure and must
    // put them back.
    const float rot = BaseRotation, sx = BaseScaleX, sy = BaseScaleY;
    if (mode == 0) {
        BaseRotation = 0;
        BaseScaleX = BaseScaleY = 1;
        Calculate(true);
    }
    std::vector<TAppVector*> parts;
    ListVectors(*this, parts);
    float minX = 3000000, maxX = -3000000, minY = 3000000, maxY = -3000000;
    for (const TAppVector* p : parts) {
        if (p->hasRect) {
            for (size_t i = 0; i < 4; ++i) {
                minX = std::min(minX, static_cast<float>(p->polyX[i]));
                maxX = std::max(maxX, static_cast<float>(p->polyX[i]));
                minY = std::min(minY, static_cast<float>(p->polyY[i]));
                maxY = std::max(maxY, static_cast<float>(p->polyY[i]));
            }
        } else {
            // A part without a picture counts as its position alone.
            minX = std::min(minX, p->DrawX);
            maxX = std::max(maxX, p->DrawX);
            minY = std::min(minY, p->DrawY);
            maxY = std::max(maxY, p->DrawY);
        }
    }
    MyMinX = static_cast<int>(minX);
    MyMaxX = static_cast<int>(maxX);
    MyMinY = static_cast<int>(minY);
    MyMaxY = static_cast<int>(maxY);
    const float w = maxX - minX, h = maxY - minY;
    // The box's x and y are relative to the root's drawn position: minX 90 with DrawX 100 gives
    // -10.
    const std::array<float, 4> box{minX - DrawX, minY - DrawY, w, h};
    if (mode == 0) {
        CurrState.Width = w;
        CurrState.Height = h;
        CurrState.box = box;
        // Also written to the selected state, because selecting a state copies it over CurrState
        // and the size would otherwise be lost.
        if (CurrStateInd >= 0 && CurrStateInd < static_cast<int>(States.size())) {
            auto& s = States[static_cast<size_t>(CurrStateInd)];
            s.Width = w;
            s.Height = h;
            s.box = box;
        }
        BaseRotation = rot;
        BaseScaleX = sx;
        BaseScaleY = sy;
        // Recalculated with the Base values back, so the parts are left as drawn and mode 1
        // measures that.
        Calculate(true);
    } else {
        CurrState.TempWidth = w;
        CurrState.TempHeight = h;
        CurrState.tempBox = box;
    }
}

void TAppVectorObj::CountMyRotation() {
    // The root's own Angle and Dist are not used: its turn is BaseRotation, and its children are
    // aimed from that.
    DrawAngle = BaseRotation;
    DrawRot = BaseRotation + CurrState.Rotation;
}

void TAppVectorObj::CountMyScale() {
    // The root's own ScaleX and ScaleY are not used; the other parts multiply theirs by these.
    DrawScaleX = BaseScaleX;
    DrawScaleY = BaseScaleY;
}

void TAppVectorObj::CountMyAlpha() {
    DrawAlpha = CurrState.Alpha * BaseAlpha;
}
