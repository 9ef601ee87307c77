/*
 * Animates the four summary band members, each a jointed vector figure. They are kept in one
 * lazily built table: a member whose figure fails to load stays in the table with no object, and
 * Get hides it. Step runs breathing, then the head turn, then the member's own Update, each adding
 * small scale, angle or rotation offsets to named parts of the figure; Draw then draws the figure
 * as those offsets leave it. Playing motions come from TAnglePlayer sequences that ease between
 * listed angles, with pauses drawn from the cosmetic random stream.
 */
#include "campaign/dialogs/TBand.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "platform/AppDirs.h"
#include "resources/VectorLoader.h"

namespace {
// The table lives in a function-local static, built empty on first use; Setup fills it, FreeAll
// empties it and Get reads it.
std::array<std::unique_ptr<TBand>, TBand::kMembers>& Band() {
    static std::array<std::unique_ptr<TBand>, TBand::kMembers> band;
    return band;
}

// Moves a phase toward its target by speed per frame unit; true when it has arrived.
bool BandToward(float& value, float target, float speed) {
    value = Approach(value, target, speed, -1);
    // A phase counts as arrived only when it equals the target exactly; the breathing, the head
    // and Aurora's right arm flip their target on that step.
    return value == target;
}
}  // namespace

// ---------------------------------------------------------------- angle players

void TAnglePlayer::Update(int64_t now, float delta) {
    // An empty sequence, never filled or a one-shot one that has finished, leaves curr where it
    // last was.
    if (angles.empty()) return;
    // A nonzero time that now has passed means the pause after the last angle is over: step to the
    // next angle and ease on from wherever the part is now.
    if (time != 0 && now > time) {
        time = 0;
        ++index;
        if (index >= static_cast<int>(angles.size())) {
            index = 0;
            // A one-shot player clears its angles after the last one and keeps per at 1, so angles
            // given to it later jump curr to their first angle at once and ease from there to the
            // second.
            if (oneShot) {
                angles.clear();
                return;
            }
        }
        start = curr;
        per = 0;
    }
    end = static_cast<float>(angles[static_cast<size_t>(index)]);
    per = std::min(1.0f, per + speed * delta);
    // The pause is chosen once, on arrival: 1 to 3 pauseUnitMs for a looping player (250, 500 or
    // 750 ms at the default), or the time 1 for a one-shot player, which is already past on the
    // next update, so its strokes run without a pause.
    if (per == 1 && time == 0) time = oneShot ? 1 : now + Random::Cosmetic().Int(1, 3) * pauseUnitMs;
    // SinDeg(90 * per) eases out: with start 0, end 2 and per 0.5 the part sits at about 1.41,
    // already past halfway.
    curr = start + Curves::SinDeg(90 * per) * (end - start);
}

// ---------------------------------------------------------------- the band

TBand::TBand() {
    // Each member draws its own breathing and head speeds from the cosmetic stream, so the four
    // figures do not move in step.
    RandomStream& r = Random::Cosmetic();
    breathspeed = r.Float(0.015f, 0.02f);
    HeadMove = r.Float(0.008f, 0.01f);
}

// Only empty slots are filled, so a second call keeps the members already loaded; a member whose
// figure failed is still stored, with no Obj.
void TBand::Setup() {
    auto& band = Band();
    if (!band[AURORA]) band[AURORA] = std::make_unique<TBandAurora>();
    if (!band[AMETHYS]) band[AMETHYS] = std::make_unique<TBandAmethys>();
    if (!band[DWARF]) band[DWARF] = std::make_unique<TBandDwarf>();
    if (!band[BARD]) band[BARD] = std::make_unique<TBandBard>();
}

TBand* TBand::Get(int i) {
    if (i < 0 || i >= kMembers) return nullptr;
    TBand* m = Band()[static_cast<size_t>(i)].get();
    // A slot whose figure did not load counts as absent here, so callers need not check Obj.
    return m && m->Obj ? m : nullptr;
}

void TBand::FreeAll() {
    for (auto& m : Band()) m.reset();
}

int TBand::CountAtStage(int stage) {
    // Stage 0 or below still shows Aurora alone, stage 3 shows three members, and any stage past 4
    // shows all four.
    return std::clamp(stage, 1, kMembers);
}

bool TBand::Load(const std::string& relativePath, std::initializer_list<std::string_view> parts) {
    path_ = AppDirs::BaseDir() + relativePath;
    Obj = LoadVectorObject(path_);
    // A figure without the parts the summary moves is left out rather than half animated.
    if (Obj && !HasVectorParts(*Obj, path_, parts)) Obj.reset();
    // On failure the member's constructor returns early, so its own part pointers stay null, and
    // Step does nothing for lack of Obj.
    if (!Obj) return false;
    // Body, Head and Down are in the part list each member's constructor gives Load, so these
    // lookups follow a successful check.
    Body = Obj->GetVector("Body");
    Head = Obj->GetVector("Head");
    Down = Obj->GetVector("Down");
    return true;
}

