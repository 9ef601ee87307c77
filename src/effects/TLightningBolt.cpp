/*
 * Builds and animates lightning bolts as chains of straight segments between two points.
 * CreateBasicLine cuts the straight path at random sorted fractions and pushes each cut sideways.
 * Update rebuilds that shape through RandomizeMe every kReshapeMs and moves a front and a tail
 * index along the segment list, lighting only the segments between them. Each TLGLine draws itself
 * from the pictures that LoadLightningImages loads once.
 */
#include "effects/TLightningBolt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/RandomStream.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"

namespace {
constexpr float kSway = 80.0f;
// scale in CreateBasicLine is the path distance between two cuts divided by kSway: 40 px between
// cuts gives 0.5, 80 px gives 1.
constexpr float kJaggedness = 1.0f / kSway;
constexpr int kReshapeMs = 40;
// Segments the front and the tail move per 60 Hz frame.
constexpr float kGrowth = 10.0f;
}  // namespace

const LightningImages& LoadLightningImages() {
    static const LightningImages images = [] {
        LightningImages im;
        const std::string dir = AppDirs::BaseDir() + "gfx/effects/lightning/";
        for (int i = 0; i < 3; ++i) im.line[i] = GetImg(dir + "line" + std::to_string(i) + ".png", -1);
        if (!im.line[0]) return im;
        // The cap ends at its handle; the stretched pieces start there.
        const float h = std::floor(ImgHeight(*im.line[0]) / 2);
        // The cap's handle is its last column at half height (a 9 px high picture gives row 4), so
        // the cap ends at a segment's start and the stretched pieces begin on that same row.
        SetImgHandle(*im.line[0], ImgWidth(*im.line[0]) - 1, h);
        for (int i = 1; i < 3; ++i)
            if (im.line[i]) SetImgHandle(*im.line[i], 0, h);
        return im;
    }();
    return images;
}

