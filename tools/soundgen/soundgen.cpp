// soundgen: synthesises Blob Tank's background music and sound effects and writes them
// as 16-bit mono 44.1 kHz WAV files. Standard library only; the output is deterministic
// (all noise comes from a fixed-seed generator), so rerunning rewrites identical files.
//
// Usage: soundgen [output_dir]      (default: assets/sounds)

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "loudness.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
double gainToDb(double g) { return g > 0.0 ? 20.0 * std::log10(g) : -200.0; }
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

// xorshift64*: small and portable, so the same seed gives the same noise on any
// standard library (the std distributions are implementation-defined).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 1) {}
    double uniform() {  // [0, 1)
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t x = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
    }
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------------------
// Rendering

// Adds voice(t) for t in [0, length) seconds, starting at `start` seconds. In a looped
// buffer, samples past the end wrap round to the start, so notes ringing over the seam
// continue into the top of the file and the loop point is continuous by construction.
void render(Buffer& buf, double start, double length, bool loop,
            const std::function<double(double)>& voice) {
    const auto n = static_cast<long long>(buf.size());
    const auto first = static_cast<long long>(std::ceil(start * kRate));
    const auto last = static_cast<long long>(std::floor((start + length) * kRate));
    for (long long i = first; i < last; ++i) {
        long long idx = i;
        if (loop) {
            idx %= n;
            if (idx < 0) idx += n;
        } else if (idx < 0 || idx >= n) {
            continue;
        }
        const double t = static_cast<double>(i) / kRate - start;
        buf[static_cast<std::size_t>(idx)] += voice(t);
    }
}

// Raised-cosine ramp from 0 to 1 over `len` seconds: no corner, so no click.
double smoothRamp(double t, double len) {
    if (t <= 0.0) return 0.0;
    if (t >= len) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / len);
}

// Short smooth attack, then exponential decay with time constant `decay`.
double pluckEnv(double t, double attack, double decay) {
    if (t < attack) return smoothRamp(t, attack);
    return std::exp(-(t - attack) / decay);
}

// Attack, hold until `hold`, then a smooth release to exactly zero.
double padEnv(double t, double attack, double hold, double release) {
    const double up = smoothRamp(t, attack);
    if (t < hold) return up;
    return up * (1.0 - smoothRamp(t - hold, release));
}

// Phase (radians) of a tone gliding exponentially from f0 to f1 with time constant tau.
double glidePhase(double t, double f0, double f1, double tau) {
    return kTwoPi * (f1 * t + (f0 - f1) * tau * (1.0 - std::exp(-t / tau)));
}

// RBJ biquad, used for band-limiting noise in the effects.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad bandpass(double hz, double q) {
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        Biquad f;
        f.b0 = alpha / a0;
        f.b1 = 0.0;
        f.b2 = -alpha / a0;
        f.a1 = -2.0 * std::cos(w) / a0;
        f.a2 = (1.0 - alpha) / a0;
        return f;
    }
    static Biquad lowpass(double hz, double q) {
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        Biquad f;
        f.b0 = (1.0 - c) / 2.0 / a0;
        f.b1 = (1.0 - c) / a0;
        f.b2 = f.b0;
        f.a1 = -2.0 * c / a0;
        f.a2 = (1.0 - alpha) / a0;
        return f;
    }
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Fixed-seed noise of `seconds` length, band-limited by `filter`.
Buffer filteredNoise(double seconds, std::uint64_t seed, Biquad filter) {
    Rng rng(seed);
    Buffer out(samplesFor(seconds));
    for (double& s : out) s = filter.process(rng.bipolar());
    return out;
}

double noiseAt(const Buffer& noise, double t) {
    const auto i = static_cast<std::size_t>(t * kRate);
    return i < noise.size() ? noise[i] : 0.0;
}

double peakOf(const Buffer& b) {
    double p = 0.0;
    for (double s : b) p = std::max(p, std::abs(s));
    return p;
}

double rmsOf(const Buffer& b) {
    double sum = 0.0;
    for (double s : b) sum += s * s;
    return b.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(b.size()));
}

void scale(Buffer& b, double g) {
    for (double& s : b) s *= g;
}

// ---------------------------------------------------------------------------------------
// Loop-safe processing. Stateful filters are run over the loop twice and only the second
// pass is kept: by then their state is what the end of the loop leaves behind, so the
// output is periodic and the seam carries no filter restart.

