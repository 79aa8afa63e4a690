// Searching by place through the world's index gives what running through
// every entity gives: the same nearest, the same first overlap, the same
// touches in the same order (and the same first touch of a kind touched once), while entities are made, removed, moved, rescaled
// and given other pictures by their own handlers in the middle of a phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/headless/headless.h"

namespace bt {
namespace {

const char* kManifest = R"({
  "box":  {"size": [100, 100], "origin": [50, 50], "mask": [0, 0, 100, 100], "frames": ["box.svg"]},
  "tall": {"size": [20, 200], "origin": [10, 0], "mask": [0, 0, 20, 200], "frames": ["tall.svg"]},
  "wide": {"size": [400, 30], "origin": [0, 15], "mask": [0, 0, 400, 30], "frames": ["wide.svg"]}
})";

using Log = std::vector<std::string>;

std::string id_of(const Entity* e) { return e ? std::to_string(e->id()) : "-"; }
// A place on a grid, where distances tie; the scene spans `span` steps of it
// each way (a few for a crowd, where each cell of the index holds many).
long long span = 40;
int made = 60;  // entities made at the start
double on_grid(Random& r, long long from, long long to) { return 50.0 * static_cast<double>(r.integer(from, to)); }

// Everything an entity of the scene does draws from the world's one generator,
// so two worlds of the same seed run the same scene as long as every search
// answers alike.
class Walker : public Entity {
public:
    Log* log = nullptr;
    void on_create() override {
        set_sprite("box");
        touches("walker");
        // Along the grid, so that distances tie and edges meet.
        hspeed = on_grid(world().random(), -1, 1);
        vspeed = on_grid(world().random(), -1, 1);
    }
    void on_update() override {
        Random& r = world().random();
        if (std::isnan(x)) x = on_grid(r, 0, span);
        long long roll = r.integer(0, 99);
        if (roll < 8) {
            x = on_grid(r, 0, span);
            y = on_grid(r, 0, span);
        } else if (roll < 12) {
            xscale = r.choose({0.5, 1.0, 2.0, -1.0});
            yscale = r.choose({0.5, 1.0, 3.0});
        } else if (roll < 14) {
            set_sprite(r.choose<std::string_view>({"box", "tall", "wide", ""}));
        } else if (roll < 15) {
            remove();
        } else if (roll < 17) {
            world().create("walker", on_grid(r, 0, span), on_grid(r, 0, span))->set_sprite("tall");
        } else if (roll < 18) {
            x = NAN;
        }
    }
    void on_touch(Entity& other) override {
        log->push_back(std::to_string(id()) + " touches " + id_of(&other));
        if (world().random().integer(0, 9) == 0) x += 150;
    }
};

class Seeker : public Entity {
public:
    Log* log = nullptr;
    enum class Timer { look };
    void on_create() override {
        set_sprite("box");
        touches("walker");
        set_timer(Timer::look, 2);
    }
    void look(const char* phase) {
        World& w = world();
        Random& r = w.random();
        double px = on_grid(r, -2, span + 2), py = on_grid(r, -2, span + 2);
        Search s = w.search(*this, "walker");
        log->push_back(std::string(phase) + " " + std::to_string(id()) + ": " + id_of(w.nearest("walker", px, py)) +
                       " " + id_of(w.nearest("walker", x, y)) + " " + id_of(w.overlapping(*this, "walker")) + " " +
                       id_of(s.nearest) + " " + id_of(s.overlapping));
    }
    void on_timer(TimerSlot) override {
        look("timer");
        set_timer(Timer::look, 2);
    }
    void on_update() override {
        look("update");
        Random& r = world().random();
        if (r.integer(0, 3) == 0) {
            x = on_grid(r, 0, span);
            y = on_grid(r, 0, span);
        }
        xscale = yscale = r.choose({1.0, 2.0, 4.0});
    }
    void on_touch(Entity& other) override {
        log->push_back(std::to_string(id()) + " touches " + id_of(&other));
        // Grown or moved past where it stood, it goes on from where it is now.
        long long roll = world().random().integer(0, 5);
        if (roll == 0) xscale = yscale = 6;
        if (roll == 1) x += 400;
    }
    void on_draw(DrawContext&) override { look("draw"); }
};

// Touches walkers once a frame: the first of them that overlaps it.
class Watcher : public Entity {
public:
    Log* log = nullptr;
    void on_create() override {
        set_sprite("wide");
        touches_once({"walker"});
    }
    void on_update() override {
        Random& r = world().random();
        x = on_grid(r, -4, span);
        y = on_grid(r, 0, span);
    }
    void on_touch(Entity& other) override { log->push_back(std::to_string(id()) + " first touches " + id_of(&other)); }
};

struct Scene {
    explicit Scene(bool indexed) : manifest(SpriteManifest::parse(kManifest)), world(platform, manifest) {
        platform.canvas = &canvas;
        world.set_search_index(indexed);
        world.register_kind("walker", [this] {
            auto w = std::make_unique<Walker>();
            w->log = &log;
            return w;
        });
        world.register_kind("seeker", [this] {
            auto s = std::make_unique<Seeker>();
            s->log = &log;
            return s;
        });
        world.register_kind("watcher", [this] {
            auto w = std::make_unique<Watcher>();
            w->log = &log;
            return w;
        });
        world.add_room({.name = "a", .layout = {}});
        world.start("a");
        Random& r = world.random();
        for (int i = 0; i < made; ++i)
            world.create(i % 8 == 3 ? "seeker" : i % 10 == 6 ? "watcher" : "walker", on_grid(r, 0, span), on_grid(r, 0, span));
    }
    DrawList canvas;
    Platform platform;
    SpriteManifest manifest;
    World world;
    Log log;
};

TEST(SearchIndex, FindsWhatRunningThroughEveryEntityFinds) {
    // Spread over a wide tank, and in a crowd of a few places each way; a few
    // entities, and many more.
    struct Case {
        long long span;
        int made;
        std::uint64_t indexed;  // searches the index answers at least (a NaN place stops it for a phase)
    };
    for (Case c : {Case{40, 60, 5000}, Case{4, 60, 5000}, Case{2, 60, 5000}, Case{40, 300, 2000}, Case{6, 300, 2000}}) {
        SCOPED_TRACE("span " + std::to_string(c.span) + ", " + std::to_string(c.made) + " made");
        span = c.span;
        made = c.made;
        Scene indexed(true), plain(false);
        for (int frame = 0; frame < 80; ++frame) {
            indexed.world.step_frame();
            plain.world.step_frame();
            ASSERT_EQ(indexed.log, plain.log) << "frame " << frame;
        }
        EXPECT_GT(indexed.log.size(), 5000u);
        EXPECT_GT(std::count_if(indexed.log.begin(), indexed.log.end(),
                                [](const std::string& l) { return l.find("first touches") != std::string::npos; }),
                  100);
        EXPECT_GT(indexed.world.indexed_searches(), c.indexed);  // the index did answer them
        EXPECT_EQ(plain.world.indexed_searches(), 0u);
        EXPECT_EQ(indexed.world.count("walker"), plain.world.count("walker"));
    }
    span = 40;
    made = 60;
}

}  // namespace
}  // namespace bt
