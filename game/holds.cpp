/*
 * Answers yes-or-no questions about the world from two sources: entities looked up by kind, and
 * the GameState reached through the world's Game context. The may_ functions read neither
 * directly; they combine the named checks, so a changed check shifts the rule of each action built
 * on it.
 */
#include "game/holds.h"

#include "game/blobs/breeding.h"
#include "game/chest/chest.h"
#include "game/game.h"
#include "game/shop/shop.h"

namespace bt {

namespace {

// Needs a world whose context is a Game; Game's constructor sets it before registering any kinds.
const GameState& state_of(const World& w) { return w.context<Game>().state(); }

}  // namespace

bool shop_open(const World& w) {
    auto* shop = w.first_as<ShopButton>("btn_shop");
    return shop && shop->shop_mode;
}

bool chest_open(const World& w) {
    auto* chest = w.first_as<ChestButton>("btn_chest");
    return chest && chest->inv_open;
}

bool wheel_exists(const World& w) { return w.exists("spin"); }
bool rescue_offer_exists(const World& w) { return w.exists("info_pop_too_low"); }
bool fight_running(const World& w) { return state_of(w).fight_mode; }
bool breeding_on(const World& w) { return state_of(w).breed_mode != BreedMode::off; }
bool sell_mode_on(const World& w) { return state_of(w).sell_mode == 1; }
// At exactly 3 this is false, so three blobs are enough to sell or to start a wave.
bool fewer_than_three_blobs(const World& w) { return state_of(w).pop < 3; }
bool breeding_available(const World& w) { return state_of(w).breed_available == 1; }
bool wave_available(const World& w) { return state_of(w).fight_available == 1; }
bool free_spin_waits(const World& w) { return state_of(w).spin_available == 1; }
bool spin_token_held(const World& w) { return state_of(w).spin_tokens >= 1; }

bool may_open_chest(const World& w) { return !shop_open(w) && !wheel_exists(w); }
bool may_open_shop(const World& w) { return !chest_open(w); }
// Does not ask whether sell mode is already on, so true does not mean it is off.
bool may_start_sell_mode(const World& w) {
    return !breeding_on(w) && !fewer_than_three_blobs(w) && !wheel_exists(w);
}
bool may_start_breeding(const World& w) { return !shop_open(w) && breeding_available(w); }
bool may_start_wave(const World& w) {
    return !fight_running(w) && !fewer_than_three_blobs(w) && wave_available(w) && !breeding_on(w);
}
bool may_open_wheel_with_free_spin(const World& w) {
    return !wheel_exists(w) && free_spin_waits(w) && !shop_open(w);
}
// Unlike the free spin, an open shop does not block this: one token and no wheel suffice.
bool may_open_wheel_with_token(const World& w) { return !wheel_exists(w) && spin_token_held(w); }
bool may_offer_video(const World& w) {
    return !fight_running(w) && !breeding_on(w) && !wheel_exists(w) && !shop_open(w) && !chest_open(w);
}
// Does not read `pop`, so true says nothing about how many blobs remain.
bool may_offer_rescue_to_one(const World& w) { return !rescue_offer_exists(w) && !wheel_exists(w); }

}  // namespace bt
