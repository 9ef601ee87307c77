/*
 * Reads and runs tutorial tips. ParseTipCondition and ParseTipAction turn one upper-cased line of
 * words into a condition or action object. Load builds a tip from its block, refusing the whole
 * tip at the first bad line or when it has no SHOW. Check asks every condition; Show clears the
 * arrows and runs the first action. Each Update then eases Alpha toward dAlpha, moves to the next
 * action once the current one isDone, and bobs the arrows. Update returns true only after Hide,
 * once the fade is over.
 */
#include "campaign/tutorial/TTip.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "datafiles/NumberText.h"
#include "datafiles/TextSplit.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "ui/ClassManager.h"

namespace {
// A chip's arrow stands this far above the chip's centre.
constexpr float kChipArrowRise = 64;
// A spark's arrow stands this far from the spark's centre (the glow is wider than a chip),
// below it when the spark is higher than this on the screen.
constexpr float kSparkArrowRise = 72;
constexpr float kSparkArrowBelowUnder = 260;
float SinD(float deg) {
    return std::sin(deg * Curves::kPi / 180.0f);
}
float CosD(float deg) {
    return std::cos(deg * Curves::kPi / 180.0f);
}

// The words after the kind, each a number; false when one is missing or is not a number.
bool Numbers(const std::vector<std::string>& words, size_t count, std::vector<float>& out) {
    // For example, "ARROW 100 200" has 3 words, fewer than 4, so it fails; words past count are
    // ignored.
    if (words.size() < count + 1) return false;
    for (size_t i = 1; i <= count; ++i) {
        if (!NumberText::IsNumber(words[i])) return false;
        out.push_back(NumberText::ReadFloat(words[i]));
    }
    return true;
}
}  // namespace

// ---------------------------------------------------------------- parsing

std::unique_ptr<TTipC> ParseTipCondition(const std::string& text, const TTipWorld& world, std::string& why) {
    why.clear();
    // Upper-cased first, so keywords and screen names match in any case.
    const auto words = SplitChar(TextEncoding::ToUpper(text), ' ');
    // A blank line gives null with why left empty, which Load skips without a report.
    if (words.empty() || words[0].empty()) return nullptr;
    const std::string& kind = words[0];
    std::vector<float> n;
    if (kind == "SCREEN") {
        if (words.size() < 2 || !world.ScreenExists(words[1])) {
            why = "names no screen: \"" + text + "\"";
            return nullptr;
        }
        return std::make_unique<TCondScreen>(words[1]);
    }
    if (kind == "LEVELSTAGE" && Numbers(words, 2, n))
        return std::make_unique<TCondLevelAndStage>(static_cast<int>(n[0]), static_cast<int>(n[1]));
    if (kind == "CHIPPRESENT" && Numbers(words, 1, n))
        return std::make_unique<TCondChipPresent>(static_cast<int>(n[0]));
    // A value outside 0..2 falls through to the unknown-condition report.
    if (kind == "PLAYKIND" && Numbers(words, 1, n) && n[0] >= 0 && n[0] <= 2)
        return std::make_unique<TCondPlayKind>(static_cast<int>(n[0]));
    if (kind == "TIPDONE" && Numbers(words, 1, n))
        return std::make_unique<TCondTipDone>(static_cast<int>(n[0]));
    // Written as 1 to 6 and stored as 0 to 5.
    if (kind == "POWERUPCHARGED" && Numbers(words, 1, n) && n[0] >= 1 && n[0] <= 6)
        return std::make_unique<TCondPowerUpCharged>(static_cast<int>(n[0]) - 1);
    if (kind == "CANAFFORDUPGRADE") return std::make_unique<TCondCanAffordUpgrade>();
    why = "unknown or incomplete condition \"" + text + "\"";
    return nullptr;
}

std::unique_ptr<TTipA> ParseTipAction(const std::string& text, std::string& why) {
    why.clear();
    const auto words = SplitChar(TextEncoding::ToUpper(text), ' ');
    if (words.empty() || words[0].empty()) return nullptr;
    const std::string& kind = words[0];
    std::vector<float> n;
    if (kind == "SHOW") return std::make_unique<TActShow>();
    if (kind == "SHOWHINT") return std::make_unique<TActShowHint>();
    if (kind == "LIGHTUPREDS") return std::make_unique<TActLightUpReds>();
    if (kind == "DELAY" && Numbers(words, 1, n)) return std::make_unique<TActDelay>(static_cast<int>(n[0]));
    if (kind == "ARROW" && Numbers(words, 3, n))
        return std::make_unique<TActArrow>(static_cast<int>(n[0]), static_cast<int>(n[1]), n[2]);
    if (kind == "SPARKARROW") return std::make_unique<TActSparkArrow>();
    if (kind == "CHIPARROW" && Numbers(words, 1, n))
        return std::make_unique<TActChipArrow>(static_cast<int>(n[0]));
    why = "unknown or incomplete action \"" + text + "\"";
    return nullptr;
}

