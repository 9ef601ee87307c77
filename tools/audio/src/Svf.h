/*
 * One filter section with two integrator states. Set computes the coefficients from cutoff and Q
 * but leaves the states alone, so it can be called between samples during a sweep. Process returns
 * the low, band or high output of the same update.
 */
#pragma once
// State-variable filter (topology-preserving form): stays stable while its cutoff moves,
// which the sweeps of whooshes and filter envelopes need.

#include <algorithm>
#include <cmath>

class Svf {
  public:
    enum class Mode { Low, High, Band };

    void Set(double cutoff, double q, double rate) {
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        double g = std::tan(M_PI * cutoff / rate);
        // Q is held at 0.05 or more, so k_ stays at 20 or below.
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double v0, Mode mode) {
        double v3 = v0 - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case Mode::Low:
                return v2;
            case Mode::Band:
                return v1;
            case Mode::High:
                return v0 - k_ * v1 - v2;
        }
        return v2;
    }

  private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};
