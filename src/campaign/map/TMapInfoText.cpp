/*
 * Animates the map's signs letter by letter. CreateNew splits a text into letters set side by side
 * and centred on cx, each with a start time later than the one before. Each letter runs Showing,
 * Waiting, Hiding and Done on its own clock and throws sparkles while lit. UpdateAll steps every
 * sign in the static list and drops the ones whose letters are all done. The screen draws the
 * band, the sparkle package and then DrawAll, and the static font serves both measuring and
 * drawing.
 */
#include "campaign/map/TMapInfoText.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleRecipes.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/TextEncoding.h"

// ---------------------------------------------------------------- one letter

void TMIChar::FollowPer() {
    // The letter comes first and its glow follows; hiding, the glow goes first.
    if (Per > 0.5f) {
        // At Per 0.75 the letter shows fully with its glow at 0.5; at Per 0.25 the letter shows at
        // 0.5 with no glow.
        Alpha[0] = 1;
        Alpha[1] = (Per - 0.5f) / 0.5f;
    } else {
        Alpha[0] = Per / 0.5f;
        Alpha[1] = 0;
    }
}

bool TMIChar::Update_Show() {
    // Before its start time a letter reports false and Per stays 0.
    if (GameTimeNow() < Time) return false;
    // At Delta 1, kStep 0.01 takes 100 frames to show a letter fully.
    Per += kStep * Delta;
    if (Per > 1) {
        Per = 1;
        // The 2000 ms wait starts the moment the letter is full.
        Time = GameTimeNow() + kWaitMs;
        State = Waiting;
    }
    FollowPer();
    return true;
}

bool TMIChar::Update_Wait() {
    Alpha = {1, 1};
    if (GameTimeNow() > Time) {
        State = Hiding;
        // Hiding starts from full.
        Per = 1;
    }
    return true;
}

bool TMIChar::Update_Hide() {
    Per -= kStep * Delta;
    if (Per < 0) {
        Per = 0;
        State = Done;
    }
    FollowPer();
    return true;
}

bool TMIChar::Update(TParticlePackage* sparkles) {
    const int64_t now = GameTimeNow();
    // A showing letter is lit only once Per has moved off 0; hiding letters throw no sparkles.
    const bool lit = State == Waiting || (State == Showing && Per != 0);
    if (lit && now > PartTime) {
        // Every 50 ms, three sparkles land at points inside the letter's box.
        PartTime = now + kSparkleEveryMs;
        RandomStream& r = Random::Cosmetic();
        for (int i = 0; i < 3; ++i) {
            const int sx = x + r.Int(0, w), sy = y + r.Int(0, h);
            const float size = r.Float(0.25f, 0.35f);
            MapTrail(sx, sy, kSparkleLifeMs, size, r.Int(0, 1), sparkles);
        }
    }
    // The pulsars advance every frame, even before the letter shows.
    Pulsar.Update();
    PulsarScale.Update();
    switch (State) {
        case Showing:
            Shown = Update_Show();
            break;
        case Waiting:
            Shown = Update_Wait();
            break;
        case Hiding:
            Shown = Update_Hide();
            break;
        default:
            // A Done letter reports false, so it draws nothing.
            Shown = false;
            break;
    }
    return Shown;
}

void TMIChar::Draw() const {
    // Shown comes from the last Update, so a letter that was never updated draws nothing.
    if (!Shown) return;
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(Alpha[0]);
    Graphics::SetScale(1, 1);
    Graphics::DrawText(T, static_cast<float>(x), static_cast<float>(y));
    // The glow: a larger amber copy that flickers and breathes, kept centred on the letter.
    const float e = PulsarScale.p;
    // At PulsarScale 1 the glow is 5% larger; moving it back by half its growth keeps it centred:
    // a letter 40 wide shifts 1 px left.
    const float grow = kGlowGrowth * e;
    // The glow's alpha runs from a quarter of Alpha[1] at Pulsar 0 to all of Alpha[1] at Pulsar 1.
    Graphics::SetAlpha(Alpha[1] * 0.25f + Pulsar.p * Alpha[1] * 0.75f);
    Graphics::SetBlend(Blend::Light);
    Graphics::SetColor(255, 150, 0);
    Graphics::SetScale(1 + grow, 1 + grow);
    Graphics::DrawText(T, x - w * grow * 0.5f, y - h * grow * 0.5f);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
}