void TBand::UpdateBreath() {
    // BPer swings between 1 and -1, because the target flips on arriving at either end, so the
    // scale offset s runs between -0.005 and 0.005.
    if (BandToward(BPer, dBPer, breathspeed)) dBPer = dBPer == 1 ? -1 : 1;
    const float s = 0.005f * Curves::SinDeg(90 * BPer);
    if (Body) Body->AddSpecialScale(s, s);
    if (Down) Down->AddSpecialScale(s, s);
}

void TBand::UpdateHeadMove() {
    const int64_t now = GameTimeNow();
    // Once the pause set below has run out, the head turns back the other way.
    if (HeadTime != 0 && now > HeadTime) {
        dHPer = dHPer == 1 ? -1 : 1;
        HeadTime = 0;
    }
    // On arrival the head holds for 500 to 2000 ms before its target flips.
    if (BandToward(HPer, dHPer, HeadMove) && HeadTime == 0)
        HeadTime = now + Random::Cosmetic().Int(1, 4) * 500;
}

void TBand::UpdateHead() {
    UpdateHeadMove();
    // A head turned fully (HPer 1 or -1) is rotated by plus or minus HeadRotationAngle: 3 by
    // default, 1 for the dwarf.
    if (Head) Head->AddSpecialRotation(Curves::SinDeg(90 * HPer) * HeadRotationAngle);
}

void TBand::Step() {
    // Breathing runs first, so the bard's Update reads this frame's BPer.
    if (!Obj) return;
    UpdateBreath();
    UpdateHead();
    Update();
}

void TBand::Draw(float yOffset) {
    if (Obj) DrawVectorObject(*Obj, static_cast<float>(DrawX), DrawY + yOffset);
}

// ---------------------------------------------------------------- Aurora

TBandAurora::TBandAurora() {
    DrawX = 234;
    if (!Load("gfx/Band/Aurora/Vectors.avo",
              {"Head", "Body", "Down", "LeftArmBase", "RightArmBase", "RightArmHand", "Fingers"}))
        return;
    LeftArmBase = Obj->GetVector("LeftArmBase");
    RightArmBase = Obj->GetVector("RightArmBase");
    RightArmHand = Obj->GetVector("RightArmHand");
    Fingers = Obj->GetVector("Fingers");
    Arm.angles = {-2, 0, 1, -3, 2};
    Arm.speed = ArmPlaySpeed;
    Hand.angles = {-1, 1, 2, -2, 0};
    Hand.speed = HandPlaySpeed;
}

void TBandAurora::Update() {
    const int64_t now = GameTimeNow();
    // dRPer starts at 0, which RPer already equals, so the first step flips it to -1; the right
    // arm then swings between -1 and 1, an angle of -2 to 2.
    if (BandToward(RPer, dRPer, RHandSpeed)) dRPer = dRPer != -1 ? -1 : 1;
    if (RightArmBase) RightArmBase->AddSpecialAngle(2 * Curves::SinDeg(90 * RPer));
    // Playing harder runs the same sequences faster and wider.
    Arm.speed = ArmPlaySpeed * Vigour;
    Hand.speed = HandPlaySpeed * Vigour;
    Arm.Update(now, ::Delta);
    Hand.Update(now, ::Delta);
    // At Vigour 1.5 the arm's player runs at 0.0375 and its angles come out 1.5 times their listed
    // size; the fingers get twice that again.
    if (LeftArmBase) LeftArmBase->AddSpecialAngle(Arm.curr * Vigour);
    if (Fingers) Fingers->AddSpecialAngle(Hand.curr * Vigour * 2);
}

// ---------------------------------------------------------------- Amethys

TBandAmethys::TBandAmethys() {
    // Far enough right that her hat clears the summary's gold line.
    DrawX = 840;
    if (!Load("gfx/Band/Amethys/Vectors.avo",
              {"Head", "Body", "Down", "Eyes", "LeftArmBase", "RightArmBase", "Flute"}))
        return;
    Eyes = Obj->GetVector("Eyes");
    LeftArm = Obj->GetVector("LeftArmBase");
    RightArm = Obj->GetVector("RightArmBase");
    Flute = Obj->GetVector("Flute");
    LeftArmPlayer.angles = {-3, 0, 2, -4, 3, -1, 1};
    LeftArmPlayer.speed = 0.01f;
}

void TBandAmethys::Update() {
    const int64_t now = GameTimeNow();
    // Eyes open for 750..4500 ms, then closed over the flute for 750..3000 ms.
    if (now > EyesTime) {
        EyesTime = now + Random::Cosmetic().Int(1, EyesSwitch == 1 ? 4 : 6) * 750;
        EyesSwitch = !EyesSwitch;
    }
    if (Eyes) {
        Eyes->isImageDisabled = !EyesSwitch;
        Eyes->AddSpecialAngle(Curves::SinDeg(90 * HPer) * HeadRotationAngle);
    }
    LeftArmPlayer.Update(now, ::Delta);
    const float a = LeftArmPlayer.curr;
    if (LeftArm) LeftArm->AddSpecialAngle(a);
    if (Flute) Flute->AddSpecialAngle(a);
    // Both arms and the flute follow one player; the right arm swings twice as far.
    if (RightArm) RightArm->AddSpecialAngle(2 * a);
}

