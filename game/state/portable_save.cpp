#include "game/state/portable_save.h"

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/game.h"
#include "game/kinds.h"
#include "game/state/progress_file.h"
#include "game/state/roster.h"

namespace bt {

namespace {

constexpr std::string_view kVersionKey = "blobtank_save";
// Both files escaped for JSON, where a byte may take up to six characters.
static_assert(kMaxPortableSaveBytes >= 6 * (kMaxRosterBytes + kMaxProgressBytes) + 4096);

constexpr std::array<std::string_view, 2> kFiles = {kProgressFile, kRosterFile};

// The game's kinds, registered once, to tell which a roster record may name.
bool is_blob_kind(std::string_view kind, const void*) {
    static Platform nothing;
    static const std::unique_ptr<World> kinds = [] {
        auto w = std::make_unique<World>(nothing, game_sprites());
        register_all_kinds(*w);
        return w;
    }();
    const KindInfo* info = kinds->kind_info(kind);
    return info && info->has_tag("blob");
}

// Why the text of one save file would not be read whole at start-up, or "".
std::string damage(std::string_view name, std::string_view text) {
    if (name == kProgressFile) {
        if (text.size() > kMaxProgressBytes) return "the progress file is too large";
        ProgressParse p = parse_progress(text);
        return p.problems ? "the progress file is damaged (" + p.first_problem + ")" : "";
    }
    if (text.size() > kMaxRosterBytes) return "the blob file is too large";
    RosterParse p = parse_roster(text, &is_blob_kind, nullptr);
    return p.problems ? "the blob file is damaged (" + p.first_problem + ")" : "";
}

// Reads the portable save's JSON event by event: one object of plain values,
// nothing nested, so neither deep nesting nor a flood of entries costs memory
// beyond the two files' texts.
class PortableReader {
public:
    using json = nlohmann::json;

    struct Entry {
        bool present = false;
        bool is_null = false;
        bool is_text = false;
        std::string text;
    };
    bool nested = false;  // an array or object inside the top object
    bool top_object = false;
    bool version_seen = false, version_integer = false;
    long long version = 0;
    std::string unknown;  // the first entry of another name
    std::array<Entry, kFiles.size()> files;

    bool null() { return scalar([](Entry& e) { e.is_null = true; }); }
    bool boolean(bool) { return scalar(nullptr); }
    bool number_integer(json::number_integer_t v) { return integer(v); }
    bool number_unsigned(json::number_unsigned_t v) {
        return v <= static_cast<json::number_unsigned_t>(LLONG_MAX) ? integer(static_cast<long long>(v)) : scalar(nullptr);
    }
    bool number_float(json::number_float_t, const json::string_t&) { return scalar(nullptr); }
    bool string(json::string_t& v) {
        return scalar([&](Entry& e) {
            e.is_text = true;
            e.text = std::move(v);
        });
    }
    bool binary(json::binary_t&) { return scalar(nullptr); }
    bool key(json::string_t& k) {
        key_ = k;
        return true;
    }
    bool start_object(std::size_t) {
        if (depth_++ == 0) {
            top_object = true;
            return true;
        }
        nested = true;
        return false;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) {
        nested = true;
        return false;
    }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    template <class Fill>
    bool scalar(Fill&& fill) {
        if (depth_ == 0) return false;  // a plain value, not an object
        if (key_ == kVersionKey) {
            version_seen = true;
            version_integer = false;
            return true;
        }
        for (std::size_t i = 0; i < kFiles.size(); ++i)
            if (key_ == kFiles[i]) {
                files[i] = Entry{.present = true};
                if constexpr (!std::is_same_v<std::decay_t<Fill>, std::nullptr_t>) fill(files[i]);
                return true;
            }
        if (unknown.empty()) unknown = key_.substr(0, 40);
        return true;
    }
    bool integer(long long v) {
        if (depth_ == 1 && key_ == kVersionKey) {
            version_seen = version_integer = true;
            version = v;
            return true;
        }
        return scalar(nullptr);
    }

    int depth_ = 0;
    std::string key_;
};

// One step of an import, and how to take it back.
struct Undo {
    std::vector<std::function<bool()>> steps;
    // Takes back every step done so far, the last first; false if one failed.
    bool run() {
        bool all = true;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) all = (*it)() && all;
        steps.clear();
        return all;
    }
};

}  // namespace

std::string replaced_copy_name(std::string_view name, int n) {
    return std::string(name) + ".replaced." + std::to_string(n);
}

