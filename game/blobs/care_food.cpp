// food and food_bush_food: what a hungry blob eats. Food follows the player's
// finger (the touch point, in room coordinates); bush food lies where the bush
// grew it. Field `fade`: set by an eating blob, it drops the opacity to 0.1 and
// the food is removed in the same update, the frame after it was eaten.
#include "game/blobs/care_food.h"



namespace bt {

namespace {

}  // namespace

void Food::on_create() { set_sprite(row_.sprite); }

void Food::on_update() {
    if (fade) alpha = 0.1;
    if (faded_out()) {
        remove();
        return;
    }
    if (row_.follows_touch) {
        x = world().touch_x();
        y = world().touch_y();
    }
}

void Food::describe(FieldSink& out) const { out.boolean("fade", fade); }

void register_food_kinds(World& w) { register_family<Food>(w, kFoodKinds); }

}  // namespace bt
