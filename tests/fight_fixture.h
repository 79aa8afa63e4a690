// A tank for fight tests: the game entered, helpers to set up blobs and
// enemies where a test wants them, and to reach the fight button, its badge
// and what they drew.
#pragma once

#include <string>
#include <vector>

#include "game/blobs/blob.h"
#include "game/fight/fight.h"
#include "test_support.h"

namespace bt::test {

// The entity a follower names as its `creator` (0 when none), read from the
// fields it reports, whatever class it follows.
inline EntityId creator_of(const Entity& e) {
    struct Reader : FieldSink {
        void number(std::string_view, double) override {}
        void boolean(std::string_view, bool) override {}
        void text(std::string_view, std::string_view) override {}
        void entity(std::string_view name, const Entity* value) override {
            if (name == "creator" && value) id = value->id();
        }
        EntityId id = 0;
    } reader;
    e.describe(reader);
    return reader.id;
}

class FightTank {
public:
    explicit FightTank(std::uint64_t seed = 7) : h(dir.str(), seed) { h.enter_tank(); }

    World& w() { return h.world(); }
    GameState& s() { return h.state(); }

    // The starter blobs fade out of the tank (and out of `pop`), for a scene of
    // the test's own. The content director goes too: its population check would
    // end a fight of one blob or none within 500 frames.
    void clear_blobs() {
        if (Entity* director = w().first("ads_and_content_manager")) director->remove();
        for (Blob* b : blobs()) b->hp = 0;
        h.frames(10);
    }
    Blob* add_blob(double x, double y, double hp = 100, double attack = 1, double defence = 1) {
        auto* b = w().create_as<Blob>("blob_blue", x, y, -100);
        b->hspeed = b->vspeed = 0;
        b->hp = hp;
        b->attack = attack;
        b->defence = defence;
        return b;
    }
    // Blobs until there are n.
    void blobs_up_to(int n) {
        for (int i = static_cast<int>(blobs().size()); i < n; ++i) add_blob(700 + 60 * i, 900);
    }
    Enemy* add_enemy(std::string_view kind, double x, double y) {
        return w().create_as<Enemy>(kind, x, y, -101);
    }
    std::vector<Blob*> blobs() { return all_of<Blob>("blob_blue"); }
    std::vector<Enemy*> enemies(std::string_view kind = kBasicEnemy) { return all_of<Enemy>(kind); }
    template <class T>
    std::vector<T*> all_of(std::string_view kind) {
        std::vector<T*> out;
        for (Entity* e : w().list(kind))
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        return out;
    }
    int count(std::string_view kind) { return w().count(kind); }
    // The entity of `kind` that follows the entity `owner`, or nullptr.
    Entity* follower_of(std::string_view kind, EntityId owner) {
        for (Entity* e : w().list(kind))
            if (creator_of(*e) == owner) return e;
        return nullptr;
    }
    Entity* follower_of(std::string_view kind, const Entity* owner) { return follower_of(kind, owner->id()); }

    void set(std::string_view field, double v) { store_field(h, field, v); }
    Entity& button() { return *w().first("btn_fight"); }
    Entity& badge() { return *w().first("fight_count"); }
    void tap_fight() { tap_entity(h, button()); }
    // A wave available and the tank holding `n` blobs, then the tap.
    void start_wave(double number, int n = 3) {
        blobs_up_to(n);
        set("fight_difficulty", number - 1);
        h.frames(1);
        tap_fight();
    }

    // What the badge wrote in the last frame, and whether it was red.
    std::string badge_text() {
        Entity& b = badge();
        auto* t = text_at(h, b.x - w().view_x(), b.y - 20 - w().view_y(), Font::small);
        return t ? t->text : "";
    }
    bool badge_red() {
        Entity& b = badge();
        for (const auto& d : h.plat->canvas.sprites)
            if (d.sprite == "countdown_badge" && d.draw.x == b.x - w().view_x()) return d.draw.tint != kNoTint;
        return false;
    }

    TempDir dir;
    GameHarness h;
};

}  // namespace bt::test
