// What holds back what. Each action the game refuses while another mode or
// panel is on is tested here and nowhere else: first the named checks, then
// one function per action with the whole rule. A refused action is dropped,
// never queued. Checks of persisted fields read the game state as it stands:
// a caller that must see the stored value loads the progress file first.
//
// | Action                      | Refused while                                        |
// |-----------------------------|------------------------------------------------------|
// | open the chest              | the shop is open, or a spin wheel exists             |
// | open the shop               | the chest is open                                    |
// | switch sell mode on         | breeding is on, fewer than 3 blobs, or a wheel exists |
// | start breeding              | the shop is open, or breeding is not available       |
// | start a wave                | a fight runs, fewer than 3 blobs, the cooldown runs, |
// |                             | or breeding is on                                    |
// | open the wheel (free spin)  | a wheel exists, no free spin waits, or the shop is open |
// | open the wheel (token)      | a wheel exists, or no token is held                  |
// | offer the rewarded video    | a fight runs, breeding is on, a wheel exists, the    |
// |                             | shop is open, or the chest is open                   |
// | offer a blob to a tank of one | a rescue offer or a wheel exists                   |
#pragma once

namespace bt {

class World;

// --- the named checks ---
bool shop_open(const World& w);            // `shop_mode` of btn_shop; no shop button: closed
bool chest_open(const World& w);           // `inv_open` of btn_chest; no chest button: shut
bool wheel_exists(const World& w);         // an entity of kind spin
bool rescue_offer_exists(const World& w);  // an entity of kind info_pop_too_low
bool fight_running(const World& w);        // `fight_mode`
bool breeding_on(const World& w);          // `breed_mode` not 0
bool sell_mode_on(const World& w);         // `sell_mode` 1
bool fewer_than_three_blobs(const World& w);  // `pop` below 3
bool breeding_available(const World& w);   // `breed_available` 1
bool wave_available(const World& w);       // `fight_available` 1: the fight's cooldown has run out
bool free_spin_waits(const World& w);      // `spin_available` 1
bool spin_token_held(const World& w);      // `spin_tokens` 1 or more

// --- one function per action: whether nothing holds it back ---
bool may_open_chest(const World& w);
bool may_open_shop(const World& w);
bool may_start_sell_mode(const World& w);
bool may_start_breeding(const World& w);
bool may_start_wave(const World& w);
bool may_open_wheel_with_free_spin(const World& w);
bool may_open_wheel_with_token(const World& w);
bool may_offer_video(const World& w);
bool may_offer_rescue_to_one(const World& w);

}  // namespace bt
