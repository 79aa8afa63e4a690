// mixmeter: measures a recording of the game's sound (a 16-bit PCM WAV file)
// against the list of the effects that started in it (one line each: start
// sample frame, length in frames, name; tab-separated, as `blobtank sim
// --record` writes it beside the recording).
//
// It prints the whole recording's peak, RMS and count of samples at full
// scale; the music's typical short-term loudness (the median 50 ms window
// where no effect sounds); and for each effect how often it started and how
// far its loudest 50 ms stand above the music (the median over its starts,
// and the least of them). Loudness is K-weighted (loudness.h); the plain RMS
// of the same windows is given beside it.
//
// Usage: mixmeter RECORDING.wav [STARTS] [--expect NAME=DB]... [--audible DB]
//   STARTS     default: RECORDING.wav.starts
//   --expect   NAME must start at least once, its median margin at least DB
//   --audible  every start of every effect at least DB above the music (default 6)
// Exits 1 when a sample is at full scale or an expectation fails, 2 on bad input.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "loudness.h"

namespace {

struct Recording {
    int rate = 0, channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

bool read_wav(const std::string& path, Recording& r, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = path + ": not a WAV file";
        return false;
    }
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        std::size_t size = le(b, at + 4, 4), body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            if (le(b, body, 2) != 1 || le(b, body + 14, 2) != 16) {
                error = path + ": not 16-bit PCM";
                return false;
            }
            r.channels = static_cast<int>(le(b, body + 2, 2));
            r.rate = static_cast<int>(le(b, body + 4, 4));
            have_format = r.channels > 0 && r.rate > 0;
        } else if (id == "data" && have_format) {
            size = std::min(size, b.size() - body);  // a recording cut short still reads
            r.samples.resize(size / 2);
            for (std::size_t i = 0; i < r.samples.size(); ++i)
                r.samples[i] = static_cast<std::int16_t>(le(b, body + 2 * i, 2));
            return true;
        }
        at = body + size + (size & 1);
    }
    error = path + ": no sound data";
    return false;
}

struct Start {
    std::size_t at = 0, frames = 0;
    std::string name;
};

double db(double power) { return loudness::to_db(power); }

}  // namespace

