// SaveLoad: keeps the blobs of the tank in the roster file. On creation it
// restores every recorded blob (in the reverse of file order) and gives the two
// starter blobs on a new game; timer 0 writes the roster every 30 frames.
//
// A damaged roster never crashes the game and is never lost: what can be used
// is restored (at most kMaxRosterBlobs blobs), the file is kept aside as
// morvel2.save.corrupt.1 before the next store overwrites it, and one warning
// says what was wrong. A link that leads nowhere is kept aside the same way. Only blob kinds can
// come out of a record, so a save file cannot create any other entity. A tank
// that got at least one blob back is no new game, whatever the progress file
// says (it may itself have been damaged): no starter blobs are added to it.
//
// The store hands the file's bytes to the game's SaveWriter; the restore reads
// the newest bytes of this run if some are not yet on the storage.
#include "game/state/save_load.h"

#include "game/game.h"
#include "game/state/roster.h"

namespace bt {

namespace {

constexpr int kStoreEvery = 30;

bool is_blob_kind(std::string_view kind, const void* ctx) {
    const auto* info = static_cast<const World*>(ctx)->kind_info(kind);
    return info && info->has_tag("blob");
}

}  // namespace

void SaveLoad::on_create() {
    set_timer(Timer::store, kStoreEvery);
    int restored = restore();
    if (restored == 0 && state().first_time_playing) {
        change_progress([](GameState& s) { s.first_time_playing = false; });
        for (int i = 0; i < 2; ++i) {
            double bx = rng().real(100, 500);
            double by = rng().real(300, 800);
            world().create("blob_blue", bx, by, -100);
        }
    }
}

void SaveLoad::keep_aside(const std::string& why) {
    auto kept = bt::keep_aside(*world().platform().storage, kRosterFile);
    log(LogLevel::warning, "blob roster " + std::string(kRosterFile) + " is damaged (" + why + "); " +
                               (kept ? "the file was kept as " + *kept : std::string("it could not be kept aside")));
}

int SaveLoad::restore() {
    Storage& storage = *world().platform().storage;
    auto bytes = game().saves().latest(kRosterFile);
    if (!bytes) {
        auto size = storage.size(kRosterFile);
        if (!size) {
            if (storage.blocked(kRosterFile)) keep_aside("not a file that can be read (a link to nothing?); nothing restored");
            return 0;
        }
        if (*size > kMaxRosterBytes) {
            keep_aside("larger than " + std::to_string(kMaxRosterBytes >> 20) + " MiB; nothing restored");
            return 0;
        }
        bytes = storage.read(kRosterFile);
        if (!bytes) {
            keep_aside("it cannot be read; nothing restored");
            return 0;
        }
    }
    RosterParse parsed = parse_roster(*bytes, &is_blob_kind, &world());
    if (parsed.problems > 0)
        keep_aside(parsed.first_problem + (parsed.problems > 1 ? ", and more" : "") +
                   (parsed.readable ? "; what could be used was restored" : "; nothing restored"));
    int restored = 0;
    for (auto it = parsed.records.rbegin(); it != parsed.records.rend(); ++it) {
        Entity* e = world().create(it->obj, 0, 0, depth);
        if (auto* blob = dynamic_cast<RosterBlob*>(e)) {
            blob->restore_from(*it);
            ++restored;
        }
    }
    log(LogLevel::info, "Game has loaded " + parsed.text);
    return restored;
}

void SaveLoad::on_timer(TimerSlot slot) {
    if (slot != Timer::store) return;
    store();
    set_timer(Timer::store, kStoreEvery);
}

void SaveLoad::store() {
    std::vector<RosterRecord> records;
    world().for_each("blob_blue", [&](Entity& e) {
        if (auto* blob = dynamic_cast<RosterBlob*>(&e)) records.push_back(blob->roster_record());
    });
    std::string text = roster_json(records);
    std::string bytes = text;
    bytes.push_back('\0');
    game().saves().put(kRosterFile, std::move(bytes));
    log(LogLevel::info, "Game has saved! " + text);
}

}  // namespace bt
