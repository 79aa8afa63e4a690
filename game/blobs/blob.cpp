// blob_blue: the creature the player keeps. Besides what every blob does
// (blob_base.cpp) it gets hungry and poops on timer 5 (first after 5000 to 12500
// frames, then every 5500 to 9500), eats food it touches (`fed` for 60 frames,
// timer 6), falls sick on touching poop, chases enemies in a fight (timer 4
// ends a contact), dies when `hp` runs out, and answers a tap: a sale in sell
// mode, a refusal or a choice while breeding, a pending stat upgrade. It can
// be dragged. Its picture shows its mood: sick, else hungry, else content.
#include "game/blobs/blob.h"

#include <cmath>

#include "game/blobs/breeding.h"
#include "game/blobs/care_food.h"
#include "game/chest/stat_upgrade.h"
#include "game/fight/fight.h"
#include "game/holds.h"
#include "game/items.h"
#include "game/mining/mining.h"

namespace bt {

namespace {

template <class Table>
bool in_table(const Table& table, std::string_view kind) {
    for (const auto& row : table)
        if (row.kind == kind) return true;
    return false;
}

constexpr int kUpgradeBursts = 3;
constexpr double kGainRise = 100;  // the "+1" of an upgrade shows above the blob's head
constexpr double kIconRise = 60;  // icons are created this far above the blob

}  // namespace

void Blob::on_create() {
    set_sprite("blob_blue_n");
    begin_life();
    set_timer(Timer::poop, rng().real(5000, 12500));
    count_in();
    touches({"machine_breed", "breed_checkpoint"});
    // Touching one enemy, food or poop does what touching several does.
    for (const EnemyKind& k : kEnemyKinds) touches_once({k.kind});
    for (const FoodKind& k : kFoodKinds) touches_once({k.kind});
    touches_once({"blob_poop"});
}

void Blob::on_timer(TimerSlot slot) {
    BlobBase::on_timer(slot);
    switch (slot.as<Timer>()) {
        case Timer::contact:
            attacking_now = false;
            spd = 3;
            vspeed = rng().real(-2, 2);
            hspeed = rng().real(-2, 2);
            break;
        case Timer::poop:
            if (!hungry) {
                hungry = rng().integer(0, 1) == 1;
                if (hungry) create_follower(world(), "food_icon", x, y - kIconRise, -300, *this);
            }
            world().create("blob_poop", x, y + 110, -300);
            set_timer(Timer::poop, rng().real(5500, 9500));
            break;
        case Timer::fed: fed = false; break;
        default: break;
    }
}

void Blob::on_update() {
    bounce_at_edges();
    if (at_or_below(hp, 0.001)) alpha -= 0.1;
    if (fade) alpha -= 0.1;
    if (faded_out()) {
        dead = true;
        remove();  // on_removed counts it out of pop
    }
    breed_step(true);
    end_breeding();
    if (fight_running(world())) chase_enemies();
    seek_food();
    show_sickness();
}

void Blob::end_breeding() {
    if (state().breed_mode != BreedMode::off || !chosen_for_breeding) return;
    change_progress([](GameState& s) {
        s.breed_available = 0;
        s.breed_timer = 30;
    });
    release_breed_button(true);
    leave_breeding();
}

// A later kind overrides the heading of an earlier one: bosses come first. A
// blob touching an enemy of a kind hurts the nearest one of that kind; one
// search of the kind finds both.
void Blob::chase_enemies() {
    for (const EnemyKind& k : kEnemyKinds) {
        Search found = world().search(*this, k.kind);
        auto* enemy = static_cast<Enemy*>(found.nearest);  // the enemy kinds are made only as Enemy
        if (!enemy) continue;
        head_for(enemy->x, enemy->y, spd);
        if (found.overlapping) enemy->hp -= attack;
    }
}

// Bush food wins over food put down by the player: it comes later.
void Blob::seek_food() {
    if (!hungry) return;
    for (const FoodKind& k : kFoodKinds)
        if (Entity* food = world().first(k.kind)) head_for(food->x, food->y, 3);
}

// One icon rides above a sick blob. Its own icon, kept 171 px above it, is the
// one that usually overlaps it, so that is looked at before asking the world.
// A blob that still has its own icon never makes another: drawn at half size in
// the breeding machine its area no longer reaches the icon, and it would
// otherwise make a new one every frame.
void Blob::show_sickness() {
    if (!sick || removed()) return;  // a blob that has just faded out gets no new icon
    if (sickness_icon_.get()) return;
    if (world().overlapping(*this, "blob_sickness_icon")) return;
    if (Entity* icon = create_follower(world(), "blob_sickness_icon", x, y - kIconRise, -300, *this))
        sickness_icon_ = Ref<>(*icon);
}

void Blob::on_touch(Entity& other) {
    const std::string& kind = other.kind();
    if (kind == "machine_breed") {
        touch_machine(other);
    } else if (kind == "breed_checkpoint") {
        touch_checkpoint();
    } else if (in_table(kFoodKinds, kind)) {
        eat(kind);
    } else if (kind == "blob_poop") {
        sick = true;
    } else if (in_table(kEnemyKinds, kind)) {  // stop chasing while in contact
        attacking_now = true;
        set_timer(Timer::contact, 30);
        spd = 0;
    }
}

// A hungry blob eats up every food of the kind it touched.
void Blob::eat(std::string_view food_kind) {
    fed = true;
    if (hungry) world().for_each_as<Food>(food_kind, [](Food& f) { f.fade = true; });
    hungry = false;
    set_timer(Timer::fed, 60);
}

void Blob::on_tap() {
    // A blob being sold is on its way out: a second tap (a quick double tap)
    // pays nothing more and chooses or upgrades nothing.
    if (fade) return;
    GameState& s = state();
    if (sell_mode_on(world()) && !fewer_than_three_blobs(world())) sell();
    if ((s.breed_mode == BreedMode::choose_first && hungry) || sick) {
        world().create("info_cant_breed", x, y, -200);
        release_breed_button(false);
    }
    if (s.breed_mode == BreedMode::choose_first ||
        (s.breed_mode == BreedMode::choose_second && !chosen_for_breeding && !hungry && !sick))
        choose_for_breeding();
    for (const StatUpgrade& up : kStatUpgrades) {
        if (!(s.*up.flag)) continue;
        // A pending upgrade with no pack left to spend gives nothing and ends.
        load();
        if (!at_or_above(s.*item_row(up.pack_item).count, 1)) {
            s.*up.flag = false;
            s.upgrade_mode = false;
            continue;
        }
        this->*up.stat += up.amount;
        change_progress([&](GameState& st) { st.*item_row(up.pack_item).count -= 1; });
        for (int i = 0; i < kUpgradeBursts; ++i) world().create(up.animation, x, y, -222);
        world().create("upgrade_complete", x, y, -222);
        show_reward(world(), x, y - kGainRise, up.amount, up.animation);  // "+1" on the blob, drawing only
        s.*up.flag = false;
        s.upgrade_mode = false;
    }
}

// Two 10-coin flights and one 25-coin flight per point of attack; they bank
// their coins when they reach the counter (an absurd attack pays the same in
// fewer, larger flights).
void Blob::sell() {
    pay_coin_flights(world(), "coin_move_10", 2, x, y, -500);
    pay_coin_flights(world(), "coin_move_25", attack, x, y, -500);
    fade = true;
    // Saved at the sale; the coins themselves are banked by the flights.
    change_progress([](GameState&) {});
}

void Blob::on_drag() {
    x = world().touch_x();
    y = world().touch_y();
}

// A sick or hungry blob keeps its look when it blinks.
void Blob::on_draw(DrawContext& dc) {
    if (!sprite()) return;
    std::string_view picture = sprite_name();
    bool blinking = picture == "blob_blue_animate";
    if (picture == "blob_blue_n" || blinking) {
        if (sick)
            picture = blinking ? "blob_blue_sick_animate" : "blob_blue_sick";
        else if (hungry)
            picture = blinking ? "blob_blue_hungry_animate" : "blob_blue_hungry";
    }
    draw_breathing(dc, picture);
}

void Blob::describe(FieldSink& out) const {
    out.boolean("fade", fade);
    out.number("spd", spd);
    out.boolean("fed", fed);
    out.boolean("hungry", hungry);
    out.boolean("sick", sick);
    out.boolean("chosen_for_breeding", chosen_for_breeding);
    out.boolean("breeding_now", breeding_now);
    out.number("breed_timer", breed_timer);
    out.boolean("attacking_now", attacking_now);
    out.number("attack", attack);
    out.number("defence", defence);
    out.number("hp", hp);
    out.boolean("dead", dead);
    out.boolean("stuck", stuck);
}

RosterRecord Blob::roster_record() const {
    return {.obj = kind(), .x = x, .y = y, .attack = attack, .defence = defence, .hp = hp, .sick = sick};
}

void Blob::restore_from(const RosterRecord& r) {
    x = r.x;
    y = r.y;
    attack = r.attack;
    defence = r.defence;
    hp = r.hp;
    sick = r.sick;
}

void register_blob_kinds(World& w) { w.register_kind<Blob>("blob_blue", {"blob"}); }

}  // namespace bt
