// The game state: the one set of named values every entity shares. Twenty-eight
// fields are kept in the progress file; the other nine live only while the
// program runs. Numbers are 64-bit reals; true/false fields are booleans.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bt {

struct GameState {
    double coins = 0;
    double pop = 0;
    double sell_mode = 0;
    double attack_packs = 0;
    double defence_packs = 0;
    double health_packs = 0;
    double spin_tokens = 0;
    double presents = 0;
    double spin_timer = 0;
    double spin_available = 0;
    double roll_speed = 0;
    double breed_mode = 0;
    double breed_available = 0;
    double breed_timer = 0;
    bool first_time_playing = true;
    bool fight_mode = false;
    double fight_difficulty = 0;
    double enemy_count = 0;
    double fight_available = 0;
    double fight_timer = 0;
    bool upgrade_attack = false;
    bool upgrade_defence = false;
    bool upgrade_health = false;
    bool upgrade_mode = false;
    double pickaxe = 1;
    double emeralds = 0;
    double rubies = 0;
    double gem = 0;
    double food = 0;
    double food_bush = 0;
    double medicine = 0;
    double hospital = 0;
    double turret = 0;
    double turret_ammo = 0;
    double poop_cleaner = 0;
    double challenge = 0;
    double rocks_mined = 0;
};

// The largest count the game keeps: far beyond any play, and small enough that
// every count is a whole number a double holds exactly and a 64-bit integer
// can take.
inline constexpr double kMaxCount = 1e15;

// One row per field: its name, where it lives, its default and the range a
// value read from the progress file is brought into. True/false fields read
// and write as 1 and 0 through get/set; a field whose range is 0 to 1 holds
// only 0 or 1.
struct FieldDef {
    std::string_view name;
    std::variant<double GameState::*, bool GameState::*> member;
    double default_value;
    bool persisted;
    double min_value = 0;
    double max_value = kMaxCount;

    double get(const GameState& s) const;
    void set(GameState& s, double v) const;
    bool is_bool() const { return std::holds_alternative<bool GameState::*>(member); }
};

inline constexpr std::size_t kFieldCount = 37;
inline constexpr std::size_t kPersistedCount = 28;

// All fields, in the order of the game's field table.
const std::array<FieldDef, kFieldCount>& state_fields();
// The persisted fields in the order the progress file writes them.
const std::array<const FieldDef*, kPersistedCount>& progress_keys();
const FieldDef* find_field(std::string_view name);

// Every field back to its start-up default.
void reset_to_defaults(GameState& s);

// A stored number as a whole count for display or counting: rounded, NaN as 0,
// and held within +-kMaxCount, so the conversion can never overflow.
long long whole_count(double v);
// The same count as text, the way the game shows numbers. A count of more than
// max_digits characters is shown shortened to fit its place ("12K", "123M",
// "1.2B"), cut down, never rounded up.
inline constexpr std::size_t kCountDigits = 7;   // the HUD's counters
inline constexpr std::size_t kWaveDigits = 4;    // the wave number of the fight banner
inline constexpr std::size_t kFighterDigits = 5; // numbers beside blobs, fighters and the turret
inline constexpr std::size_t kBadgeDigits = 4;   // the count badges of the chest's slots
std::string count_text(double v, std::size_t max_digits = kCountDigits);

}  // namespace bt
