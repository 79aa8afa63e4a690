// Pickups: rewards that fly to where they are shown and are banked only on
// arrival. Coin flights (coin_move_5 ... coin_move_250) burst apart for 30
// frames, then chase the coin counter info_coins; gem pickups (ruby, emerald,
// gem) rest spinning for 60 frames, then chase the chest button. Both spin 5
// degrees a frame. Timer 0 ends the wait and sets `move`; on touching the
// target the pickup loads, adds its reward, saves and removes itself.
#include "game/game.h"
#include "game/mining/mining.h"

namespace bt {

namespace {

constexpr double kSpin = 5;
constexpr double kFlightSpeed = 10;
constexpr int kCoinBurstFrames = 30;
constexpr double kBurstSpeed = 5;
constexpr double kCoinDepth = -998;
constexpr int kGemRestFrames = 60;

// What both families share: the spin, the wait, the chase and the banking.
class Pickup : public GameEntity {
public:
    bool move = false;

    void on_timer(int n) override {
        if (n == 0) move = true;
    }
    void describe(FieldSink& out) const override { out.boolean("move", move); }

protected:
    // Called every frame: spin; once moving, head for the target where it is
    // now and bank on contact.
    template <class Credit>
    void fly_to(std::string_view target, Credit&& credit) {
        angle += kSpin;
        if (!move) return;
        Entity* t = world().first(target);
        if (!t) return;
        head_for(t->x, t->y, kFlightSpeed);
        if (!overlaps(*t)) return;
        load();
        play_sound("coin");
        credit(state());
        save();
        remove();
    }
};

class CoinFlight : public Pickup {
public:
    explicit CoinFlight(const CoinFlightKind& k) : kind_(k) {}
    void on_create() override {
        set_sprite("coin");
        hspeed = rng().real(-kBurstSpeed, kBurstSpeed);
        vspeed = rng().real(-kBurstSpeed, kBurstSpeed);
        set_timer(0, kCoinBurstFrames);
        move = false;
        depth = kCoinDepth;
    }
    void on_update() override {
        fly_to("info_coins", [&](GameState& s) { s.coins += kind_.amount; });
    }

private:
    const CoinFlightKind& kind_;
};

class GemPickup : public Pickup {
public:
    explicit GemPickup(const GemPickupKind& k) : kind_(k) {}
    void on_create() override {
        set_sprite(kind_.kind);
        move = false;
        set_timer(0, kGemRestFrames);
    }
    void on_update() override {
        fly_to("btn_chest", [&](GameState& s) { s.*kind_.field += 1; });
    }

private:
    const GemPickupKind& kind_;
};

}  // namespace

void register_pickups(World& w) {
    register_family<CoinFlight>(w, kCoinFlights);
    register_family<GemPickup>(w, kGemPickups);
}

}  // namespace bt
