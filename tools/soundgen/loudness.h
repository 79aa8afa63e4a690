// Short-term loudness, as the sound tools measure it: the signal K-weighted
// (the two filters of ITU-R BS.1770, which hear the low end less and the
// presence range a little more, as an ear does) and its mean square taken over
// 50 ms windows every 10 ms, in dB (a full-scale sine at 1 kHz reads about
// -2.3). soundgen matches the effects' loudest windows with it and sets the
// music's typical window under them; mixmeter measures a recording the same way.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace loudness {

inline constexpr double kWindowSeconds = 0.05;
inline constexpr double kHopSeconds = 0.01;

// The BS.1770 filters for any sample rate (its stage 1 high shelf and its
// stage 2 high pass, designed from their analogue corners).
class KWeighting {
public:
    explicit KWeighting(double rate) {
        constexpr double kPi = 3.14159265358979323846;
        {  // high shelf: +4 dB above about 1.7 kHz
            const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
            const double a = std::pow(10.0, gain_db / 40.0), w = 2 * kPi * f0 / rate;
            const double alpha = std::sin(w) / (2 * q), c = std::cos(w), sa = 2 * std::sqrt(a) * alpha;
            set(shelf_, a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa, 2 * ((a - 1) - (a + 1) * c),
                (a + 1) - (a - 1) * c - sa);
        }
        {  // high pass at about 38 Hz
            const double f0 = 38.13547087602444, q = 0.5003270373238773, w = 2 * kPi * f0 / rate;
            const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
            set(highpass_, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
        }
    }
    double operator()(double x) { return run(highpass_, run(shelf_, x)); }

private:
    struct Stage {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    static void set(Stage& s, double b0, double b1, double b2, double a0, double a1, double a2) {
        s.b0 = b0 / a0;
        s.b1 = b1 / a0;
        s.b2 = b2 / a0;
        s.a1 = a1 / a0;
        s.a2 = a2 / a0;
    }
    static double run(Stage& s, double x) {
        const double y = s.b0 * x + s.b1 * s.x1 + s.b2 * s.x2 - s.a1 * s.y1 - s.a2 * s.y2;
        s.x2 = s.x1;
        s.x1 = x;
        s.y2 = s.y1;
        s.y1 = y;
        return y;
    }
    Stage shelf_, highpass_;
};

inline double to_db(double mean_square) { return mean_square > 1e-20 ? 10.0 * std::log10(mean_square) : -200.0; }

// The running sums of a signal's K-weighted and plain squares, so that the
// loudness of any 50 ms window is had at once, wherever it starts.
class Meter {
public:
    Meter(const std::vector<double>& samples, double rate)
        : width_(static_cast<std::size_t>(kWindowSeconds * rate)),
          hop_(static_cast<std::size_t>(kHopSeconds * rate)),
          k_(samples.size() + 1, 0.0),
          plain_(samples.size() + 1, 0.0) {
        KWeighting filter(rate);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double w = filter(samples[i]);
            k_[i + 1] = k_[i] + w * w;
            plain_[i + 1] = plain_[i] + samples[i] * samples[i];
        }
    }
    std::size_t size() const { return k_.size() - 1; }
    std::size_t width() const { return width_; }
    std::size_t hop() const { return hop_; }
    // The window from `start` (cut at the end of the signal, as if silence followed).
    double k_weighted(std::size_t start) const { return window(k_, start); }
    double plain(std::size_t start) const { return window(plain_, start); }

private:
    double window(const std::vector<double>& sums, std::size_t start) const {
        const std::size_t a = std::min(start, size()), b = std::min(start + width_, size());
        return to_db((sums[b] - sums[a]) / static_cast<double>(width_));
    }
    std::size_t width_, hop_;
    std::vector<double> k_, plain_;
};

// The K-weighted loudness of every 50 ms window of `samples` (mono), every
// 10 ms from its start.
inline std::vector<double> windows(const std::vector<double>& samples, double rate) {
    const Meter m(samples, rate);
    std::vector<double> out;
    for (std::size_t start = 0; start < m.size(); start += m.hop()) {
        out.push_back(m.k_weighted(start));
        if (start + m.width() >= m.size()) break;
    }
    return out;
}

inline double loudest(const std::vector<double>& w) {
    return w.empty() ? -200.0 : *std::max_element(w.begin(), w.end());
}

inline double median(std::vector<double> w) {
    if (w.empty()) return -200.0;
    std::nth_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(w.size() / 2), w.end());
    return w[w.size() / 2];
}

}  // namespace loudness
