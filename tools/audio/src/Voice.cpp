/*
 * Renders one note of a patch into a stereo buffer. Length predicts how long the note rings, and
 * both Render and the mixer size their buffers from it. Render passes each sample through pitch
 * modulation and then the oscillator: a unison stack, a set of decaying partials, or a plucked
 * string. Filter, envelope, noise, crackle, tremolo, drive and gain follow in that order. All
 * randomness comes from one Rng seeded per note and drawn in a fixed order.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Rng.h"
#include "Svf.h"

namespace {
constexpr double kTwoPi = 2.0 * M_PI;
constexpr double kLn1000 = 6.907755;         // 60 dB as a natural-log amplitude ratio
// Example: a release of 0.3 s is rendered for 0.4 s.
constexpr double kTailFactor = 80.0 / 60.0;  // carry a -60 dB time on to -80 dB

// Softens the step of a naive saw or square edge (polynomial band-limited step).
double PolyBlep(double t, double dt) {
    // A correction applies only within one sample step dt of the wrap at phase 0/1; everywhere
    // else the naive edge is left as it is.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

Svf::Mode ModeOf(Patch::Filter f) {
    switch (f) {
        case Patch::Filter::High:
            return Svf::Mode::High;
        case Patch::Filter::Band:
            return Svf::Mode::Band;
        default:
            return Svf::Mode::Low;
    }
}

bool HasDecayStage(const Patch& p) {
    // The pluck and partial oscillators shape their own decay, so for them the envelope is just
    // the attack ramp to 1.
    return p.osc != Patch::Osc::Pluck && p.osc != Patch::Osc::Partials;
}

double LongestDecay(const Patch& p) {
    double d = p.decay;
    if (p.osc == Patch::Osc::Partials)
        for (const Partial& part : p.partials) d = std::max(d, p.decay * part.decayScale);
    return d;
}

bool Rings(const Patch& p) {
    // A ringing note ignores its length and sounds for its natural decay; a patch with a decay
    // stage and a sustain above 0 keeps the normal release at note-off.
    return p.ring && (p.sustain <= 0 || !HasDecayStage(p));
}

// Karplus-Strong string: a noise burst circulating in a damped delay line.
class PluckString {
  public:
    PluckString(double freq, const Patch& p, int rate, Rng& rng) {
        // Example: 440 Hz gives 44100 / 440 - 0.5, about 99.7 samples of delay, and a 128-sample
        // buffer whose indices wrap through mask_.
        delay_ = std::max(2.0, rate / freq - 0.5);
        size_t size = 1;
        while (size < static_cast<size_t>(delay_) + 4) size <<= 1;
        buffer_.assign(size, 0.0);
        mask_ = size - 1;
        double lp = 0, mean = 0;
        // A pluckBright of 1 leaves the burst as raw noise; lower values smooth it, down to a
        // factor of 0.98 at 0.02.
        double smooth = 1.0 - std::clamp(p.pluckBright, 0.02, 1.0);
        size_t period = static_cast<size_t>(delay_) + 1;
        for (size_t i = 0; i < period; ++i) {
            lp = lp * smooth + rng.Bipolar() * (1.0 - smooth);
            buffer_[i] = lp;
            mean += lp;
        }
        mean /= static_cast<double>(period);
        double peak = 1e-9;
        // The mean is removed so the string starts without an offset, and the burst is then scaled
        // to a peak of 1.
        for (size_t i = 0; i < period; ++i) peak = std::max(peak, std::abs(buffer_[i] -= mean));
        for (size_t i = 0; i < period; ++i) buffer_[i] /= peak;
        write_ = period;
        // After decay seconds the wave has made decay * freq passes, and this loss per pass
        // multiplies out to 1/1000, which is -60 dB.
        loss_ = std::exp(-kLn1000 / (std::max(p.decay, 0.01) * freq));
        damp_ = std::clamp(p.pluckDamp, 0.0, 1.0) * 0.5;
    }

    double Next() {
        // Reading delay_ samples behind the write position, with linear interpolation between the
        // two nearest samples, allows pitches that fall between whole-sample delays.
        double pos = static_cast<double>(write_) - delay_;
        double floorPos = std::floor(pos);
        double frac = pos - floorPos;
        size_t i0 = static_cast<size_t>(static_cast<long long>(floorPos)) & mask_;
        double out = buffer_[i0] * (1.0 - frac) + buffer_[(i0 + 1) & mask_] * frac;
        // The sample written back blends the output with the previous one by up to half, so high
        // harmonics fade faster than low ones; the loss is then applied.
        double filtered = (out * (1.0 - damp_) + last_ * damp_) * loss_;
        last_ = out;
        buffer_[write_ & mask_] = filtered;
        ++write_;
        return out;
    }

  private:
    std::vector<double> buffer_;
    size_t mask_ = 0, write_ = 0;
    double delay_ = 2, loss_ = 1, damp_ = 0.25, last_ = 0;
};
}  // namespace

double Voice::Length(const Patch& p, double duration) {
    double off = std::max(duration, 0.0);
    double len;
    if (Rings(p)) {
        len = p.attack + kTailFactor * LongestDecay(p);
    } else {
        len = off + kTailFactor * p.release;
        // Example: attack 0.01, decay 0.3, no sustain, a 2 s note and a 0.5 s release give
        // min(2.67, 0.41) = 0.41 s, because the envelope has already decayed.
        if (HasDecayStage(p) && p.sustain <= 0) len = std::min(len, p.attack + kTailFactor * p.decay);
    }
    if (p.noise > 0 && p.noiseDecay > 0) len = std::max(len, p.attack + kTailFactor * p.noiseDecay);
    // Example: a 0.5 s note with a 0.3 s release gives 0.5 + 0.4 = 0.9 s; no note is longer than
    // 30 s.
    return std::min(len, 30.0);
}

StereoBuffer Voice::Render(const Patch& p, double freq, double duration, double velocity, int rate,
                           uint64_t seed) {
    Rng rng(seed);
    const size_t n = static_cast<size_t>(Length(p, duration) * rate) + 1;
    StereoBuffer out;
    out.Resize(n);

    const bool ring = Rings(p);
    const bool decayStage = HasDecayStage(p);
    const double off = std::max(duration, 0.0);
    const double slideTime = p.slideTime > 0 ? p.slideTime : std::max(duration, 0.01);
    auto envelope = [&](double t) {
        double level = t < p.attack ? t / p.attack : 1.0;
        if (decayStage && t >= p.attack)
            level = p.sustain + (1.0 - p.sustain) * std::exp(-kLn1000 * (t - p.attack) / p.decay);
        return level;
    };
    // The release starts from the level reached at note-off, so a note released in mid-decay does
    // not jump back to 1.
    const double offLevel = envelope(off);

    const int voices = (p.osc == Patch::Osc::Pluck || p.osc == Patch::Osc::Partials) ? 1 : p.unison;
    std::vector<double> phase(static_cast<size_t>(voices)), modPhase(phase.size()), ratio(phase.size());
    std::vector<double> weightL(phase.size(), 1.0), weightR(phase.size(), 1.0);
    for (int j = 0; j < voices; ++j) {
        double pos = voices > 1 ? (2.0 * j / (voices - 1) - 1.0) : 0.0;
        // Voices are spread evenly from -detune to +detune cents: three voices with a detune of 20
        // play at -20, 0 and +20 cents.
        ratio[j] = std::pow(2.0, pos * p.detune / 1200.0);
        // A single voice starts at phase 0; stacked voices start at random phases so that they do
        // not all peak together.
        phase[j] = voices > 1 ? rng.Unit() : 0.0;
        double pan = pos * p.spread;
        weightL[j] = std::min(1.0, 1.0 - pan);
        weightR[j] = std::min(1.0, 1.0 + pan);
    }
    const bool stereo = p.spread > 0 && voices > 1;
    // Dividing by the square root keeps uncorrelated voices at about the loudness of one voice.
    const double unisonGain = 1.0 / std::sqrt(static_cast<double>(voices));
    std::vector<double> partialPhase(p.partials.size(), 0.0);
    std::vector<double> partialDecay(p.partials.size());
    double partialNorm = 0;
    for (size_t k = 0; k < p.partials.size(); ++k) {
        partialDecay[k] = kLn1000 / (p.decay * std::max(p.partials[k].decayScale, 1e-3));
        partialNorm += std::abs(p.partials[k].amp);
    }
    partialNorm = partialNorm > 0 ? 1.0 / partialNorm : 1.0;

    std::unique_ptr<PluckString> string;
    // The string is built before the sample loop, so it draws its burst from rng after the unison
    // phases and before any per-sample noise; moving it changes the audio for a given seed.
    if (p.osc == Patch::Osc::Pluck) string = std::make_unique<PluckString>(freq, p, rate, rng);

    Svf filterL[2], filterR[2], noiseFilter;
    const Svf::Mode mode = ModeOf(p.filter);
    // The cutoff follows the note: with keyTrack 1, a note at 523.26 Hz gets twice the cutoff of
    // one at 261.63 Hz.
    const double keyScale = p.keyTrack != 0 ? std::pow(freq / 261.63, p.keyTrack) : 1.0;
    double noiseCut = p.noiseKeyed ? p.noiseCut * freq : p.noiseCut;
    if (noiseCut > 0) noiseFilter.Set(noiseCut, p.noiseQ, rate);
    // Scales the saturation so that an input of 1 still comes out at 1.
    const double driveNorm = p.drive > 0 ? 1.0 / std::tanh(p.drive) : 1.0;
    double crackleGate = 1.0, crackleTarget = 1.0;
    const size_t crackleStep = std::max<size_t>(1, static_cast<size_t>(p.crackleMs * 0.001 * rate));
    const double crackleSmooth = std::exp(-1.0 / (0.0003 * rate));

    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = envelope(t);
        if (!ring && t > off) env = offLevel * std::exp(-kLn1000 * (t - off) / p.release);

        double semis =
            p.bend * std::exp(-t / std::max(p.bendTime, 1e-4)) + p.slide * std::min(t / slideTime, 1.0);
        if (p.vibrato != 0) {
            double ramp = std::clamp((t - p.vibratoDelay) / 0.3, 0.0, 1.0);
            semis += ramp * p.vibrato / 100.0 * std::sin(kTwoPi * p.vibratoHz * t);
        }
        const double f = freq * std::pow(2.0, semis / 12.0);

        double sumL = 0, sumR = 0;
        if (p.osc == Patch::Osc::Pluck) {
            sumL = sumR = string->Next();
        } else if (p.osc == Patch::Osc::Partials) {
            double s = 0;
            for (size_t k = 0; k < p.partials.size(); ++k) {
                double pf = f * p.partials[k].ratio;
                // Partials at or above 0.45 of the rate are skipped instead of folding back as
                // aliases.
                if (pf >= rate * 0.45) continue;
                s += p.partials[k].amp * std::exp(-partialDecay[k] * t) * std::sin(kTwoPi * partialPhase[k]);
                partialPhase[k] += pf / rate;
                partialPhase[k] -= std::floor(partialPhase[k]);
            }
            sumL = sumR = s * partialNorm;
        } else {
            double index = p.fmIndex;
            if (p.fmIndexDecay > 0)
                index *= p.fmIndexSustain + (1.0 - p.fmIndexSustain) * std::exp(-t / p.fmIndexDecay);
            for (int j = 0; j < voices; ++j) {
                const double dt = f * ratio[j] / rate;
                double ph = phase[j];
                double v = 0;
                switch (p.osc) {
                    case Patch::Osc::Sine:
                        v = std::sin(kTwoPi * ph);
                        break;
                    case Patch::Osc::Tri:
                        v = 4.0 * std::abs(ph - 0.5) - 1.0;
                        break;
                    case Patch::Osc::Saw:
                        v = 2.0 * ph - 1.0 - PolyBlep(ph, dt);
                        break;
                    case Patch::Osc::Square: {
                        double pw = std::clamp(p.pulseWidth, 0.05, 0.95);
                        v = (ph < pw ? 1.0 : -1.0) + PolyBlep(ph, dt);
                        double shifted = ph + 1.0 - pw;
                        // One correction sits at the rising edge at phase 0 and one at the falling
                        // edge at pw; the phase is shifted so that PolyBlep sees the second edge
                        // at 0.
                        v -= PolyBlep(shifted - std::floor(shifted), dt);
                        break;
                    }
                    case Patch::Osc::Noise:
                        v = rng.Bipolar();
                        break;
                    case Patch::Osc::Fm: {
                        v = std::sin(kTwoPi * ph + index * std::sin(kTwoPi * modPhase[j]));
                        modPhase[j] += dt * p.fmModulator;
                        modPhase[j] -= std::floor(modPhase[j]);
                        break;
                    }
                    default:
                        break;
                }
                double step = p.osc == Patch::Osc::Fm ? dt * p.fmCarrier : dt;
                phase[j] = ph + step - std::floor(ph + step);
                sumL += v * weightL[j];
                sumR += v * weightR[j];
            }
            sumL *= unisonGain;
            sumR *= unisonGain;
        }

        if (p.filter != Patch::Filter::None) {
            // Coefficients are recomputed every 16 samples, about 0.36 ms, so sweeps stay smooth
            // without a tan() call on every sample.
            if (i % 16 == 0) {
                double cut = p.cutoff * keyScale;
                // filterEnv multiplies the cutoff at the start and decays to 1: a cutoff of 1000
                // with filterEnv 4 starts at 4000 Hz and falls toward 1000.
                cut *= 1.0 + (p.filterEnv - 1.0) * std::exp(-t / std::max(p.filterDecay, 1e-4));
                cut *= std::pow(p.filterSlide, std::min(t / slideTime, 1.0));
                for (int k = 0; k < 2; ++k) {
                    filterL[k].Set(cut, p.q, rate);
                    filterR[k].Set(cut, p.q, rate);
                }
            }
            sumL = filterL[0].Process(sumL, mode);
            if (p.poles == 4) sumL = filterL[1].Process(sumL, mode);
            if (stereo) {
                sumR = filterR[0].Process(sumR, mode);
                if (p.poles == 4) sumR = filterR[1].Process(sumR, mode);
            } else {
                // Without a stereo spread both sides are equal, so the right filters are skipped
                // and the left result is copied.
                sumR = sumL;
            }
        }
        sumL *= env;
        sumR *= env;

        if (p.noise > 0) {
            // Noise is added after the filter and the envelope. With noiseDecay it gets its own
            // decay from the note's start, and it still follows the release after note-off.
            double nenv = env;
            if (p.noiseDecay > 0) {
                nenv = (t < p.attack ? t / p.attack : 1.0) * std::exp(-kLn1000 * t / p.noiseDecay);
                if (!ring && t > off) nenv *= std::exp(-kLn1000 * (t - off) / p.release);
            }
            double nz = rng.Bipolar();
            if (noiseCut > 0) nz = noiseFilter.Process(nz, Svf::Mode::Band);
            sumL += nz * nenv * p.noise;
            sumR += nz * nenv * p.noise;
        }

        if (p.crackle > 0) {
            // Every crackleStep samples, the gate opens to a random level from 0.3 to 1 with
            // probability crackle, or else closes; the smoothing above glides between targets.
            if (i % crackleStep == 0) crackleTarget = rng.Unit() < p.crackle ? rng.Range(0.3, 1.0) : 0.0;
            crackleGate = crackleTarget + (crackleGate - crackleTarget) * crackleSmooth;
            sumL *= crackleGate;
            sumR *= crackleGate;
        }
        if (p.tremolo > 0) {
            // The gain dips from 1 down to 1 - tremolo: a tremolo of 0.4 swings between 1 and 0.6.
            double tr = 1.0 - p.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * p.tremoloHz * t));
            sumL *= tr;
            sumR *= tr;
        }
        if (p.drive > 0) {
            sumL = std::tanh(sumL * p.drive) * driveNorm;
            sumR = std::tanh(sumR * p.drive) * driveNorm;
        }
        const double g = velocity * p.gain;
        out.left[i] = static_cast<float>(sumL * g);
        out.right[i] = static_cast<float>(sumR * g);
    }
    return out;
}
