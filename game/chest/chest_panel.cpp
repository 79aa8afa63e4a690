// The open chest: ten slot frames (inv_slot), their count badges (inv_count)
// and the ten items (inv_attack_pack ... inv_medicine), all screen-fixed. The
// chest button builds the panel when it opens; every piece removes itself in
// the first update after `inv_open` of btn_chest turns false. An item whose
// count is 0 when the panel opens is greyed out for as long as it stays open.
// Food and medicine act on every blob at once and shut the chest; a pack starts
// a stat upgrade. Each item is named in its slot.
#include <iterator>
#include <string>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/chest/chest_slots.h"
#include "game/chest/stat_upgrade.h"
#include "game/holds.h"
#include "game/rewards/rewards.h"

namespace bt {

namespace {

constexpr double kGreyedAlpha = 0.33;
constexpr double kCountRise = 20;

// Each item's name, written in its slot under its picture, in the order of Item.
constexpr std::string_view kItemNames[] = {"Attack", "Defence", "Health", "Gift", "Spin",
                                           "Ruby",   "Emerald", "Crystal", "Food", "Medicine"};
static_assert(std::size(kItemNames) == kItems.size());
constexpr double kNameDrop = 66;
constexpr double kNoticeX = 500, kNoticeY = 500, kNoticeDepth = -300;

// A piece of the open panel: stays on screen, goes when the chest shuts.
class PanelPiece : public ScreenFixed {
public:
    void on_update() override {
        if (!chest_open(world())) {
            remove();
            return;
        }
        ScreenFixed::on_update();
    }
};

class InvSlot : public PanelPiece {
public:
    void on_create() override {
        PanelPiece::on_create();
        set_sprite("inv_slot");
        world().create("inv_count", x + kBadgeDx, y + kBadgeDy, kPanelTopDepth);
    }
};

// Shows the stored count of the item it overlaps (only its own slot's item).
class InvCount : public PanelPiece {
public:
    void on_create() override {
        PanelPiece::on_create();
        set_sprite("inv_count");
    }
    void on_draw(DrawContext& dc) override {
        load();
        for (const ChestSlot& s : kChestSlots) {
            if (!world().overlapping(*this, s.kind)) continue;
            PanelPiece::on_draw(dc);
            dc.text(count_text(state().*s.count(), kBadgeDigits), x, y - kCountRise, Font::small,
                    Colour::black);
        }
    }
};

class ChestItem : public PanelPiece {
public:
    explicit ChestItem(const ChestSlot& slot) : slot_(slot) {}

    void on_create() override {
        PanelPiece::on_create();
        set_sprite(slot_.icon());
        depth = kPanelTopDepth;
        alpha = state().*slot_.count() == 0 ? kGreyedAlpha : 1;
    }

    void on_draw(DrawContext& dc) override {
        PanelPiece::on_draw(dc);
        dc.text(kItemNames[static_cast<std::size_t>(slot_.item)], x, y + kNameDrop, Font::small, Colour::white,
                Align::centre, alpha < 1 ? 0.6 : 1);
    }

    void on_tap() override {
        switch (slot_.use) {
            case ItemUse::feed:
                use_on_every_blob("food_info_box", [](Blob& b) {
                    b.hungry = false;
                    b.fed = true;
                });
                break;
            case ItemUse::heal:
                use_on_every_blob("info_box_healed", [](Blob& b) { b.sick = false; });
                break;
            case ItemUse::upgrade:
                if (const StatUpgrade* up = stat_upgrade_for(slot_.item)) start_stat_upgrade(world(), *up);
                break;
            case ItemUse::gift:
                open_gift(world());
                break;
            case ItemUse::wheel:
                open_wheel_with_token(world());
                break;
            case ItemUse::shown_only:
                break;
        }
    }

private:
    // One unit of the item acts on every blob in the tank; the chest shuts.
    void use_on_every_blob(std::string_view notice, void (*treat)(Blob&)) {
        load();
        if (state().*slot_.count() < 1) return;
        set_chest_open(world(), false);
        play_sound(sound::tap);
        change_progress([this](GameState& s) { s.*slot_.count() -= 1; });
        world().for_each_as<Blob>("blob_blue", treat);
        world().create(notice, world().view_x() + kNoticeX, world().view_y() + kNoticeY, kNoticeDepth);
    }

    const ChestSlot& slot_;
};

}  // namespace

void register_chest_panel(World& w) {
    w.register_kind<InvSlot>("inv_slot");
    w.register_kind<InvCount>("inv_count");
    register_family<ChestItem>(w, kChestSlots);
}

}  // namespace bt