std::optional<std::string> export_portable_save(Storage& storage, std::string& error) {
    nlohmann::ordered_json doc;
    doc[std::string(kVersionKey)] = kPortableSaveVersion;
    for (std::string_view name : kFiles) {
        if (!storage.exists(name)) {
            doc[std::string(name)] = nullptr;
            continue;
        }
        auto text = storage.read(name);
        if (!text) {
            error = "cannot read " + std::string(name);
            return std::nullopt;
        }
        doc[std::string(name)] = std::move(*text);
    }
    if (doc[std::string(kProgressFile)].is_null()) {
        error = "there is no game to save yet";
        return std::nullopt;
    }
    try {
        return doc.dump(1) + "\n";
    } catch (const nlohmann::json::exception&) {
        error = "the save files are damaged (not text)";
        return std::nullopt;
    }
}

ImportResult import_portable_save(Storage& storage, std::string_view bytes) {
    auto refuse = [](std::string why) { return ImportResult{false, "This save file cannot be loaded: " + why}; };
    if (bytes.size() > kMaxPortableSaveBytes) return refuse("it is far too large");
    PortableReader doc;
    bool whole = nlohmann::json::sax_parse(bytes, &doc);
    if (!whole || !doc.top_object || doc.nested) return refuse("it is not a Blob Tank save file");
    if (!doc.version_seen || !doc.version_integer) return refuse("it is not a Blob Tank save file");
    if (doc.version != kPortableSaveVersion) return refuse("it comes from another version of the game");
    if (!doc.unknown.empty()) return refuse("it holds an unknown entry '" + doc.unknown + "'");

    std::array<std::optional<std::string>, kFiles.size()> texts;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        auto& entry = doc.files[i];
        if (!entry.present) return refuse("it has no entry for " + std::string(kFiles[i]));
        if (entry.is_null) continue;
        if (!entry.is_text) return refuse(std::string(kFiles[i]) + " is not text");
        texts[i] = std::move(entry.text);
        if (std::string why = damage(kFiles[i], *texts[i]); !why.empty()) return refuse(why);
    }
    if (!texts[0]) return refuse("it holds no progress file");

    // The game there now, read whole before anything changes.
    std::array<std::optional<std::string>, kFiles.size()> before;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        if (!storage.exists(kFiles[i])) continue;
        before[i] = storage.read(kFiles[i]);
        if (!before[i])
            return {false, "The game there cannot be read (" + std::string(kFiles[i]) + "), so nothing was changed"};
    }

    // Sound: one step at a time, each taken back if a later one fails, so a
    // failed import leaves every file and every kept copy as it was. The
    // game's files are written in place (through a link, if they are links),
    // never renamed away: whenever the program stops, each is whole.
    Undo undo;
    ImportResult done{true, ""};
    auto fail = [&](const std::string& what) {
        bool back = undo.run();
        storage.sync();
        if (!back)
            return ImportResult{false, "The save file could not be written (" + what +
                                           ") and the game there could not be put back whole; its files are "
                                           "kept as *.replaced.1"};
        return ImportResult{false, "The save file could not be written (" + what + "), so nothing was changed"};
    };
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        if (!before[i]) continue;
        std::string_view name = kFiles[i];
        // The copies move up by one; the oldest, overwritten by the next, is
        // held here until the import is done, to be put back if it fails.
        std::optional<std::string> oldest;
        if (storage.exists(replaced_copy_name(name, kReplacedCopies))) {
            oldest = storage.read(replaced_copy_name(name, kReplacedCopies));
            if (!oldest) return fail("cannot read " + replaced_copy_name(name, kReplacedCopies));
        }
        for (int n = kReplacedCopies - 1; n >= 1; --n) {
            std::string from = replaced_copy_name(name, n), to = replaced_copy_name(name, n + 1);
            if (!storage.exists(from)) continue;
            if (!storage.rename(from, to)) return fail("cannot move " + from);
            std::optional<std::string> overwritten = n + 1 == kReplacedCopies ? oldest : std::nullopt;
            undo.steps.push_back([&storage, from, to, overwritten] {
                return storage.rename(to, from) && (!overwritten || storage.replace(to, *overwritten));
            });
        }
        std::string kept = replaced_copy_name(name, 1);
        if (!storage.replace(kept, *before[i])) return fail("cannot write " + kept);
        undo.steps.push_back([&storage, kept] { return storage.remove(kept); });
        done.kept.push_back(kept);
    }
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        std::string name(kFiles[i]);
        auto put_back = [&storage, name, old = before[i]] {
            return old ? storage.replace(name, *old) : storage.remove(name);
        };
        if (texts[i]) {
            if (!storage.replace(name, *texts[i])) return fail("cannot write " + name);
            undo.steps.push_back(put_back);
        } else if (before[i]) {
            if (!storage.remove(name)) return fail("cannot remove " + name);
            undo.steps.push_back(put_back);
        }
    }
    storage.sync();
    return done;
}

}  // namespace bt
