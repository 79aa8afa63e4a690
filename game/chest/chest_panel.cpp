// The open chest: ten slot frames (inv_slot), their count badges (inv_count)
// and the ten items (inv_attack_pack ... inv_medicine), all screen-fixed. The
// chest button builds the panel when it opens; every piece removes itself in
// the first update after `inv_open` of btn_chest turns false. An item whose
// count is 0 when the panel opens is greyed out for as long as it stays open.
// Food and medicine act on every blob at once and shut the chest; a pack starts
// a stat upgrade. Each item is named in its slot. The window, chest_window,
// frames the slots with the title "CHEST" and a close button; every piece of
// the panel belongs to it.
#include <algorithm>
#include <iterator>
#include <string>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/chest/chest_slots.h"
#include "game/chest/stat_upgrade.h"
#include "game/holds.h"
#include "game/rewards/rewards.h"
#include "game/tank/window.h"

namespace bt {

namespace {

constexpr double kGreyedAlpha = 0.33;
constexpr double kCountRise = 20;

// Each item's name, written in its slot under its picture, in the order of Item.
constexpr std::string_view kItemNames[] = {"Attack", "Defence", "Health", "Gift", "Spin",
                                           "Ruby",   "Emerald", "Crystal", "Food", "Medicine"};
static_assert(std::size(kItemNames) == kItems.size());
constexpr double kNameDrop = 52;  // on the plate at the foot of the slot
// The count's pill: its height and round ends, the room about the number, and
// how far right of its slot's middle it may reach.
constexpr double kPillHeight = 50, kPillEnd = 25, kPillMinWidth = 50, kPillPadding = 26, kPillReach = 102;
constexpr double kNoticeX = 500, kNoticeY = 500, kNoticeDepth = -300;

// A piece of the open panel: stays on screen, goes when the chest shuts.
template <class Base>
class Piece : public Base {
public:
    void on_update() override {
        if (!chest_open(this->world())) {
            this->remove();
            return;
        }
        Base::on_update();
    }
};

class ChestPart : public PartOf<ScreenFixed> {
protected:
    const Entity* owner() const override { return world().first(kChestWindowKind); }
};
using PanelPiece = Piece<ChestPart>;

// Four columns of slots in three rows, with the title band above them.
constexpr WindowFrame kChestFrame{.width = 900, .height = 740, .title = "CHEST"};

void shut_chest(World& w) { set_chest_open(w, false); }

class ChestWindow : public Piece<WindowOf<ScreenFixed>> {
public:
    void on_create() override {
        Piece::on_create();
        depth = kChestWindowDepth;
        create_close_button(*this, kChestFrame, shut_chest);
    }
    void on_draw(DrawContext& dc) override { draw_frame(dc); }

protected:
    const WindowFrame& window_frame() const override { return kChestFrame; }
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
    // The number on a pill as wide as it needs, kept on its slot's corner.
    void on_draw(DrawContext& dc) override {
        load();
        for (const ChestSlot& s : kChestSlots) {
            if (!world().overlapping(*this, s.kind)) continue;
            std::string count = count_text(state().*s.count(), kBadgeDigits);
            double w = std::max(kPillMinWidth, text_width(count, Font::small) + kPillPadding);
            double mid = std::min(x, x - kBadgeDx + kPillReach - w / 2);
            double top = y - kCountRise - kPillHeight / 2;
            dc.sprite_stretched("inv_count_pill", 1, mid - w / 2 + kPillEnd - 1, top, w - 2 * kPillEnd + 2,
                                kPillHeight);
            dc.sprite_stretched("inv_count_pill", 0, mid - w / 2, top, kPillEnd, kPillHeight);
            dc.sprite_stretched("inv_count_pill", 2, mid + w / 2 - kPillEnd, top, kPillEnd, kPillHeight);
            dc.text(count, mid, y - kCountRise, Font::small, Colour::black);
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
    w.register_kind<ChestWindow>(kChestWindowKind);
    w.register_kind<InvSlot>("inv_slot");
    w.register_kind<InvCount>("inv_count");
    register_family<ChestItem>(w, kChestSlots);
}

}  // namespace bt
