// The care facilities that check on the blobs by themselves: food_bush (grows
// bush food) and blob_hospital (heals). Each is invisible until bought (its
// field 1). Every 250 frames (timer 0) it reloads the progress file, shows or
// hides itself and, while it is owned and its sign of need is on screen (a
// hunger icon, a sickness icon), does its work.
#include <array>

#include "game/blobs/blob.h"
#include "game/game.h"

namespace bt {

namespace {

constexpr int kCheckEvery = 250;
constexpr double kFacilityDepth = -201;

using FacilityWork = void (*)(Entity& facility);

struct FacilityKind {
    std::string_view kind;  // also its sprite
    double GameState::*owned;
    std::string_view need;  // the kind whose presence calls for its work
    FacilityWork work;
};

// One food_bush_food at the bush while none is left.
void grow_bush_food(Entity& bush) {
    if (!bush.world().exists("food_bush_food")) bush.world().create("food_bush_food", bush.x, bush.y, -200);
}

void heal_every_blob(Entity& hospital) {
    hospital.world().for_each_as<Blob>("blob_blue", [](Blob& b) { b.sick = false; });
}

constexpr std::array<FacilityKind, 2> kFacilities = {{
    {.kind = "food_bush", .owned = &GameState::food_bush, .need = "food_icon", .work = grow_bush_food},
    {.kind = "blob_hospital", .owned = &GameState::hospital, .need = "blob_sickness_icon", .work = heal_every_blob},
}};

class CareFacility : public GameEntity {
public:
    enum class Timer { check };

    explicit CareFacility(const FacilityKind& row) : row_(row) {}

    void on_create() override {
        set_sprite(row_.kind);
        set_timer(Timer::check, kCheckEvery);
        depth = kFacilityDepth;
        show_if_owned();
    }
    void on_timer(TimerSlot slot) override {
        if (slot != Timer::check) return;
        load();
        show_if_owned();
        if (world().exists(row_.need) && state().*row_.owned == 1) row_.work(*this);
        set_timer(Timer::check, kCheckEvery);
    }

private:
    void show_if_owned() { alpha = state().*row_.owned == 0 ? 0 : 1; }

    const FacilityKind& row_;
};

}  // namespace

void register_care_facilities(World& w) { register_family<CareFacility>(w, kFacilities); }

}  // namespace bt
