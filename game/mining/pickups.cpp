// Pickups: rewards that fly to where they are shown and are banked only on
// arrival. Coin flights (coin_move_5 ... coin_move_250) burst apart for 30
// frames, then chase the coin counter info_coins; gem pickups (ruby, emerald,
// gem) rest spinning for 60 frames, then chase the chest button. Both spin 5
// degrees a frame. Timer 0 ends the wait and sets `move`; on touching the
// target the pickup loads, adds its reward, saves and removes itself.
#include <algorithm>
#include <cmath>

#include "game/mining/mining.h"
#include "game/tank/flight.h"

namespace bt {

namespace {

constexpr int kCoinBurstFrames = 30;
constexpr double kCoinDepth = -998;
constexpr int kGemRestFrames = 60;

// What both families share: the flight and the banking on arrival, and the
// "+N" shown where the reward was earned as it sets off.
class Pickup : public Flight {
protected:
    void note_start() {
        start_x_ = x;
        start_y_ = y;
    }
    void show_once(double amount) {
        if (shown_) return;
        shown_ = true;
        show_reward(world(), start_x_, start_y_, amount, sprite_name());
    }

    // Called every frame: spin; once moving, head for the target where it is
    // now and bank on contact.
    template <class Credit>
    void fly_to(std::string_view target, Credit&& credit) {
        Entity* t = spin_and_chase(target);
        if (!move || !t || !overlaps(*t)) return;
        play_sound(sound::coin);
        change_progress(credit);
        remove();
    }

private:
    double start_x_ = 0, start_y_ = 0;
    bool shown_ = false;
};

class CoinFlight : public Pickup {
public:
    explicit CoinFlight(const CoinFlightKind& k) : amount(k.amount) {}
    double amount;  // what it banks: its kind's amount, more for a large payment
    void on_create() override {
        set_sprite("coin");
        burst(kCoinBurstFrames);
        depth = kCoinDepth;
        note_start();
    }
    void on_update() override {
        show_once(amount);  // its amount is settled by now
        fly_to("info_coins", [&](GameState& s) { s.coins += amount; });
    }
    void describe(FieldSink& out) const override {
        Pickup::describe(out);
        out.number("amount", amount);
    }
};

class GemPickup : public Pickup {
public:
    explicit GemPickup(const GemPickupKind& k) : kind_(k) {}
    void on_create() override {
        set_sprite(kind_.kind);
        wait(kGemRestFrames);
        note_start();
    }
    void on_update() override {
        show_once(1);
        fly_to("btn_chest", [&](GameState& s) { s.*item_row(kind_.item).count += 1; });
    }

private:
    const GemPickupKind& kind_;
};

}  // namespace

void pay_coin_flights(World& w, std::string_view kind, double count, double x, double y, double depth) {
    const CoinFlightKind* k = nullptr;
    for (const auto& c : kCoinFlights)
        if (c.kind == kind) k = &c;
    long long n = whole_count(count);
    if (!k || n <= 0) return;
    if (n <= kMaxFlightsPerEvent) {
        for (long long i = 0; i < n; ++i) w.create(kind, x, y, depth);
        return;
    }
    // The same total, whole coins, spread over the largest coin: the first
    // `extra` flights carry one coin more than the rest.
    double total = std::min(static_cast<double>(n) * k->amount, kMaxCount);
    double each = std::floor(total / kMaxFlightsPerEvent);
    double extra = total - each * kMaxFlightsPerEvent;
    for (long long i = 0; i < kMaxFlightsPerEvent; ++i)
        if (auto* c = dynamic_cast<CoinFlight*>(w.create(kCoinFlights.back().kind, x, y, depth)))
            c->amount = each + (static_cast<double>(i) < extra ? 1 : 0);
}

void register_pickups(World& w) {
    register_family<CoinFlight>(w, kCoinFlights);
    register_family<GemPickup>(w, kGemPickups);
}

}  // namespace bt
