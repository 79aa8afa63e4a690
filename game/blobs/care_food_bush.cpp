// food_bush: the feeding facility. Invisible until bought (`food_bush` 1). Every
// 250 frames (timer 0) it reloads the progress file, shows or hides itself, and
// grows one food_bush_food at its own position while a hunger icon is on screen
// and no bush food is left.
#include "game/game.h"

namespace bt {

namespace {

constexpr int kCheckEvery = 250;

class FoodBush : public GameEntity {
public:
    void on_create() override {
        set_sprite("food_bush");
        set_timer(0, kCheckEvery);
        depth = -201;
        alpha = state().food_bush == 0 ? 0 : 1;
    }
    void on_timer(int n) override {
        if (n != 0) return;
        load();
        alpha = state().food_bush == 0 ? 0 : 1;
        if (world().exists("food_icon") && state().food_bush == 1 && !world().exists("food_bush_food"))
            world().create("food_bush_food", x, y, -200);
        set_timer(0, kCheckEvery);
    }
};

}  // namespace

void register_food_bush_kinds(World& w) { w.register_kind<FoodBush>("food_bush"); }

}  // namespace bt
