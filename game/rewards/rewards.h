// Rewards as the rest of the game reaches them: the chest's spin-token and
// gift items open the wheel and a gift roll; the prize table of the wheel, the
// challenge ladder and the gift strip are tables here, so the art, the tests
// and the panels read the same rows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/items.h"

namespace bt {

class World;

// --- the spin wheel ---

// One sector of the wheel. The start angle drawn at the tap decides the prize;
// the wheel comes to rest turned by start + kSpinRestTurn, so the prize of start
// angle a is painted, in the unturned picture, around the direction
// 175.85 - a degrees (counterclockwise from the right-hand side).
struct SpinPrize {
    double start_angle;
    std::string_view label;       // the amount written on the sector
    std::string_view icon;        // the picture on the sector
    std::string_view coin_flight; // coins: the coin flight kind (banked on arrival)
    double coin_flights = 0;      // coins: how many of them
    Item item = Item::attack_pack;  // items: which (when coin_flight is empty)
    double items = 0;             // items: how many are counted at once (one flight shows them)
    std::uint32_t colour = 0;     // the sector's colour in the wheel's picture (0xRRGGBB)
    std::string_view won = {};    // what the prize card says when the wheel stops on it
};

inline constexpr std::array<SpinPrize, 8> kSpinPrizes = {{
    {.start_angle = 0,   .label = "x1",  .icon = "icon_attack_pack", .item = Item::attack_pack,  .items = 1, .colour = 0xFF4D5E, .won = "+1 attack pack"},
    {.start_angle = 45,  .label = "500", .icon = "coin", .coin_flight = "coin_move_100", .coin_flights = 5, .colour = 0xFFD23C, .won = "+500 coins"},
    {.start_angle = 90,  .label = "x1",  .icon = "icon_gift",        .item = Item::gift,         .items = 1, .colour = 0x3EC97A, .won = "+1 gift"},
    {.start_angle = 135, .label = "x2",  .icon = "icon_spin_token",  .item = Item::spin_token,   .items = 2, .colour = 0x3F8CFF, .won = "+2 spin tokens"},
    {.start_angle = 180, .label = "x1",  .icon = "icon_health_pack", .item = Item::health_pack,  .items = 1, .colour = 0xFF8FD0, .won = "+1 health pack"},
    {.start_angle = 225, .label = "25",  .icon = "coin", .coin_flight = "coin_move_25",  .coin_flights = 1, .colour = 0xFF8A1E, .won = "+25 coins"},
    {.start_angle = 270, .label = "x1",  .icon = "icon_defence_pack", .item = Item::defence_pack, .items = 1, .colour = 0xA25BFF, .won = "+1 defence pack"},
    {.start_angle = 315, .label = "100", .icon = "coin", .coin_flight = "coin_move_100", .coin_flights = 1, .colour = 0x22D3D3, .won = "+100 coins"},
}};

inline constexpr double kSpinRestTurn = 274.15;  // beyond three full turns
inline constexpr double kSpinPictureBase = 175.85;  // direction of start angle 0's sector

// The prize of a start angle, or nullptr for a value the wheel never draws.
const SpinPrize* spin_prize(double start_angle);

// Creates the wheel and its pointer at their places on screen.
void create_wheel(World& w);

// The chest's spin-token item: spends one token on a wheel. Nothing happens
// while a wheel exists or with no token; `spin_available` and `spin_timer` are
// left alone.
void open_wheel_with_token(World& w);

// --- gifts ---

// The chest's gift item: takes one gift and starts a roll. Refused while a roll
// runs (a pointer exists or the strip still moves), and with no gift.
void open_gift(World& w);
bool gift_roll_running(const World& w);

// --- challenges ---

enum class Measured { rocks_mined, pop, fight_difficulty };
enum class ChallengeIcon { pickaxe, blob, blob_and_sword };

struct ChallengeRow {
    std::string_view text;
    Measured measured;
    double goal;                   // shown as "/ goal" and the claim test (at or above)
    std::string_view goal_text;
    std::string_view reward_text;  // what the reward banks in all
    std::string_view reward_kind;  // a coin flight or a gem pickup
    double reward_count;
    ChallengeIcon icon;
};

inline constexpr std::array<ChallengeRow, 12> kChallenges = {{
    {"Mine 10 Rocks",       Measured::rocks_mined,      10,   "/ 10",   "300",   "coin_move_25",  12,  ChallengeIcon::pickaxe},
    {"Reach 10 Blobs",      Measured::pop,              10,   "/ 10",   "500",   "coin_move_25",  20,  ChallengeIcon::blob},
    {"Reach fight wave 5",  Measured::fight_difficulty, 5,    "/ 5",    "750",   "coin_move_25",  30,  ChallengeIcon::blob_and_sword},
    {"Mine 50 Rocks",       Measured::rocks_mined,      50,   "/ 50",   "1000",  "coin_move_100", 10,  ChallengeIcon::pickaxe},
    {"Reach 20 Blobs",      Measured::pop,              20,   "/ 20",   "2000",  "coin_move_100", 20,  ChallengeIcon::blob},
    {"Reach fight wave 20", Measured::fight_difficulty, 20,   "/ 20",   "3500",  "coin_move_100", 35,  ChallengeIcon::blob_and_sword},
    {"Reach 35 Blobs",      Measured::pop,              35,   "/ 35",   "7500",  "coin_move_250", 30,  ChallengeIcon::blob},
    {"Mine 250 Rocks",      Measured::rocks_mined,      250,  "/ 250",  "10000", "coin_move_100", 100, ChallengeIcon::pickaxe},
    {"Reach fight wave 35", Measured::fight_difficulty, 35,   "/ 35",   "5",     "gem",           5,   ChallengeIcon::blob_and_sword},
    {"Reach 55 Blobs",      Measured::pop,              55,   "/ 55",   "6",     "gem",           6,   ChallengeIcon::blob},
    {"Mine 500 Rocks",      Measured::rocks_mined,      500,  "/ 500",  "25",    "emerald",       25,  ChallengeIcon::pickaxe},
    {"Mine 1500 Rocks",     Measured::rocks_mined,      1500, "/ 1500", "25000", "coin_move_250", 100, ChallengeIcon::pickaxe},
}};

}  // namespace bt