template <typename Processor>
Buffer processLooped(const Buffer& in, Processor proc) {
    for (double s : in) proc(s);
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = proc(in[i]);
    return out;
}

// Small Schroeder-style reverb: damped parallel combs into series allpasses.
class Reverb {
public:
    Reverb() {
        for (int d : {1116, 1277, 1422, 1557, 1617}) combs_.push_back(Comb(d));
        for (int d : {556, 441, 341}) allpasses_.push_back(Allpass(d));
    }
    double operator()(double x) {
        double sum = 0.0;
        for (Comb& c : combs_) sum += c.process(x);
        for (Allpass& a : allpasses_) sum = a.process(sum);
        return sum;
    }

private:
    struct Comb {
        explicit Comb(int d) : line(static_cast<std::size_t>(d), 0.0) {}
        Buffer line;
        std::size_t pos = 0;
        double damped = 0.0;
        double process(double x) {
            const double out = line[pos];
            damped = out * 0.6 + damped * 0.4;
            line[pos] = x + damped * 0.86;
            pos = (pos + 1) % line.size();
            return out;
        }
    };
    struct Allpass {
        explicit Allpass(int d) : line(static_cast<std::size_t>(d), 0.0) {}
        Buffer line;
        std::size_t pos = 0;
        double process(double x) {
            const double delayed = line[pos];
            const double out = delayed - x;
            line[pos] = x + delayed * 0.5;
            pos = (pos + 1) % line.size();
            return out;
        }
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

// First-order DC blocker (about 15 Hz corner).
struct DcBlock {
    double x1 = 0.0, y1 = 0.0;
    double operator()(double x) {
        const double y = x - x1 + 0.9979 * y1;
        x1 = x;
        y1 = y;
        return y;
    }
};

// Look-ahead peak limiter for a looped buffer. The gain each sample needs is min-filtered
// over +-radius and then box-averaged over the same span, so the smoothed gain is never
// above what any sample needs, ramps in over ~10 ms and wraps round the seam like the audio.
void limitLooped(Buffer& b, double ceiling, double radiusSeconds) {
    const std::size_t n = b.size();
    const std::size_t r = samplesFor(radiusSeconds);
    const std::size_t m = n + 4 * r;  // two radii of wrapped padding on each side
    auto wrapped = [&](std::size_t j) { return (j + n - (2 * r) % n) % n; };

    Buffer need(m);
    for (std::size_t j = 0; j < m; ++j) {
        const double level = std::abs(b[wrapped(j)]);
        need[j] = level > ceiling ? ceiling / level : 1.0;
    }

    // Sliding minimum over [j - r, j + r] with a monotonic index queue.
    Buffer lowest(m, 1.0);
    std::vector<std::size_t> queue;
    std::size_t head = 0;
    for (std::size_t j = 0; j < m; ++j) {
        while (queue.size() > head && need[queue.back()] >= need[j]) queue.pop_back();
        queue.push_back(j);
        if (j < 2 * r) continue;
        const std::size_t centre = j - r;
        while (queue[head] + r < centre) ++head;
        lowest[centre] = need[queue[head]];
    }

    // Box average over the same span, via a running sum.
    Buffer prefix(m + 1, 0.0);
    for (std::size_t j = 0; j < m; ++j) prefix[j + 1] = prefix[j] + lowest[j];
    const double width = static_cast<double>(2 * r + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t centre = i + 2 * r;
        const double gain = (prefix[centre + r + 1] - prefix[centre - r]) / width;
        b[i] *= gain;
    }
}

// Feed-forward echo with taps every `delay` seconds, read circularly so echoes of the
// last notes land at the top of the loop.
Buffer loopedEcho(const Buffer& in, double delay, const std::vector<double>& gains) {
    const std::size_t n = in.size();
    const std::size_t d = samplesFor(delay);
    Buffer out(n, 0.0);
    for (std::size_t tap = 0; tap < gains.size(); ++tap) {
        const std::size_t offset = (d * (tap + 1)) % n;
        for (std::size_t i = 0; i < n; ++i) out[i] += gains[tap] * in[(i + n - offset) % n];
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Music: 12 bars at 96 BPM (30 s), C major, rendered into a looped buffer.

constexpr double kBpm = 96.0;
constexpr double kBeat = 60.0 / kBpm;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 12;

struct Chord {
    int bass;
    std::array<int, 4> pad;
};

// Cmaj7 Am7 Fmaj7 G6 | Cmaj7 Em7 Fmaj7 Gsus4 | Am7 Fmaj7 Dm7 G7sus
constexpr std::array<Chord, kBars> kChords{{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {57, 60, 64, 65}},
    {43, {55, 59, 62, 64}},
    {48, {59, 60, 64, 67}},
    {40, {55, 59, 62, 64}},
    {41, {53, 57, 60, 64}},
    {43, {55, 60, 62, 67}},
    {45, {57, 60, 64, 67}},
    {41, {57, 60, 64, 65}},
    {38, {57, 60, 62, 65}},
    {43, {53, 55, 60, 62}},
}};

// Marimba melody on an eighth-note grid; -1 is a rest.
constexpr std::array<std::array<int, 8>, kBars> kMelody{{
    {76, -1, 79, -1, 84, -1, 83, 79},
    {81, -1, -1, 76, 72, -1, -1, 74},
    {77, -1, 76, 72, -1, 69, -1, -1},
    {74, -1, 71, -1, 76, -1, 74, -1},
    {76, -1, 79, -1, 84, -1, 86, 84},
    {83, -1, 79, -1, 76, -1, -1, 74},
    {72, -1, 76, 77, -1, 81, -1, 79},
    {-1, -1, 74, -1, 79, -1, -1, -1},
    {81, -1, 84, -1, 88, -1, 84, -1},
    {84, -1, 81, -1, 77, -1, 76, -1},
    {74, -1, 77, -1, 81, -1, 79, 77},
    {79, -1, -1, 74, -1, -1, 71, -1},
}};

// Soft pad note: three slightly detuned voices of a mellow waveform, slow swell.
void padNote(Buffer& buf, double start, double hold, int note, double amp) {
    const double f = midiHz(note);
    const double attack = 0.9;
    const double release = 1.6;
    render(buf, start, hold + release, true, [=](double t) {
        const double env = padEnv(t, attack, hold, release);
        double s = 0.0;
        for (double cents : {-7.0, 0.0, 6.0}) {
            const double fd = f * std::pow(2.0, cents / 1200.0);
            const double ph = kTwoPi * fd * t + cents;  // offset phases de-correlate voices
            s += std::sin(ph) + 0.18 * std::sin(2.0 * ph) + 0.06 * std::sin(3.0 * ph);
        }
        const double shimmer = 1.0 + 0.12 * std::sin(kTwoPi * 0.35 * t + note);
        return amp * env * shimmer * s / 3.0;
    });
}

// Round, gentle bass: mostly fundamental with a touch of second harmonic.
void bassNote(Buffer& buf, double start, double dur, int note, double amp) {
    const double f = midiHz(note);
    const double release = 0.25;
    render(buf, start, dur + release, true, [=](double t) {
        const double env = smoothRamp(t, 0.02) * std::exp(-t / 1.4) *
                           (1.0 - smoothRamp(t - dur, release));
        const double ph = kTwoPi * f * t;
        return amp * env * (std::sin(ph) + 0.22 * std::sin(2.0 * ph) + 0.05 * std::sin(3.0 * ph));
    });
}

// Marimba-like pluck: fundamental plus the bar's bright ~4x and ~10x modes, which die fast.
void marimbaNote(Buffer& buf, double start, int note, double amp) {
    const double f = midiHz(note);
    const double decay = 0.55 * std::sqrt(440.0 / f);
    render(buf, start, 7.0 * decay, true, [=](double t) {
        const double fade = 1.0 - smoothRamp(t - 6.0 * decay, decay);
        const double body = std::sin(kTwoPi * f * t) * pluckEnv(t, 0.002, decay);
        const double mode2 = 0.22 * std::sin(kTwoPi * 3.93 * f * t) * pluckEnv(t, 0.001, 0.07);
        const double mode3 = 0.05 * std::sin(kTwoPi * 9.8 * f * t) * pluckEnv(t, 0.001, 0.015);
        return amp * fade * (body + mode2 + mode3);
    });
}

// Bubbly arpeggio blip: a sine that slides up into pitch, like a rising bubble.
void blipNote(Buffer& buf, double start, int note, double amp) {
    const double f = midiHz(note);
    render(buf, start, 0.6, true, [=](double t) {
        const double fade = 1.0 - smoothRamp(t - 0.5, 0.1);
        const double ph = glidePhase(t, 0.8 * f, f, 0.018);
        return amp * fade * pluckEnv(t, 0.004, 0.12) * (std::sin(ph) + 0.15 * std::sin(2.0 * ph));
    });
}

// A small bubble: a quick upward chirp.
void bubble(Buffer& buf, double start, double f0, double amp) {
    render(buf, start, 0.12, true, [=](double t) {
        const double ph = glidePhase(t, f0, f0 * 2.2, 0.035);
        const double env = smoothRamp(t, 0.006) * (1.0 - smoothRamp(t - 0.01, 0.1));
        return amp * env * std::sin(ph);
    });
}

Buffer makeMusic() {
    const std::size_t n = samplesFor(kBar * kBars);
    Buffer pad(n), bass(n), mallets(n), blips(n), bubbles(n);
    Rng rng(0xB10B7A4CULL);

    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * kBar;
        const Chord& c = kChords[static_cast<std::size_t>(bar)];

        for (int note : c.pad) padNote(pad, t0, kBar, note, 0.16);

        bassNote(bass, t0, 1.9 * kBeat, c.bass, 0.42);
        bassNote(bass, t0 + 2.0 * kBeat, 1.4 * kBeat, c.bass + 7, 0.32);
        bassNote(bass, t0 + 3.5 * kBeat, 0.45 * kBeat, c.bass + 12, 0.18);

        const auto& line = kMelody[static_cast<std::size_t>(bar)];
        for (std::size_t step = 0; step < line.size(); ++step) {
            if (line[step] < 0) continue;
            const double when = t0 + static_cast<double>(step) * kBeat / 2.0 + rng.range(0.0, 0.008);
            const double accent = step % 2 == 0 ? 1.0 : 0.8;
            marimbaNote(mallets, when, line[step], 0.34 * accent * rng.range(0.9, 1.0));
        }

        // Arpeggio over the chord, an octave above the pad, on the off-beat sixteenths.
        constexpr std::array<std::size_t, 8> order{0, 1, 2, 3, 2, 3, 1, 2};
        for (std::size_t step = 0; step < order.size(); ++step) {
            const double when = t0 + (static_cast<double>(step) * 0.5 + 0.25) * kBeat;
            const double vel = step % 2 == 0 ? 1.0 : 0.75;
            blipNote(blips, when, c.pad[order[step]] + 12, 0.09 * vel);
        }

        const int count = 1 + static_cast<int>(rng.uniform() * 3.0);
        for (int b = 0; b < count; ++b) {
            bubble(bubbles, t0 + rng.range(0.0, kBar), rng.range(350.0, 800.0),
                   rng.range(0.03, 0.06));
        }
    }

    Buffer dry(n);
    for (std::size_t i = 0; i < n; ++i) dry[i] = pad[i] + bass[i] + mallets[i] + blips[i] + bubbles[i];

    // Dotted-eighth echo on the bright parts, then reverb on everything.
    Buffer bright(n);
    for (std::size_t i = 0; i < n; ++i) bright[i] = mallets[i] + blips[i];
    const Buffer echo = loopedEcho(bright, 0.75 * kBeat, {0.32, 0.14, 0.06});
    for (std::size_t i = 0; i < n; ++i) dry[i] += echo[i];

    Buffer wet = processLooped(dry, Reverb{});
    scale(wet, 0.45 * rmsOf(dry) / rmsOf(wet));

    Buffer mix(n);
    for (std::size_t i = 0; i < n; ++i) mix[i] = dry[i] + wet[i];
    mix = processLooped(mix, DcBlock{});

    return mix;
}

// ---------------------------------------------------------------------------------------
// Sound effects: one-shots, silent at both ends. Their level is set in main by
// loudness, not by peak.

void fadeTail(Buffer& b, double fadeSeconds) {
    // Ease the last tails to silence so the file never ends on a cut.
    const std::size_t fade = std::min(b.size(), samplesFor(fadeSeconds));
    for (std::size_t i = 0; i < fade; ++i) {
        b[b.size() - 1 - i] *= smoothRamp(static_cast<double>(i) / kRate, fadeSeconds);
    }
}

// Bell-ish tone: a few partials {ratio, amplitude, decay}, each with its own decay.
double bellTone(double t, double f, const std::vector<std::array<double, 3>>& partials) {
    double s = 0.0;
    for (const auto& p : partials) s += p[1] * std::sin(kTwoPi * f * p[0] * t) * pluckEnv(t, 0.0015, p[2]);
    return s;
}

// The family's mallet: the music's marimba, brighter and shorter, for the effects' little tunes.
double mallet(double t, double f, double decay) {
    return std::sin(kTwoPi * f * t) * pluckEnv(t, 0.002, decay) +
           0.25 * std::sin(kTwoPi * 3.93 * f * t) * pluckEnv(t, 0.001, 0.05) +
           0.06 * std::sin(kTwoPi * 9.8 * f * t) * pluckEnv(t, 0.001, 0.012);
}

// A soft brass voice for the fight's calls: a few harmonics, rounded, swelling in.
double horn(double t, double f, double length) {
    const double env = smoothRamp(t, 0.025) * (1.0 - smoothRamp(t - length, 0.15)) * (0.8 + 0.2 * std::exp(-t / 0.1));
    double s = 0.0;
    for (int h = 1; h <= 6; ++h) s += std::sin(kTwoPi * f * h * t + 0.3 * h) / (h * 0.9 + 0.1 * h * h);
    return env * s;
}

// A small drum: a falling sine thump with a breath of noise.
void drum(Buffer& b, double start, double f0, double f1, double decay, double amp, std::uint64_t seed) {
    const Buffer skin = filteredNoise(0.4, seed, Biquad::lowpass(900.0, 0.7));
    render(b, start, 6 * decay, false, [&](double t) {
        return amp * (std::sin(glidePhase(t, f0, f1, decay * 0.6)) * pluckEnv(t, 0.002, decay) +
                      0.35 * noiseAt(skin, t) * pluckEnv(t, 0.001, decay * 0.3));
    });
}

// A rising bubble, as in the music, a little rounder.
void bubblePop(Buffer& b, double start, double f0, double f1, double length, double amp) {
    render(b, start, length, false, [=](double t) {
        const double ph = glidePhase(t, f0, f1, length * 0.35);
        const double env = smoothRamp(t, 0.008) * (1.0 - smoothRamp(t - 0.3 * length, 0.7 * length));
        return amp * env * (std::sin(ph) + 0.12 * std::sin(2 * ph));
    });
}

// Tiny high pings scattered over a span, the family's sparkle.
void sparkle(Buffer& b, double from, double to, int count, double amp, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double start = rng.range(from, to);
        const double f = rng.range(4500.0, 8000.0);
        const double a = amp * rng.range(0.6, 1.0);
        render(b, start, 0.06, false, [=](double t) { return a * std::sin(kTwoPi * f * t) * pluckEnv(t, 0.001, 0.012); });
    }
}

// Two quick rising notes (B5 then E6), bright and metallic.
Buffer makeCoin() {
    Buffer b(samplesFor(0.25));
    const std::vector<std::array<double, 3>> partials{
        {1.0, 1.0, 0.09}, {2.0, 0.35, 0.05}, {3.0, 0.18, 0.03}, {4.23, 0.10, 0.02}};
    const std::vector<std::array<double, 3>> high{
        {1.0, 1.0, 0.055}, {2.0, 0.3, 0.035}, {3.0, 0.15, 0.022}, {4.23, 0.08, 0.015}};
    render(b, 0.0, 0.075, false, [&](double t) {
        return bellTone(t, midiHz(83), partials) * (1.0 - smoothRamp(t - 0.06, 0.015));
    });
    render(b, 0.07, 0.18, false, [&](double t) { return 1.1 * bellTone(t, midiHz(88), high); });
    fadeTail(b, 0.03);
    return b;
}

// Pickaxe on rock: a crack, the thud of the blow with the stone's crunch under
// it (the body of the sound, low and mid), and a short ring of the iron head.
Buffer makePickaxeHit() {
    Buffer b(samplesFor(0.3));
    const Buffer crack = filteredNoise(0.3, 0x51CCA5EULL, Biquad::bandpass(3200.0, 0.9));
    const Buffer crunch = filteredNoise(0.3, 0x9A7E1ULL, Biquad::lowpass(1100.0, 0.8));
    const Buffer grit = filteredNoise(0.3, 0x6A17ULL, Biquad::bandpass(1800.0, 1.5));
    render(b, 0.0, 0.3, false, [&](double t) {
        const double hit = 0.9 * noiseAt(crack, t) * pluckEnv(t, 0.0008, 0.008);
        const double stone = 1.3 * noiseAt(crunch, t) * pluckEnv(t, 0.0015, 0.045) +
                             0.5 * noiseAt(grit, t) * pluckEnv(t, 0.001, 0.03);
        const double thud = 1.0 * std::sin(glidePhase(t, 190.0, 95.0, 0.03)) * pluckEnv(t, 0.002, 0.075) +
                            0.45 * std::sin(glidePhase(t, 420.0, 300.0, 0.02)) * pluckEnv(t, 0.0015, 0.05);
        const double head = 0.22 * std::sin(kTwoPi * 1870.0 * t) * pluckEnv(t, 0.001, 0.05) +
                            0.14 * std::sin(kTwoPi * 2990.0 * t) * pluckEnv(t, 0.001, 0.035) +
                            0.30 * std::sin(kTwoPi * 740.0 * t) * pluckEnv(t, 0.001, 0.06);
        return hit + stone + thud + head;
    });
    fadeTail(b, 0.05);
    return b;
}

// The wheel's tick and a reward dropping out of a broken rock: a short, crisp
// wooden "tok" with a tiny bright ping, gone in a tenth of a second, so that
// ticks every few frames stay apart.
Buffer makeItemDrop() {
    Buffer b(samplesFor(0.11));
    const Buffer click = filteredNoise(0.11, 0xD20FULL, Biquad::bandpass(4200.0, 1.4));
    render(b, 0.0, 0.11, false, [&](double t) {
        const double tok = std::sin(glidePhase(t, 1500.0, 1050.0, 0.006)) * pluckEnv(t, 0.0006, 0.014) +
                           0.45 * std::sin(glidePhase(t, 520.0, 430.0, 0.01)) * pluckEnv(t, 0.001, 0.018);
        const double ping = 0.35 * std::sin(kTwoPi * midiHz(100) * t) * pluckEnv(t, 0.001, 0.03);
        return tok + ping + 0.5 * noiseAt(click, t) * pluckEnv(t, 0.0003, 0.0025);
    });
    fadeTail(b, 0.03);
    return b;
}

// Soft UI tap: a short rounded "tok" with a falling pitch.
Buffer makeTap() {
    Buffer b(samplesFor(0.08));
    const Buffer click = filteredNoise(0.08, 0x7A9ULL, Biquad::bandpass(2500.0, 1.2));
    render(b, 0.0, 0.08, false, [&](double t) {
        const double tone = std::sin(glidePhase(t, 900.0, 520.0, 0.012)) * pluckEnv(t, 0.0015, 0.016);
        return tone + 0.25 * noiseAt(click, t) * pluckEnv(t, 0.0005, 0.003);
    });
    fadeTail(b, 0.015);
    return b;
}

// A switch flipped: two small clicks, the second higher, like a toggle snapping over.
Buffer makeToggle() {
    Buffer b(samplesFor(0.1));
    const Buffer click = filteredNoise(0.1, 0x7066ULL, Biquad::bandpass(3000.0, 1.5));
    for (const auto& [start, f] : {std::pair{0.0, 1200.0}, std::pair{0.045, 1700.0}}) {
        render(b, start, 0.05, false, [&, f](double t) {
            return std::sin(glidePhase(t, f * 1.2, f, 0.004)) * pluckEnv(t, 0.0008, 0.009) +
                   0.3 * noiseAt(click, t) * pluckEnv(t, 0.0003, 0.002);
        });
    }
    fadeTail(b, 0.02);
    return b;
}

// Something bought: the drawer's "chk" and two high bells ringing out (G6, C7).
Buffer makePurchase() {
    Buffer b(samplesFor(0.55));
    const Buffer chk = filteredNoise(0.55, 0xC4A5ULL, Biquad::bandpass(5000.0, 1.0));
    render(b, 0.0, 0.05, false, [&](double t) { return 0.8 * noiseAt(chk, t) * pluckEnv(t, 0.001, 0.012); });
    drum(b, 0.0, 260.0, 180.0, 0.03, 0.5, 0xD7A3ULL);
    const std::vector<std::array<double, 3>> bell{
        {1.0, 1.0, 0.22}, {2.0, 0.3, 0.08}, {3.0, 0.12, 0.04}, {4.23, 0.08, 0.025}};
    render(b, 0.035, 0.5, false, [&](double t) { return 0.8 * bellTone(t, midiHz(91), bell); });
    render(b, 0.11, 0.44, false, [&](double t) { return 0.9 * bellTone(t, midiHz(96), bell); });
    sparkle(b, 0.12, 0.35, 6, 0.08, 0x5BA4CULL);
    fadeTail(b, 0.08);
    return b;
}

// A reward paid: a rising arpeggio of mallets (C5 E5 G5 C6), the last one
// ringing with a bell over it, and sparkle.
Buffer makeReward() {
    Buffer b(samplesFor(0.85));
    const std::array<int, 4> notes{72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = 0.075 * static_cast<double>(i);
        const bool last = i + 1 == notes.size();
        const double f = midiHz(notes[i]);
        render(b, start, 0.85 - start, false, [=](double t) { return (last ? 1.0 : 0.8) * mallet(t, f, last ? 0.3 : 0.12); });
    }
    const std::vector<std::array<double, 3>> bell{{1.0, 1.0, 0.3}, {2.76, 0.25, 0.08}, {5.4, 0.1, 0.03}};
    render(b, 0.225, 0.6, false, [&](double t) { return 0.35 * bellTone(t, midiHz(96), bell); });
    sparkle(b, 0.25, 0.6, 10, 0.07, 0x3EA2ULL);
    fadeTail(b, 0.12);
    return b;
}

// A blob born: two bubbles rising out of the machine, then a soft little chime (E6, G6).
Buffer makeBirth() {
    Buffer b(samplesFor(0.65));
    bubblePop(b, 0.0, 260.0, 620.0, 0.16, 0.9);
    bubblePop(b, 0.11, 380.0, 900.0, 0.15, 0.8);
    const std::vector<std::array<double, 3>> bell{{1.0, 1.0, 0.18}, {2.0, 0.2, 0.06}, {3.0, 0.08, 0.03}};
    render(b, 0.22, 0.43, false, [&](double t) { return 0.45 * bellTone(t, midiHz(88), bell); });
    render(b, 0.3, 0.35, false, [&](double t) { return 0.5 * bellTone(t, midiHz(91), bell); });
    fadeTail(b, 0.1);
    return b;
}

// A wave comes in: a drum and a two-note horn call rising a fourth (G4, C5).
Buffer makeWaveStart() {
    Buffer b(samplesFor(0.7));
    drum(b, 0.0, 160.0, 90.0, 0.09, 1.0, 0xF16ULL);
    drum(b, 0.16, 170.0, 95.0, 0.08, 0.8, 0xF17ULL);
    render(b, 0.0, 0.2, false, [&](double t) { return 0.45 * horn(t, midiHz(67), 0.12); });
    render(b, 0.16, 0.54, false, [&](double t) { return 0.5 * horn(t, midiHz(72), 0.3); });
    fadeTail(b, 0.1);
    return b;
}

// A boss comes in: a deep drum, and a dark horn chord (C3, F#3, C4) that swells
// and growls, bright enough in the middle to be heard over the music.
Buffer makeBoss() {
    Buffer b(samplesFor(1.0));
    drum(b, 0.0, 110.0, 48.0, 0.22, 1.2, 0xB055ULL);
    drum(b, 0.3, 105.0, 50.0, 0.18, 0.9, 0xB056ULL);
    for (const auto& [note, amp] : {std::pair{48, 0.45}, std::pair{54, 0.35}, std::pair{60, 0.3}}) {
        const double f = midiHz(note);
        render(b, 0.02, 0.95, false, [=](double t) {
            const double growl = 1.0 + 0.25 * std::sin(kTwoPi * 11.0 * t);
            return amp * growl * horn(t, f, 0.6);
        });
    }
    fadeTail(b, 0.15);
    return b;
}

// The last enemy of a wave falls: a quick rising run of mallets and a bright
// major chord ringing out, the family's little fanfare.
Buffer makeWaveCleared() {
    Buffer b(samplesFor(0.95));
    const std::array<int, 4> run{67, 72, 76, 79};  // G4 C5 E5 G5
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double start = 0.06 * static_cast<double>(i);
        const double f = midiHz(run[i]);
        render(b, start, 0.3, false, [=](double t) { return 0.7 * mallet(t, f, 0.1); });
    }
    const std::vector<std::array<double, 3>> bell{{1.0, 1.0, 0.35}, {2.0, 0.25, 0.1}, {3.0, 0.1, 0.04}};
    for (int note : {72, 76, 79, 84}) {
        const double f = midiHz(note);
        render(b, 0.25, 0.7, false, [=](double t) { return 0.3 * (bellTone(t, f, bell) + 0.5 * horn(t, f, 0.25)); });
    }
    sparkle(b, 0.28, 0.7, 8, 0.06, 0xC1EAULL);
    fadeTail(b, 0.12);
    return b;
}

