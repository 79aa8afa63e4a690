/*
 * Maps field names to members of GameState through one static table, so that loading, saving and
 * resetting can walk the fields without naming each member. progress_keys() picks rows out of that
 * table by name and fixes the order of the progress file. Parsing and formatting pair their values
 * with those rows by index, then reach the state through get and set. The count functions stand
 * apart and turn a stored double into a bounded whole number or a short text.
 */
#include "game/state/game_state.h"

#include <algorithm>
#include <cmath>

namespace bt {

double FieldDef::get(const GameState& s) const {
    if (auto p = std::get_if<double GameState::*>(&member)) return s.**p;
    return (s.*std::get<bool GameState::*>(member)) ? 1.0 : 0.0;
}

// Applies no range: callers clamp first where it matters. For a boolean member anything but zero
// counts as true, so 0.5 and NaN both store true.
void FieldDef::set(GameState& s, double v) const {
    if (auto p = std::get_if<double GameState::*>(&member))
        s.**p = v;
    else
        s.*std::get<bool GameState::*>(member) = v != 0;
}

// The member's own name becomes the key text, so renaming a member also changes the key in the
// progress file and must be matched in progress_keys(). Without a range, __VA_OPT__ drops the
// comma and FieldDef's default limits, 0 to kMaxCount, apply.
#define BT_FIELD(name, def, persisted, ...) FieldDef{#name, &GameState::name, def, persisted __VA_OPT__(, ) __VA_ARGS__}

const std::array<FieldDef, kFieldCount>& state_fields() {
    // Built once and never moved, so pointers to its rows stay valid. A new row needs kFieldCount
    // raised with it; a count set too high leaves rows with a null member pointer.
    static const std::array<FieldDef, kFieldCount> fields = {
        BT_FIELD(coins, 0, true),
        BT_FIELD(pop, 0, false),
        BT_FIELD(sell_mode, 0, false, 0, 1),
        BT_FIELD(attack_packs, 0, true),
        BT_FIELD(defence_packs, 0, true),
        BT_FIELD(health_packs, 0, true),
        BT_FIELD(spin_tokens, 0, true),
        BT_FIELD(presents, 0, true),
        BT_FIELD(spin_timer, 0, true),
        BT_FIELD(spin_available, 0, true, 0, 1),
        BT_FIELD(roll_speed, 0, false, -kMaxCount, kMaxCount),
        BT_FIELD(breed_mode, 0, false, 0, 3),
        BT_FIELD(breed_available, 0, true, 0, 1),
        BT_FIELD(breed_timer, 0, true),
        BT_FIELD(first_time_playing, 1, true, 0, 1),
        BT_FIELD(fight_mode, 0, true, 0, 1),
        BT_FIELD(fight_difficulty, 0, true),
        BT_FIELD(enemy_count, 0, false),
        BT_FIELD(fight_available, 0, true, 0, 1),
        BT_FIELD(fight_timer, 0, true),
        BT_FIELD(upgrade_attack, 0, false, 0, 1),
        BT_FIELD(upgrade_defence, 0, false, 0, 1),
        BT_FIELD(upgrade_health, 0, false, 0, 1),
        BT_FIELD(upgrade_mode, 0, false, 0, 1),
        BT_FIELD(pickaxe, 1, true, 1, 6),
        BT_FIELD(emeralds, 0, true),
        BT_FIELD(rubies, 0, true),
        BT_FIELD(gem, 0, true),
        BT_FIELD(food, 0, true),
        BT_FIELD(food_bush, 0, true, 0, 1),
        BT_FIELD(medicine, 0, true),
        BT_FIELD(hospital, 0, true, 0, 1),
        BT_FIELD(turret, 0, true, 0, 1),
        BT_FIELD(turret_ammo, 0, true),
        BT_FIELD(poop_cleaner, 0, true, 0, 1),
        BT_FIELD(challenge, 0, true, 0, 12),
        BT_FIELD(rocks_mined, 0, true),
    };
    return fields;
}

#undef BT_FIELD

const FieldDef* find_field(std::string_view name) {
    for (const auto& f : state_fields())
        if (f.name == name) return &f;
    return nullptr;
}

const std::array<const FieldDef*, kPersistedCount>& progress_keys() {
    static const std::array<const FieldDef*, kPersistedCount> keys = [] {
        constexpr std::string_view order[kPersistedCount] = {
            "coins",         "defence_packs",   "attack_packs", "health_packs", "spin_tokens",
            "presents",      "spin_timer",      "spin_available", "breed_available", "breed_timer",
            "first_time_playing", "fight_mode", "fight_available", "fight_timer", "fight_difficulty",
            "pickaxe",       "emeralds",        "rubies",       "gem",          "food",
            "food_bush",     "medicine",        "hospital",     "turret",       "turret_ammo",
            "poop_cleaner",  "challenge",       "rocks_mined"};
        std::array<const FieldDef*, kPersistedCount> out{};
        // A name missing from the table would leave a null here, which parse_progress and
        // format_progress dereference unchecked. The persisted flag is not consulted; this list
        // alone decides what is written.
        for (std::size_t i = 0; i < kPersistedCount; ++i) out[i] = find_field(order[i]);
        return out;
    }();
    return keys;
}

void reset_to_defaults(GameState& s) {
    for (const auto& f : state_fields()) f.set(s, f.default_value);
}

long long whole_count(double v) {
    // Clamp lets NaN through, and llround has no defined result for it.
    if (std::isnan(v)) return 0;
    return std::llround(std::clamp(v, -kMaxCount, kMaxCount));
}

std::string count_text(double v, std::size_t max_digits) {
    long long n = whole_count(v);
    std::string sign = n < 0 ? "-" : "";
    long long left = n < 0 ? -n : n;
    std::string digits = std::to_string(left);
    if (digits.size() <= max_digits || digits.size() < 4) return sign + digits;
    // Too long for its place: the count in the unit that leaves one to three
    // whole digits ("123M", "1.23B"; the largest unit takes whatever is left),
    // with as many of the next digits as fit, three figures at most. Digits are
    // cut, never rounded up: a count never shows more than it is.
    static constexpr char kUnits[] = {'K', 'M', 'B', 'T', 'Q'};
    std::size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && digits.size() > 3 * (unit + 2)) ++unit;
    // For 12345678 the unit is M, leaving 2 whole digits and one fraction digit: "12.3M".
    std::size_t whole = digits.size() - 3 * (unit + 1);
    std::string fraction = digits.substr(whole, whole < 3 ? 3 - whole : 0);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    auto shown = [&] {
        return digits.substr(0, whole) + (fraction.empty() ? "" : "." + fraction) + kUnits[unit];
    };
    // With room for 4, 1050000 starts as "1.05M"; dropping the 5 exposes a zero, which goes too,
    // giving "1M". Whole digits are never dropped, even if the text is still too long.
    while (!fraction.empty() && shown().size() > max_digits) {
        fraction.pop_back();
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    return sign + shown();
}

}  // namespace bt
