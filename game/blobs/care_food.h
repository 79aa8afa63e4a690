// Food and bush food: what a hungry blob eats. An eating blob sets `fade` on
// every entity of the kind it touched; each one then vanishes in its next
// update. Blobs reach these by kind: for_each_as<Food>("food", ...) or
// for_each_as<Food>("food_bush_food", ...).
#pragma once

#include <array>
#include <string_view>

#include "game/game.h"

namespace bt {

// One member of the food family.
struct FoodKind {
    std::string_view kind;
    std::string_view sprite;
    bool follows_touch = false;  // food stays under the player's finger; bush food never moves
};

// A hungry blob heads for each kind in this order, so bush food wins.
inline constexpr std::array kFoodKinds = {
    FoodKind{.kind = "food", .sprite = "food", .follows_touch = true},
    FoodKind{.kind = "food_bush_food", .sprite = "food_bush_food", .follows_touch = false},
};

class Food : public GameEntity {
public:
    explicit Food(const FoodKind& row) : row_(row) {}

    bool fade = false;

    void on_create() override;
    void on_update() override;
    void describe(FieldSink& out) const override;

private:
    const FoodKind& row_;
};

}  // namespace bt