int main(int argc, char** argv) {
    std::string wav, starts_path;
    std::map<std::string, double> expect;
    double audible = 6;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--expect" && i + 1 < argc) {
            std::string e = argv[++i];
            auto eq = e.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "mixmeter: --expect NAME=DB, not %s\n", e.c_str());
                return 2;
            }
            expect[e.substr(0, eq)] = std::stod(e.substr(eq + 1));
        } else if (a == "--audible" && i + 1 < argc) {
            audible = std::stod(argv[++i]);
        } else if (wav.empty()) {
            wav = a;
        } else if (starts_path.empty()) {
            starts_path = a;
        } else {
            std::fprintf(stderr, "usage: mixmeter RECORDING.wav [STARTS] [--expect NAME=DB]... [--audible DB]\n");
            return 2;
        }
    }
    if (wav.empty()) {
        std::fprintf(stderr, "usage: mixmeter RECORDING.wav [STARTS] [--expect NAME=DB]... [--audible DB]\n");
        return 2;
    }
    if (starts_path.empty()) starts_path = wav + ".starts";

    Recording rec;
    std::string error;
    if (!read_wav(wav, rec, error)) {
        std::fprintf(stderr, "mixmeter: %s\n", error.c_str());
        return 2;
    }
    std::vector<Start> starts;
    {
        std::ifstream in(starts_path);
        if (!in) {
            std::fprintf(stderr, "mixmeter: cannot read %s\n", starts_path.c_str());
            return 2;
        }
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            Start s;
            if (words >> s.at >> s.frames >> s.name) starts.push_back(s);
        }
    }

    const auto ch = static_cast<std::size_t>(rec.channels);
    const std::size_t frames = rec.samples.size() / ch;
    const double rate = rec.rate;

    // The whole recording.
    long full_scale = 0;
    int peak = 0;
    double sum = 0;
    for (std::int16_t s : rec.samples) {
        int a = std::abs(static_cast<int>(s));
        peak = std::max(peak, a);
        full_scale += a >= 32767;
        sum += static_cast<double>(s) * s;
    }
    std::printf("recording   %.1f s, peak %.2f dBFS, RMS %.2f dBFS, samples at full scale %ld\n", static_cast<double>(frames) / rate,
                20 * std::log10(std::max(peak, 1) / 32768.0),
                db(sum / std::max<double>(1, static_cast<double>(rec.samples.size())) / (32768.0 * 32768.0)),
                full_scale);

    // Mono, in full-scale units, measured in 50 ms windows.
    std::vector<double> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double v = 0;
        for (std::size_t c = 0; c < ch; ++c) v += rec.samples[i * ch + c];
        mono[i] = v / static_cast<double>(ch) / 32768.0;
    }
    const loudness::Meter meter(mono, rate);
    const std::size_t width = meter.width(), hop = meter.hop();

    // The music alone: the windows every 10 ms that no effect reaches into
    // (its tail included), and that are not silent (the music muted).
    std::vector<bool> busy(frames / hop + 1, false);
    for (const Start& s : starts) {
        std::size_t from = s.at > width ? (s.at - width) / hop : 0;
        std::size_t to = (s.at + s.frames + width) / hop;
        for (std::size_t j = from; j <= to && j < busy.size(); ++j) busy[j] = true;
    }
    std::vector<double> music_k, music_plain;
    for (std::size_t j = 0; j * hop + width <= frames; ++j) {
        const double k = meter.k_weighted(j * hop);
        if (busy[j] || k < -90) continue;
        music_k.push_back(k);
        music_plain.push_back(meter.plain(j * hop));
    }
    const double music = loudness::median(music_k);
    std::printf("music alone %.1f s, typical 50 ms %.1f dB K-weighted (%.1f dBFS plain)\n",
                static_cast<double>(music_k.size()) * loudness::kHopSeconds, music, loudness::median(music_plain));

    // Each effect: the loudest 50 ms of the mix while it sounds (windows every
    // 10 ms from its start), above the music.
    struct Stats {
        std::vector<double> k, plain;
    };
    std::map<std::string, Stats> by_name;
    for (const Start& s : starts) {
        double k = -200, p = -200;
        for (std::size_t at = s.at; at == s.at || at + width <= s.at + s.frames; at += hop) {
            k = std::max(k, meter.k_weighted(at));
            p = std::max(p, meter.plain(at));
        }
        by_name[s.name].k.push_back(k);
        by_name[s.name].plain.push_back(p);
    }
    std::printf("%-14s %6s  %22s  %12s  %14s\n", "effect", "starts", "loudest 50 ms (median)", "above music",
                "least of them");
    bool ok = full_scale == 0;
    for (auto& [name, st] : by_name) {
        double median = loudness::median(st.k);
        double least = *std::min_element(st.k.begin(), st.k.end());
        std::printf("%-14s %6zu  %8.1f dB K (%5.1f plain)  %+11.1f  %+13.1f\n", name.c_str(), st.k.size(), median,
                    loudness::median(st.plain), median - music, least - music);
        if (least - music < audible) {
            std::printf("  %s: a start only %.1f dB above the music (at least %.1f wanted)\n", name.c_str(),
                        least - music, audible);
            ok = false;
        }
    }
    for (const auto& [name, margin] : expect) {
        auto it = by_name.find(name);
        if (it == by_name.end()) {
            std::printf("  %s: never started\n", name.c_str());
            ok = false;
        } else if (loudness::median(it->second.k) - music < margin) {
            std::printf("  %s: %.1f dB above the music (at least %.1f wanted)\n", name.c_str(),
                        loudness::median(it->second.k) - music, margin);
            ok = false;
        }
    }
    if (full_scale > 0) std::printf("  %ld samples at full scale\n", full_scale);
    std::printf("%s\n", ok ? "ok" : "NOT OK");
    return ok ? 0 : 1;
}