// ---------------------------------------------------------------- actions

void TActShow::Run(TTip& tip, TTipWorld& world) {
    // Sets only the target; Update eases Alpha toward it.
    tip.dAlpha = 1;
    world.TipShown(tip.id);
}

void TActArrow::Run(TTip& tip, TTipWorld&) {
    TArrow a;
    a.x = x;
    a.y = y;
    a.rot = rot;
    tip.Arrows.push_back(a);
}

void TActChipArrow::Run(TTip& tip, TTipWorld& world) {
    float cx = 0, cy = 0;
    // With no such chip no arrow is added, and the action still counts as run.
    if (!world.FindChip(idek, cx, cy)) return;
    TArrow a;
    a.x = static_cast<int>(cx);
    a.y = static_cast<int>(cy - kChipArrowRise);
    // follow makes Update keep the arrow over the chip as the chip moves.
    a.follow = idek;
    tip.Arrows.push_back(a);
}

void TActSparkArrow::Run(TTip& tip, TTipWorld& world) {
    float sx = 0, sy = 0;
    if (!world.FindAffordableSpark(sx, sy)) return;
    TArrow a;
    a.x = static_cast<int>(sx);
    // For example, a spark at y 200, which is above 260, gets its arrow at 272, turned 180.
    const bool below = sy < kSparkArrowBelowUnder;
    a.y = static_cast<int>(below ? sy + kSparkArrowRise : sy - kSparkArrowRise);
    a.rot = below ? 180.0f : 0.0f;
    tip.Arrows.push_back(a);
}

// ---------------------------------------------------------------- arrow

void TArrow::update() {
    per = Approach(per, dPer, 0.05f, -1);
    // Each time per reaches its target the target flips, so the arrow bobs for ever.
    if (per == dPer) dPer = dPer == 0 ? 1.0f : 0.0f;
}

float TArrow::DrawX() const {
    // The bob is 30 along the angle rot + 90: with rot 0 and per 1, DrawX is x and DrawY is y +
    // 30.
    return x + 30 * SinD(90 * per) * CosD(rot + 90);
}

float TArrow::DrawY() const {
    return y + 30 * SinD(90 * per) * SinD(rot + 90);
}

void TArrow::draw(float alpha, Image* picture) const {
    if (!picture) return;
    Graphics::SetBlend(Blend::Alpha);
    // The arrow squashes as it bobs: scale (0.75, 1) at per 0 and (1, 0.75) at per 1.
    Graphics::SetScale(0.75f + 0.25f * SinD(90 * per), 0.75f + 0.25f * CosD(90 * per));
    Graphics::SetRotation(rot);
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(alpha * 0.5f);
    // A black half-alpha copy, 2 to the right and 2 below, serves as its shadow.
    Graphics::DrawImage(*picture, DrawX() + 2, DrawY() + 2);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(alpha);
    Graphics::DrawImage(*picture, DrawX(), DrawY());
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
}

// ---------------------------------------------------------------- the tip

bool TTip::Load(const TBlockFilePtr& block, const std::string& text, const TTipWorld& world) {
    auto problem = [&block](const std::string& what, const TBlockFilePtr& at) {
        // Reports name the block's source file, else "Tutorial.txt", and the entry's line, else
        // the block's.
        const std::string file = block->Source ? block->Source->path : "Tutorial.txt";
        ReportDataProblem({file, at ? at->Line : block->Line, "tip skipped: " + what});
    };
    id = static_cast<int>(ReadFloat(block, "Id"));
    DrawY = static_cast<int>(ReadFloat(block, "DrawY"));
    TextLine = text;
    TextNumber = static_cast<int>(ReadFloat(block, "Text"));
    Conditions.clear();
    Actions.clear();
    std::string why;
    // The first bad entry refuses the whole tip; blank entries are dropped.
    for (const auto& e : GetEntries(block->GetBlock("Conditions"), "c")) {
        auto c = ParseTipCondition(e->GetString(0), world, why);
        if (!why.empty()) {
            problem("tip " + std::to_string(id) + " " + why, e);
            return false;
        }
        if (c) Conditions.push_back(std::move(c));
    }
    for (const auto& e : GetEntries(block->GetBlock("Actions"), "a")) {
        auto a = ParseTipAction(e->GetString(0), why);
        if (!why.empty()) {
            problem("tip " + std::to_string(id) + " " + why, e);
            return false;
        }
        if (a) Actions.push_back(std::move(a));
    }
    // A tip that never shows its band would wait for ever and hold back every tip after it.
    if (!HasShowAction()) {
        problem("tip " + std::to_string(id) + " has no SHOW action", nullptr);
        return false;
    }
    // A placeholder layout until Layout runs; the text column is centred on 512.
    Height = 20;
    TextX = 512 - kTextWidth / 2;
    TextY = DrawY + 10;
    return true;
}

