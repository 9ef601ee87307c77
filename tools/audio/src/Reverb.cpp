/*
 * Implements the room. The constructor maps the 0..1 settings to coefficients and sizes a bank of
 * eight combs and four all-passes for each channel. Process then streams the send through them
 * sample by sample. Delay contents, read positions and filter state persist across Process calls.
 */
#include "Reverb.h"

#include <algorithm>

namespace {
// Delay lengths in samples at 44.1 kHz; mutually prime-ish so the echoes do not line up.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
}  // namespace

Reverb::Reverb(double size, double damp, double width, double predelay, int rate)
    : feedback_(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)),
      damp_(0.4 * std::clamp(damp, 0.0, 1.0)),
      width_(std::clamp(width, 0.0, 1.0)),
      predelay_(static_cast<size_t>(std::max(predelay, 0.0) * rate)) {
    double scale = rate / 44100.0;
    for (int ch = 0; ch < 2; ++ch) {
        int spread = ch * kStereoSpread;
        for (int len : kCombTuning) {
            Comb c;
            // The right channel's delays are 23 samples longer, which makes the two sides differ;
            // the scale keeps the delay times in seconds the same at other rates.
            c.buffer.assign(static_cast<size_t>((len + spread) * scale), 0.0f);
            combs_[ch].push_back(c);
        }
        for (int len : kAllPassTuning) {
            AllPass a;
            a.buffer.assign(static_cast<size_t>((len + spread) * scale), 0.0f);
            allPasses_[ch].push_back(a);
        }
    }
}

void Reverb::Process(const StereoBuffer& send, StereoBuffer& out, double mix) {
    const float fb = static_cast<float>(feedback_);
    const float d = static_cast<float>(damp_);
    const float wet1 = static_cast<float>(mix * (width_ / 2 + 0.5));
    const float wet2 = static_cast<float>(mix * ((1 - width_) / 2));
    const size_t n = std::min(send.Size(), out.Size());
    for (size_t i = 0; i < n; ++i) {
        float input = 0;
        // Both send channels are summed into one input, delayed by predelay_ samples; before that
        // the room receives silence.
        if (i >= predelay_) input = (send.left[i - predelay_] + send.right[i - predelay_]) * kInputGain;
        float wet[2];
        for (int ch = 0; ch < 2; ++ch) {
            float acc = 0;
            for (Comb& c : combs_[ch]) {
                float y = c.buffer[c.pos];
                // store low-passes each echo inside the feedback loop, so a higher damp dulls
                // every pass more.
                c.store = y * (1 - d) + c.store * d;
                c.buffer[c.pos] = input + c.store * fb;
                if (++c.pos == c.buffer.size()) c.pos = 0;
                acc += y;
            }
            for (AllPass& a : allPasses_[ch]) {
                float b = a.buffer[a.pos];
                a.buffer[a.pos] = acc + b * 0.5f;
                if (++a.pos == a.buffer.size()) a.pos = 0;
                acc = b - acc;
            }
            wet[ch] = acc;
        }
        // A width of 1 gives wet1 = mix and wet2 = 0, which is full stereo; a width of 0 gives
        // both mix / 2, so each side hears the same blend.
        out.left[i] += wet[0] * wet1 + wet[1] * wet2;
        out.right[i] += wet[1] * wet1 + wet[0] * wet2;
    }
}
