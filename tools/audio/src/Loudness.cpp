/*
 * Estimates perceived loudness in dB. WeightedPower runs each channel through a high shelf and
 * then a high-pass, squares the output and sums the channels per sample. The public methods
 * average that power over the whole buffer or over sliding windows, and ToDb converts the result.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace {
// A second-order filter in transposed direct form II. z1 and z2 carry state between calls, so one
// instance must see one channel's samples in order.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Process(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad HighShelf(double f0, double gainDb, double q, int rate) {
    double a = std::pow(10.0, gainDb / 40.0), w = 2 * M_PI * f0 / rate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w), sa = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + sa;
    return {a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - sa) / a0};
}

Biquad HighPass(double f0, double q, int rate) {
    double w = 2 * M_PI * f0 / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Weighted power per sample, both channels summed.
std::vector<double> WeightedPower(const StereoBuffer& audio, int rate) {
    std::vector<double> power(audio.Size(), 0.0);
    const bool mono = audio.right.empty();
    for (int ch = 0; ch < (mono ? 1 : 2); ++ch) {
        const std::vector<float>& x = ch == 0 ? audio.left : audio.right;
        // Fresh filters per channel keep the left channel's filter state out of the right channel.
        Biquad shelf = HighShelf(1681.97, 4.0, 0.7072, rate), hp = HighPass(38.13, 0.5003, rate);
        for (size_t i = 0; i < x.size(); ++i) {
            double y = hp.Process(shelf.Process(x[i]));
            // A mono signal counts twice, as the same samples played on two speakers.
            power[i] += y * y * (mono ? 2.0 : 1.0);
        }
    }
    return power;
}

double ToDb(double meanSquare) {
    // The 1e-12 floor keeps the log finite, so silence reads -0.691 - 120 = -120.691 dB.
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-12));
}
}  // namespace

double Loudness::Integrated(const StereoBuffer& audio, int rate) {
    std::vector<double> p = WeightedPower(audio, rate);
    double sum = 0;
    for (double v : p) sum += v;
    // Taking the max with 1 avoids dividing by zero, so an empty buffer reads as silence.
    return ToDb(sum / std::max<size_t>(p.size(), 1));
}

double Loudness::MaxShortTerm(const StereoBuffer& audio, int rate) {
    std::vector<double> p = WeightedPower(audio, rate);
    const size_t window = static_cast<size_t>(0.4 * rate), hop = static_cast<size_t>(0.05 * rate);
    double best = 0;
    // At 48000 Hz the windows are 19200 samples long and step by 2400. The first window is always
    // measured, and dividing by the full window length treats a buffer shorter than 400 ms as
    // padded with silence.
    for (size_t start = 0; start == 0 || start + window <= p.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < std::min(p.size(), start + window); ++i) sum += p[i];
        best = std::max(best, sum / window);
    }
    return ToDb(best);
}
