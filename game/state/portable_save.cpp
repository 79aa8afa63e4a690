#include "game/state/portable_save.h"

#include <array>
#include <memory>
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

// Moves `name` to NAME.replaced.1, the older copies up by one, the oldest out.
enum class Kept { nothing_there, kept, failed };
Kept keep_replaced(Storage& storage, std::string_view name) {
    if (!storage.exists(name)) return Kept::nothing_there;
    storage.remove(replaced_copy_name(name, kReplacedCopies));
    for (int n = kReplacedCopies - 1; n >= 1; --n)
        if (storage.exists(replaced_copy_name(name, n)))
            storage.rename(replaced_copy_name(name, n), replaced_copy_name(name, n + 1));
    return storage.rename(name, replaced_copy_name(name, 1)) ? Kept::kept : Kept::failed;
}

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
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return refuse("it is not a Blob Tank save file");
    auto version = doc.find(std::string(kVersionKey));
    if (version == doc.end() || !version->is_number_integer())
        return refuse("it is not a Blob Tank save file");
    if (version->get<long long>() != kPortableSaveVersion)
        return refuse("it comes from another version of the game");
    for (const auto& [key, value] : doc.items()) {
        bool known = key == kVersionKey;
        for (std::string_view name : kFiles) known = known || key == name;
        if (!known) return refuse("it holds an unknown entry '" + key.substr(0, 40) + "'");
    }

    std::array<std::optional<std::string>, kFiles.size()> texts;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        auto it = doc.find(std::string(kFiles[i]));
        if (it == doc.end()) return refuse("it has no entry for " + std::string(kFiles[i]));
        if (it->is_null()) continue;
        if (!it->is_string()) return refuse(std::string(kFiles[i]) + " is not text");
        texts[i] = it->get<std::string>();
        if (std::string why = damage(kFiles[i], *texts[i]); !why.empty()) return refuse(why);
    }
    if (!texts[0]) return refuse("it holds no progress file");

    // Sound: keep the game being replaced, then write the new files; a write
    // that fails puts the kept game back.
    std::array<Kept, kFiles.size()> kept{};
    bool ok = true;
    for (std::size_t i = 0; i < kFiles.size() && ok; ++i) {
        kept[i] = keep_replaced(storage, kFiles[i]);
        ok = kept[i] != Kept::failed;
    }
    for (std::size_t i = 0; i < kFiles.size() && ok; ++i)
        if (texts[i]) ok = storage.replace(kFiles[i], *texts[i]);
    if (!ok) {
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            if (kept[i] == Kept::failed) continue;  // still in its place
            storage.remove(kFiles[i]);
            storage.rename(replaced_copy_name(kFiles[i], 1), kFiles[i]);
        }
        storage.sync();
        return {false, "The save file could not be written, so nothing was changed"};
    }
    storage.sync();
    return {true, ""};
}

}  // namespace bt
