// Flights of bought and won items (move_attack_pack ... move_bullet): a picture
// of the item going where it is kept. The item was counted before the flight
// was made, so a flight changes no game-state field. It bursts off in a random
// direction for 30 frames (timer 0 then sets `move`), then heads for its target
// at 10 px a frame, spinning 5 degrees a frame; on reaching the target it plays
// the coin sound and goes. The chest-bound ones land whenever they touch the
// chest button; the bullet lands on the turret base only once it heads there.
// A flight whose target is gone when it sets off simply ends.
#include "game/shop/shop.h"

namespace bt {

void ItemFlight::on_create() {
    set_sprite(row_.sprite);
    burst();
    if (row_.own_depth) depth = row_.depth;
}

void ItemFlight::on_update() {
    Entity* target = spin_and_chase(row_.target);
    if (move && !target) {
        remove();
        return;
    }
    if (!target || (row_.lands_only_moving && !move) || !overlaps(*target)) return;
    play_sound(sound::coin);
    remove();
}

void register_item_flights(World& w) { register_family<ItemFlight>(w, kItemFlights); }

}  // namespace bt
