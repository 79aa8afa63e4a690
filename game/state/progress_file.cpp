#include "game/state/progress_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/number_text.h"

namespace bt {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool parse_number(std::string_view v, double& out) {
    v = trim(v);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = trim(v.substr(1, v.size() - 2));
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return false;
    return parse_number_text(v, out);
}

void note(ProgressParse& p, std::string what) {
    if (p.problems++ == 0) p.first_problem = std::move(what);
}

// A value read for field f, brought into its range; a 0/1 field holds 0 or 1.
bool in_range(const FieldDef& f, double& v) {
    double was = v;
    v = std::clamp(v, f.min_value, f.max_value);
    if (f.min_value == 0 && f.max_value == 1) v = v < 0.5 ? 0 : 1;
    return v == was;
}

}  // namespace

ProgressParse parse_progress(std::string_view text) {
    ProgressParse p;
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) p.values[i] = keys[i]->default_value;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    bool in_stats = false;
    bool seen_stats = false;
    int line_no = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        // Every line the game writes ends in a newline: a last line without
        // one was cut short (a value may have lost its last digits), and a
        // control byte inside a line is no part of a key or a number.
        if (nl == std::string_view::npos) {
            note(p, "line " + std::to_string(line_no) + " is cut short (no end of line)");
            continue;
        }
        if (std::any_of(line.begin(), line.end(), [](char c) {
                auto u = static_cast<unsigned char>(c);
                return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7F;
            })) {
            note(p, "line " + std::to_string(line_no) + " holds a control byte");
            continue;
        }
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                note(p, "line " + std::to_string(line_no) + ": bad section header");
                in_stats = false;
                continue;
            }
            in_stats = trim(line.substr(1, line.size() - 2)) == "stats";
            seen_stats = seen_stats || in_stats;
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            note(p, "line " + std::to_string(line_no) + ": not a key=value line");
            continue;
        }
        if (!in_stats) continue;  // other sections are ignored
        std::string_view key = trim(line.substr(0, eq));
        for (std::size_t i = 0; i < kPersistedCount; ++i) {
            if (keys[i]->name != key) continue;
            double v = 0;
            if (!parse_number(line.substr(eq + 1), v)) {
                p.values[i] = keys[i]->default_value;
                note(p, "key " + std::string(key) + ": value is not a number");
            } else {
                double was = v;
                if (!in_range(*keys[i], v))
                    note(p, "key " + std::string(key) + ": " + number_text(was) + " is outside " +
                                number_text(keys[i]->min_value) + " to " + number_text(keys[i]->max_value) +
                                ", read as " + number_text(v));
                p.values[i] = v;
            }
            break;
        }
    }
    if (!seen_stats) note(p, "no [stats] section");
    return p;
}

std::string format_progress(const ProgressValues& values) {
    std::string out = "[stats]\n";
    out.reserve(512);
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) {
        out.append(keys[i]->name);
        out.push_back('=');
        // A count pushed past its range in play is written at its limit, so
        // the next start never takes the game's own file for a damaged one.
        double v = values[i];
        if (!std::isnan(v)) in_range(*keys[i], v);
        append_number(out, v);
        out.push_back('\n');
    }
    return out;
}

std::string format_progress(const GameState& s) {
    ProgressValues v{};
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) v[i] = keys[i]->get(s);
    return format_progress(v);
}

ProgressFile::ProgressFile(Storage& storage, SaveWriter& writer, Log& log, GameState& state)
    : storage_(storage), writer_(writer), log_(log), state_(state) {
    writer_.before_handover(this, [this] { hand_over(); });
}

ProgressFile::~ProgressFile() {
    hand_over();
    writer_.drop_handover(this);
}

void ProgressFile::read_file() {
    read_ = true;
    known_ = storage_.version(kProgressFile);
    if (!known_.exists()) {
        have_ = false;
        // A link that leads nowhere, or a folder under the name: no file to
        // read, and kept aside so that the next save can write one.
        if (storage_.blocked(kProgressFile)) {
            auto kept = keep_aside(storage_, kProgressFile);
            log_.write(LogLevel::warning, std::string("progress file ") + std::string(kProgressFile) +
                                              " is not a file that can be read (a link to nothing?); " +
                                              (kept ? "it was kept as " + *kept + " and the game starts from its defaults"
                                                    : std::string("it could not be kept aside")));
            known_ = storage_.version(kProgressFile);
        }
        return;
    }
    ++parses_;
    ProgressParse parsed;
    auto size = storage_.size(kProgressFile);
    std::optional<std::string> text;
    if (size && *size <= kMaxProgressBytes) text = storage_.read(kProgressFile);
    if (text) {
        parsed = parse_progress(*text);
    } else {
        parsed = parse_progress("");
        parsed.problems = 1;
        parsed.first_problem = size && *size > kMaxProgressBytes ? "file is too large" : "file cannot be read";
    }
    image_ = parsed.values;
    have_ = true;
    if (parsed.problems > 0) {
        auto kept = keep_aside(storage_, kProgressFile);
        log_.write(LogLevel::warning,
                   std::string("progress file ") + std::string(kProgressFile) + " is damaged (" +
                       parsed.first_problem + (parsed.problems > 1 ? ", and more" : "") +
                       "); values were brought into range and unusable keys take their defaults; " +
                       (kept ? "the file was kept as " + *kept : std::string("it could not be kept aside")));
        // What could be used stays in the image and goes out with the next save.
        known_ = storage_.version(kProgressFile);
    }
}

void ProgressFile::load() {
    if (!read_) read_file();
    if (!have_) return;
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) keys[i]->set(state_, image_[i]);
}

void ProgressFile::save() {
    if (!read_) read_file();  // a damaged file on the storage is kept aside before it is overwritten
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) image_[i] = keys[i]->get(state_);
    have_ = true;
    dirty_ = true;
}

void ProgressFile::hand_over() {
    if (!dirty_) return;
    dirty_ = false;
    writer_.put(kProgressFile, format_progress(image_));
}

void ProgressFile::watch() {
    if (!read_ || dirty_ || writer_.busy(kProgressFile)) return;  // our own newer bytes win
    SaveWriter::Written w = writer_.written(kProgressFile);
    if (w.count != seen_writes_) {
        seen_writes_ = w.count;
        known_ = w.version;
    }
    if (storage_.version(kProgressFile) != known_) read_file();
}

}  // namespace bt