// From (0, 0) to (30, 40) this gives rot about 53.13 degrees and odl 50.
void TLGLine::Set(float ax, float ay, float bx, float by) {
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    rot = std::atan2(by - ay, bx - ax) * 180.0f / Curves::kPi;
    odl = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

void TLGLine::Update() {
    a = Approach(a, da, 0.2f, -1);
}

void TLGLine::draw() const {
    const float outer = Graphics::GetAlpha();
    const LightningImages& im = LoadLightningImages();
    // Clamped because CreateBasicLine adds up to ±25 to each channel: 240 + 25 draws as 255.
    Graphics::SetColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    Graphics::SetRotation(rot);
    Graphics::SetAlpha(a * outer);
    if (im.line[0]) {
        Graphics::SetScale(thick, thick);
        im.line[0]->draw(x1, y1);
    }
    if (im.line[1]) {
        // Stretched along the segment by its length and across it by thick, from the segment start
        // and turned by rot.
        Graphics::SetScale(odl, thick);
        im.line[1]->draw(x1, y1);
    }
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(outer);
}

std::unique_ptr<TLightningBolt> TLightningBolt::BetweenChips(float x1, float y1, float x2, float y2,
                                                             int64_t now) {
    RandomStream& look = Random::Cosmetic();
    const int g = look.Int(200, 255), b = look.Int(200, 255);
    return std::make_unique<TLightningBolt>(x1, y1, x2, y2, 0.3f, 0, g, b, 750, std::function<void()>{}, now);
}

TLightningBolt::TLightningBolt(float x1, float y1, float x2, float y2, float thick, int r, int g, int b,
                               int lifeMs, std::function<void()> atEnd, int64_t now)
    : atEnd_(std::move(atEnd)), x1_(x1), y1_(y1), x2_(x2), y2_(y2), red_(r), green_(g), blue_(b) {
    lifeTime_ = now + lifeMs;
    length_ = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    sideRot_ = std::atan2(y2 - y1, x2 - x1) * 180.0f / Curves::kPi + 90.0f;
    CreateBasicLine(thick, r, g, b);
}

void TLightningBolt::CreateBasicLine(float thick, int r, int g, int b) {
    RandomStream& rnd = Random::Cosmetic();
    thick_ = thick;
    // One cut per 10 px, truncated: a 400 px bolt gets 40 cuts and 41 segments, and under 10 px
    // there are no cuts, so the bolt is one straight segment.
    const int k = static_cast<int>(length_ / 10);
    std::vector<float> fractions(static_cast<size_t>(std::max(k, 0)));
    for (float& p : fractions) p = rnd.Float();
    std::sort(fractions.begin(), fractions.end());

    const float side = sideRot_ * Curves::kPi / 180.0f;
    float px = std::trunc(x1_), py = std::trunc(y1_);
    float prevP = 0, prevD = 0;
    std::vector<TLGLine> lines;
    lines.reserve(fractions.size() + 1);
    for (float p : fractions) {
        const float scale = length_ * kJaggedness * (p - prevP);
        // Near the end the sway dies away so the bolt lands on its target.
        const float envelope = p > 0.95f ? 20.0f * (1.0f - p) : 1.0f;
        float d = static_cast<float>(rnd.Int(-80, 80));
        // Blends the fresh offset with the previous one by scale: previous 20, fresh 60 and scale
        // 0.5 give 40, which the envelope then shrinks near the end.
        d = (d - (1.0f - scale) * (d - prevD)) * envelope;
        const float qx = std::trunc(x1_ + (x2_ - x1_) * p) + d * std::cos(side);
        const float qy = std::trunc(y1_ + (y2_ - y1_) * p) + d * std::sin(side);
        TLGLine line;
        line.Set(px, py, qx, qy);
        line.thick = thick * (1.0f + rnd.Float(-0.5f, 0.5f));
        line.r = r + rnd.Int(-25, 25);
        line.g = g + rnd.Int(-25, 25);
        line.b = b + rnd.Int(-25, 25);
        lines.push_back(line);
        px = qx, py = qy, prevP = p, prevD = d;
    }
    TLGLine last;
    // The last segment ends exactly on the truncated target and uses one offset for all three
    // channels.
    last.Set(px, py, std::trunc(x2_), std::trunc(y2_));
    last.thick = thick;
    const int o = rnd.Int(-15, 15);
    last.r = r + o, last.g = g + o, last.b = b + o;
    lines.push_back(last);
    lines_ = std::move(lines);
}

void TLightningBolt::RandomizeMe() {
    // Drawn again on every reshape from the construction colour, so the bolt flickers around that
    // colour without drifting.
    const int o = Random::Cosmetic().Int(-25, 25);
    CreateBasicLine(thick_, red_ + o, green_ + o, blue_ + o);
}

bool TLightningBolt::Update(int64_t now) {
    if (now > stepTime_) {
        stepTime_ = now + kReshapeMs;
        RandomizeMe();
    }
    const float count = static_cast<float>(lines_.size());
    // The tail moves only once the life is over. With Delta at 1, the front of a 41-segment bolt
    // goes 10, 20, 30, 40, 41.
    if (now > lifeTime_) e_ = std::min(e_ + kGrowth * Delta, count);
    n_ = std::min(n_ + kGrowth * Delta, count);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const float fi = static_cast<float>(i);
        // A segment is lit when its index is above the tail and at or below the front.
        lines_[i].da = e_ < fi && fi <= n_ ? 1.0f : 0.0f;
        lines_[i].a = lines_[i].da;
        lines_[i].Update();
    }
    if (n_ >= count) {
        if (atEnd_) atEnd_();
    }
    // lines_ always holds at least one segment, so back() is valid.
    return e_ >= n_ && lines_.back().a == 0.0f;
}

void TLightningBolt::draw() const {
    Graphics::SetBlend(Blend::Light);
    Graphics::SetAlpha(1);
    for (const TLGLine& line : lines_) line.draw();
    Graphics::SetBlend(Blend::Alpha);
}
