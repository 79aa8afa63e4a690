// The companions of a blob, each following its `creator` and gone with it:
// - food_icon: the hunger icon, 171 px above a hungry blob; it fades out (0.05 a
//   frame, 18 frames) while the blob is fed;
// - blob_sickness_icon: 171 px above a sick blob, gone as soon as it is healed;
// - blob_ring: a ring turning 0.5 degrees a frame on its creator's position.
// A blob both hungry and sick shows both icons side by side: each is drawn half
// a width aside (the entities stay where they are).
#include "game/blobs/blob.h"

namespace bt {

namespace {

constexpr double kIconRise = 171;
constexpr double kBesideDx = 58;

// Draws the icon `dx` px aside of where it is.
void draw_aside(const Entity& icon, DrawContext& dc, double dx) {
    dc.sprite(icon.sprite_name(), icon.frame, icon.x + dx, icon.y, icon.xscale, icon.yscale, icon.angle, icon.alpha,
              icon.tint);
}

class FoodIcon : public Follower<Blob> {
public:
    void on_create() override {
        set_sprite("food_icon");
        depth = -300;
    }
    void on_update() override {
        if (Blob* blob = creator.get()) {
            x = blob->x;
            y = blob->y - kIconRise;
            if (blob->fed) alpha -= 0.05;
        } else {
            remove();
            return;
        }
        if (faded_out()) remove();
    }
    void on_draw(DrawContext& dc) override {
        Blob* blob = creator.get();
        draw_aside(*this, dc, blob && blob->sick ? -kBesideDx : 0);
    }
};

class SicknessIcon : public Follower<Blob> {
public:
    void on_create() override {
        set_sprite("blob_sickness_icon");
        depth = -300;
    }
    void on_update() override {
        Blob* blob = creator.get();
        if (!blob || !blob->sick) {
            remove();
            return;
        }
        x = blob->x;
        y = blob->y - kIconRise;
    }
    void on_draw(DrawContext& dc) override {
        Blob* blob = creator.get();
        draw_aside(*this, dc, blob && blob->hungry ? kBesideDx : 0);
    }
};

// Placed on its own it has no creator and stays where it is.
class BlobRing : public Follower<> {
public:
    void on_create() override { set_sprite("blob_ring"); }
    void on_update() override {
        angle += 0.5;
        if (Entity* c = creator.get()) {
            x = c->x;
            y = c->y;
        } else if (creator.was_set()) {
            remove();
        }
    }
};

}  // namespace

void register_blob_icon_kinds(World& w) {
    w.register_kind<FoodIcon>("food_icon");
    w.register_kind<SicknessIcon>("blob_sickness_icon");
    w.register_kind<BlobRing>("blob_ring");
}

}  // namespace bt