// ---------------------------------------------------------------------------------------
// WAV output

void putLe(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

bool writeWav(const std::filesystem::path& path, const Buffer& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);                // fmt chunk size
    putLe(out, 1, 2);                 // PCM
    putLe(out, 1, 2);                 // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4);         // byte rate
    putLe(out, 2, 2);                 // block align
    putLe(out, 16, 2);                // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        putLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

// Levels. Every effect's loudest 50 ms (K-weighted, loudness.h) reads
// kEffectLoudness, the clicks of buttons and switches kClickBelow under it,
// and the music's typical 50 ms reads kMusicBelow under the effects: the
// effects stand out over the music by loudness, whatever their peaks. No peak
// passes kPeakCeiling; the game's mixer then leaves headroom above them all.
constexpr double kEffectLoudness = -8.0;
constexpr double kClickBelow = 3.0;
constexpr double kMusicBelow = 11.0;
constexpr double kPeakCeiling = -1.0;

enum class Measure { loudest, typical };

double measured(const Buffer& b, Measure m) {
    const std::vector<double> w = loudness::windows(b, kRate);
    return m == Measure::loudest ? loudness::loudest(w) : loudness::median(w);
}

// Scales `b` until its measure reads `target`; the few peaks that would pass
// the ceiling are taken down by a short look-ahead limiter, and the scaling is
// repeated so the loudness settles.
void setLevel(Buffer& b, double target, Measure m) {
    for (int pass = 0; pass < 4; ++pass) {
        scale(b, dbToGain(target - measured(b, m)));
        limitLooped(b, dbToGain(kPeakCeiling - 0.2), 0.004);
    }
    const double ceiling = dbToGain(kPeakCeiling);
    if (peakOf(b) > ceiling) scale(b, ceiling / peakOf(b));
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    struct Job {
        const char* name;
        Buffer (*make)();
        double below;  // dB under kEffectLoudness
        Measure measure = Measure::loudest;
    };
    const Job jobs[] = {
        {"music.wav", makeMusic, kMusicBelow, Measure::typical},
        {"coin.wav", makeCoin, 0},
        {"pickaxe_hit.wav", makePickaxeHit, 0},
        {"item_drop.wav", makeItemDrop, 0},
        {"purchase.wav", makePurchase, 0},
        {"reward.wav", makeReward, 0},
        {"birth.wav", makeBirth, 0},
        {"wave_start.wav", makeWaveStart, 0},
        {"boss.wav", makeBoss, 0},
        {"wave_cleared.wav", makeWaveCleared, 0},
        {"tap.wav", makeTap, kClickBelow},
        {"toggle.wav", makeToggle, kClickBelow},
    };

    std::printf("%-17s %7s %11s %14s %14s\n", "", "length", "peak", "loudest 50 ms", "typical 50 ms");
    for (const Job& job : jobs) {
        Buffer samples = job.make();
        setLevel(samples, kEffectLoudness - job.below, job.measure);
        const auto path = dir / job.name;
        if (!writeWav(path, samples)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%-17s %6.3fs %6.2f dBFS %9.1f dB K %9.1f dB K\n", job.name,
                    static_cast<double>(samples.size()) / kRate, gainToDb(peakOf(samples)),
                    measured(samples, Measure::loudest), measured(samples, Measure::typical));
    }
    return 0;
}