// ---------------------------------------------------------------- a sign

bool TMapInfoText::isVisible() const {
    // Letters that have not started yet have both alphas at 0, so they do not count as visible.
    return std::any_of(Text.begin(), Text.end(),
                       [](const TMIChar& c) { return c.Alpha[0] != 0 || c.Alpha[1] != 0; });
}

bool TMapInfoText::Update(TParticlePackage* sparkles) {
    bool done = true;
    for (TMIChar& c : Text) {
        c.Update(sparkles);
        // Every letter is stepped, even after one that is not done.
        done = done && c.State == TMIChar::Done;
    }
    return done;
}

void TMapInfoText::Draw() const {
    Graphics::SetImageFont(Font());
    for (const TMIChar& c : Text) c.Draw();
}

std::shared_ptr<ImageFont>& TMapInfoText::Font() {
    static std::shared_ptr<ImageFont> font;
    return font;
}

int TMapInfoText::TextWidth(const std::string& text) {
    if (Font()) return Font()->TextWidth(text);
    // Measuring without a font also selects the built-in font for drawing.
    Graphics::SetImageFont(nullptr);
    return Graphics::TextWidth(text);
}

int TMapInfoText::TextHeight() {
    if (Font()) return Font()->Height();
    Graphics::SetImageFont(nullptr);
    return Graphics::TextHeight();
}

std::vector<TMIChar> TMapInfoText::ConvertStringToMIChar(const std::string& text, int x, int y) {
    std::vector<TMIChar> letters;
    const int h = TextHeight();
    // Each code point becomes one letter, so a multi-byte character stays whole.
    for (char32_t cp : TextEncoding::Utf8ToCodePoints(text)) {
        TMIChar c;
        TextEncoding::AppendUtf8(c.T, cp);
        c.x = x;
        c.y = y;
        c.w = TextWidth(c.T);
        c.h = h;
        // Each letter starts where the one before ends, and all share the same height.
        x += c.w;
        letters.push_back(std::move(c));
    }
    return letters;
}

TMapInfoText& TMapInfoText::CreateNew(const std::string& text, int cx, int y, int delayMs) {
    auto sign = std::make_unique<TMapInfoText>();
    const int w = TextWidth(text);
    // A text 300 wide at cx 512 starts at x 362, lifted kLift (100) above y.
    sign->Text = ConvertStringToMIChar(text, cx - w / 2, y - kLift);
    const int64_t now = GameTimeNow();
    for (size_t i = 0; i < sign->Text.size(); ++i)
        sign->Text[i].Time = now + delayMs + static_cast<int64_t>(i) * kLetterDelayMs;
    List().push_back(std::move(sign));
    // The reference lasts until UpdateAll drops the finished sign.
    return *List().back();
}

std::vector<std::unique_ptr<TMapInfoText>>& TMapInfoText::List() {
    static std::vector<std::unique_ptr<TMapInfoText>> list;
    return list;
}

void TMapInfoText::UpdateAll(TParticlePackage* sparkles) {
    // Nothing adds or removes signs while they step; the finished ones go after.
    std::vector<std::unique_ptr<TMapInfoText>> kept;
    for (auto& sign : List())
        if (!sign->Update(sparkles)) kept.push_back(std::move(sign));
    // Finished signs are destroyed here, when the old list is replaced.
    List() = std::move(kept);
}

namespace {
void PlainState() {
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
}
}  // namespace

void TMapInfoText::DrawBand(float fade) {
    PlainState();
    // The state is made plain even when fade is 0, so callers get it either way.
    if (fade <= 0) return;
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(fade * 0.5f);
    Graphics::DrawRect(-171, kBandTop, 1366, kBandHeight);
    PlainState();
}

void TMapInfoText::DrawAll() {
    PlainState();
    // Signs are drawn in the order they were created.
    for (const auto& sign : List()) sign->Draw();
}

bool TMapInfoText::AnyVisible() {
    const auto& list = List();
    return std::any_of(list.begin(), list.end(), [](const auto& s) { return s->isVisible(); });
}