const std::string& TTip::TextFor(InputDevice hand) const {
    // Device text falls back to TextLine when it is empty.
    if (hand == InputDevice::Keys && !TextKeys.empty()) return TextKeys;
    if (hand == InputDevice::Pad && !TextPad.empty()) return TextPad;
    return TextLine;
}

void TTip::Layout() {
    const auto& style = TextClasses().TutorialText;
    // Remembers which device the text was laid out for.
    laidOutFor_ = NavInput::Device();
    Text = FormatText(TextFor(laidOutFor_), style ? style->Font : nullptr, kTextWidth, 0);
    Height = Text.Height + 20;
    // For example, with DrawY 600 and text 40 high, Height is 60 and TextY is 600 + 30 - 20 = 610,
    // leaving 10 clear above and below.
    TextY = static_cast<int>(DrawY + Height * 0.5f - Text.Height * 0.5f);
}

bool TTip::HasShowAction() const {
    return std::any_of(Actions.begin(), Actions.end(),
                       [](const auto& a) { return dynamic_cast<const TActShow*>(a.get()) != nullptr; });
}

bool TTip::Check(const TTipWorld& world) const {
    // With no conditions a tip always passes.
    for (const auto& c : Conditions)
        if (!c->isChecked(world)) return false;
    return true;
}

void TTip::Show(TTipWorld& world) {
    Arrows.clear();
    Alpha = dAlpha = 0;
    isHiding = 0;
    CurrAction = 0;
    // Show restarts from the first action, so a tip can be shown again.
    Action = nullptr;
    if (!Actions.empty()) {
        Action = Actions[0].get();
        Action->Run(*this, world);
    }
}

void TTip::Hide() {
    dAlpha = 0;
    isHiding = 1;
}

void TTip::GetAction(TTipWorld& world) {
    const int count = static_cast<int>(Actions.size());
    // CurrAction equal to the count means all actions have run, and it stays there.
    if (CurrAction >= count) return;
    ++CurrAction;
    if (CurrAction >= count) {
        CurrAction = count;
        return;
    }
    Action = Actions[static_cast<size_t>(CurrAction)].get();
    Action->Run(*this, world);
}

void TTip::UpdateActions(TTipWorld& world) {
    // The last action stays current until the tip ends.
    if (!Action) {
        GetAction(world);
        return;
    }
    // isDone is asked only while a later action exists, so the last action never ends by itself.
    // For example, with SHOW, DELAY 500 and ARROW, ARROW runs once DELAY is done.
    if (CurrAction + 1 < static_cast<int>(Actions.size()) && Action->isDone(world)) {
        Action = nullptr;
        GetAction(world);
    }
}

bool TTip::Update(TTipWorld& world) {
    Alpha = Approach(Alpha, dAlpha, 0.05f, -1);
    UpdateActions(world);
    for (auto& a : Arrows) {
        a.update();
        float cx = 0, cy = 0;
        // If the chip is gone, the arrow stays where it last was.
        if (a.follow && world.FindChip(a.follow, cx, cy)) {
            a.x = static_cast<int>(cx);
            a.y = static_cast<int>(cy - kChipArrowRise);
        }
    }
    // Alpha 0 alone is not enough, since a tip is also at 0 before its SHOW.
    return Alpha == 0 && dAlpha == 0 && isHiding;
}

void TTip::Draw(Image* arrow) const {
    for (const auto& a : Arrows) a.draw(Alpha, arrow);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(Alpha * 0.5f);
    // The band spans the wide screen, -171 to 1195.
    Graphics::DrawRect(-171, static_cast<float>(DrawY), 1366, static_cast<float>(Height));
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(Alpha);
    auto& t = const_cast<TFormatedText&>(Text);
    t.DrawWithTextClass(TextX, TextY, TextClasses().TutorialText, 1);
    Graphics::SetAlpha(1);
}
