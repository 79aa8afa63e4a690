// The overlap rules a blob lives by rest on the sprite manifest's masks: the
// sickness icon, kept 171 px above a blob, overlaps it (so a sick blob carries
// one icon, not a new one every frame), and a blob at the bottom of the water
// touches poop lying on the floor.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/game.h"
#include "platform/headless/headless.h"

namespace bt {
namespace {

class Shape : public Entity {};

class ManifestGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"blob_blue_n", "blob_blue_animate", "blob_sickness_icon", "food_icon",
                                 "blob_poop", "blob_poop_2"})
            if (!game_sprites().find(name)) GTEST_SKIP() << "the manifest has no " << name << " yet";
        world_.register_kind<Shape>("shape");
    }
    Entity& at(std::string_view sprite, double x, double y) {
        Entity* e = world_.create("shape", x, y);
        e->set_sprite(sprite);
        return *e;
    }

    Platform platform_{};
    World world_{platform_, game_sprites()};
};

TEST_F(ManifestGeometry, AnIconAboveABlobOverlapsItWhetherItBlinksOrNot) {
    struct Case {
        const char* blob;
        const char* icon;
        double rise;
    };
    const Case cases[] = {
        {"blob_blue_n", "blob_sickness_icon", 171},
        {"blob_blue_animate", "blob_sickness_icon", 171},
        {"blob_blue_n", "blob_sickness_icon", 60},  // where it is made
        {"blob_blue_n", "food_icon", 171},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.blob) + " / " + c.icon + " " + std::to_string(c.rise));
        Entity& blob = at(c.blob, 2000, 700);
        Entity& icon = at(c.icon, 2000, 700 - c.rise);
        EXPECT_TRUE(blob.overlaps(icon));
        // and a blob's icon off to the side does not count for it
        Entity& far = at(c.icon, 2000 + 400, 700 - c.rise);
        EXPECT_FALSE(blob.overlaps(far));
    }
}

TEST_F(ManifestGeometry, ABlobAtTheBottomOfTheWaterTouchesPoopOnTheFloor) {
    Entity& blob = at("blob_blue_n", 1500, 1180);
    EXPECT_TRUE(blob.overlaps(at("blob_poop_2", 1500, 1222)));
    EXPECT_TRUE(blob.overlaps(at("blob_poop_2", 1500 + 100, 1222)));  // a little to the side
    EXPECT_TRUE(blob.overlaps(at("blob_poop", 1500, 1150)));           // still falling
    // a blob swimming a little above the floor passes over it
    Entity& high = at("blob_blue_n", 1500, 1100);
    EXPECT_FALSE(high.overlaps(at("blob_poop_2", 1500, 1222)));
}

}  // namespace
}  // namespace bt