// ---------------------------------------------------------------- the dwarf

TBandDwarf::TBandDwarf() {
    DrawX = 1059;
    HeadRotationAngle = 1;
    if (!Load("gfx/Band/Dwarf/Vectors.avo",
              {"Head", "Body", "Down", "LeftArm", "LeftArmHand", "RightArmMore", "RightArmHand"}))
        return;
    LeftArm = Obj->GetVector("LeftArm");
    LeftArmHand = Obj->GetVector("LeftArmHand");
    RightArm = Obj->GetVector("RightArmMore");
    RightArmHand = Obj->GetVector("RightArmHand");
    for (TAnglePlayer* p : {&Left, &HLeft, &Right, &HRight}) {
        p->speed = 0.1f;
        p->oneShot = true;
    }
}

void TBandDwarf::LeftHit() {
    Left.angles = {0, 6, 0};
    HLeft.angles = {0, 12, 0};
}

void TBandDwarf::RightHit() {
    Right.angles = {0, -3, 0};
}

void TBandDwarf::Update() {
    const int64_t now = GameTimeNow();
    RandomStream& r = Random::Cosmetic();
    // The first routine beat comes 500 ms after the first update.
    if (RoutineTime == 0) RoutineTime = now + 500;
    if (now > RoutineTime) {
        // Each beat schedules the next one 250 to 850 ms later, and a rest (any entry other than 0
        // or 1) replaces that with 750 to 1200 ms. RIndex advances before it is read, so the first
        // beat plays Routine[1]: left, left, right, rest, right, right, left, rest, then round
        // again.
        RoutineTime = now + r.Int(1, 7) * 100 + 150;
        RIndex = (RIndex + 1) % static_cast<int>(Routine.size());
        switch (Routine[static_cast<size_t>(RIndex)]) {
            case 0:
                LeftHit();
                break;
            case 1:
                RightHit();
                break;
            default:
                RoutineTime = now + r.Int(5, 8) * 150;
                break;
        }
    }
    // The hand gets three times the arm's angle plus HLeft's own stroke: at the top of a left hit
    // that is 3 * 6 + 12 = 30.
    for (TAnglePlayer* p : {&Left, &HLeft, &Right, &HRight}) p->Update(now, ::Delta);
    if (LeftArm) LeftArm->AddSpecialAngle(Left.curr);
    if (LeftArmHand) LeftArmHand->AddSpecialRotation(3 * Left.curr);
    if (LeftArmHand) LeftArmHand->AddSpecialRotation(HLeft.curr);
    if (RightArm) RightArm->AddSpecialAngle(Right.curr);
    if (RightArmHand) RightArmHand->AddSpecialRotation(3 * Right.curr);
    if (RightArmHand) RightArmHand->AddSpecialRotation(HRight.curr);
}

// ---------------------------------------------------------------- the bard

TBandBard::TBandBard() {
    DrawX = 18;
    if (!Load("gfx/Band/Bard/Vectors.avo",
              {"Head", "Body", "BodyMore", "Down", "RightArmBase", "Guitar", "LeftArmBase"}))
        return;
    BodyMore = Obj->GetVector("BodyMore");
    RightArm = Obj->GetVector("RightArmBase");
    Guitar = Obj->GetVector("Guitar");
    LeftArm = Obj->GetVector("LeftArmBase");
    LeftArmPlayer.angles = {-3, 2, -3, 2, -4, 3};
    LeftArmPlayer.speed = 0.02f;
    // The left arm pauses 150 to 450 ms between angles; the right arm keeps the default unit, 250
    // to 750 ms.
    LeftArmPlayer.pauseUnitMs = 150;
    RightArmPlayer.angles = {-6, 3, 5, -2, 6, -3, 2, 0};
    RightArmPlayer.speed = 0.025f;
}

void TBandBard::UpdateHead() {
    UpdateHeadMove();
    // The bard turns his head with an angle offset rather than the rotation the base class uses.
    if (Head) Head->AddSpecialAngle(Curves::SinDeg(90 * HPer) * HeadRotationAngle);
}

void TBandBard::Update() {
    const int64_t now = GameTimeNow();
    // BodyMore breathes with the same BPer and size as Body, which UpdateBreath set earlier in
    // this Step.
    const float s = 0.005f * Curves::SinDeg(90 * BPer);
    if (BodyMore) BodyMore->AddSpecialScale(s, s);
    LeftArmPlayer.Update(now, ::Delta);
    RightArmPlayer.Update(now, ::Delta);
    if (LeftArm) LeftArm->AddSpecialAngle(LeftArmPlayer.curr);
    if (RightArm) RightArm->AddSpecialAngle(RightArmPlayer.curr);
    // The lute follows the strumming arm.
    if (Guitar) Guitar->AddSpecialRotation(0.5f * RightArmPlayer.curr);
}
