#include "game/state/progress_file.h"

#include <cmath>
#include <cstdint>

#include "engine/number_text.h"

namespace bt {

namespace {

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

}  // namespace

ProgressParse parse_progress(std::string_view text) {
    ProgressParse p;
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) p.values[i] = keys[i]->default_value;

    bool in_stats = false;
    bool seen_stats = false;
    int line_no = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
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
            if (parse_number(line.substr(eq + 1), v))
                p.values[i] = v;
            else {
                p.values[i] = keys[i]->default_value;
                note(p, "key " + std::string(key) + ": value is not a number");
            }
            break;
        }
    }
    if (!seen_stats) note(p, "no [stats] section");
    return p;
}

std::string format_progress(const GameState& s) {
    std::string out = "[stats]\n";
    out.reserve(512);
    for (const FieldDef* f : progress_keys()) {
        out.append(f->name);
        out.push_back('=');
        append_number(out, f->get(s));
        out.push_back('\n');
    }
    return out;
}

bool ProgressFile::refresh() {
    FileVersion version = storage_.version(kProgressFile);
    if (!version.exists) {
        cached_version_ = {};
        return false;
    }
    if (version == cached_version_) return true;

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
    cached_ = parsed.values;
    cached_version_ = version;
    if (parsed.problems > 0) {
        bool kept = storage_.rename(kProgressFile, kProgressAside);
        log_.write(LogLevel::warning,
                   std::string("progress file ") + std::string(kProgressFile) + " is damaged (" +
                       parsed.first_problem + (parsed.problems > 1 ? ", and more" : "") +
                       "); unusable keys take their defaults; " +
                       (kept ? "the file was kept as " + std::string(kProgressAside)
                             : std::string("it could not be kept aside")));
        // This load still takes what could be read; once kept aside, the file is
        // missing and later loads leave the state alone until the next save.
        cached_version_ = storage_.version(kProgressFile);
    }
    return true;
}

void ProgressFile::apply() const {
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) keys[i]->set(state_, cached_[i]);
}

void ProgressFile::load() {
    if (refresh()) apply();
}

void ProgressFile::save() {
    refresh();  // a damaged file on disk is kept aside before it is overwritten; the state is not touched
    std::string text = format_progress(state_);
    if (!storage_.replace(kProgressFile, text)) {
        if (!write_failed_)
            log_.write(LogLevel::warning, "progress file " + std::string(kProgressFile) + " could not be written");
        write_failed_ = true;
        return;
    }
    write_failed_ = false;
    const auto& keys = progress_keys();
    for (std::size_t i = 0; i < kPersistedCount; ++i) cached_[i] = keys[i]->get(state_);
    cached_version_ = storage_.version(kProgressFile);
}

}  // namespace bt
