// The notice boxes: short messages that tell the player what happened or why a
// tap was refused. Each shows at full opacity for its lifetime (timer 0), then
// fades (field `fade`, 0.1 a frame) and goes away nine frames later. A pinned
// notice sits at the centre of the screen's top, at view offset (540, 288),
// wherever it was created, with one line above its middle; an anchored notice
// stays where it was created on screen, with two lines. Each is drawn as a solid
// box sized to its text; of the pinned ones only the newest shows. Notices are
// drawn above everything else, mode banners and windows included, so a notice
// is always readable.
#include "game/tank/notices.h"

#include <algorithm>
#include <vector>

#include "game/blobs/breeding.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

namespace {

enum class Place { pinned, anchored };

struct NoticeRow {
    std::string_view kind;
    int lifetime;  // frames at full opacity
    Place placement;
    std::string_view line1;
    std::string_view line2 = {};  // anchored notices only
    double rise = 30;             // pinned: the line is this far above the middle
    bool ends_breeding = false;   // sets breed_mode to 0 when it appears
};

constexpr NoticeRow kNotices[] = {
    {.kind = "info_timer", .lifetime = 80, .placement = Place::pinned, .line1 = "You can't do this yet."},
    {.kind = "food_info_box", .lifetime = 140, .placement = Place::pinned, .line1 = "Every blob is now fed."},
    {.kind = "info_box_healed",
     .lifetime = 80,
     .placement = Place::pinned,
     .line1 = "All sick blobs have healed"},
    {.kind = "breed_mode_new_blob",
     .lifetime = 130,
     .placement = Place::pinned,
     .line1 = "A new blob was born!"},
    {.kind = "info_cant_breed",
     .lifetime = 80,
     .placement = Place::pinned,
     .line1 = "This blob is sick or hungry",
     .ends_breeding = true},
    {.kind = "upgrade_complete",
     .lifetime = 90,
     .placement = Place::pinned,
     .line1 = "BLOB UPGRADED!",
     .rise = 25},
    {.kind = "sell_mode_pop_problem",
     .lifetime = 90,
     .placement = Place::anchored,
     .line1 = "You need more than 3 blobs",
     .line2 = "to enable sell mode."},
    {.kind = "fight_mode_pop_problem",
     .lifetime = 90,
     .placement = Place::anchored,
     .line1 = "You need more than 2 blobs",
     .line2 = "to enable fight mode."},
};

constexpr double kPinnedX = 540;
constexpr double kPinnedY = 288;
constexpr double kStackGap = 8;

class Notice : public ScreenFixed {
public:
    bool fade = false;

    enum class Timer { lifetime };

    explicit Notice(const NoticeRow& row) : row_(row) {}

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("info_box");
        frame = 0;
        depth = -400;
        set_timer(Timer::lifetime, row_.lifetime);
        if (row_.placement == Place::pinned) pin();
        if (row_.ends_breeding) state().breed_mode = BreedMode::off;
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::lifetime) fade = true;
    }
    void on_update() override {
        ScreenFixed::on_update();
        if (row_.placement == Place::pinned) pin();
        if (fade) alpha -= 0.1;
        if (faded_out()) remove();
    }
    // A solid box sized to the text. Pinned notices share one place: only the
    // newest of them is drawn, so their texts never print over each other. A
    // notice whose box would cover an older one's is drawn just below it.
    void on_draw(DrawContext& dc) override {
        if (!shown()) return;
        double dy = stack_drop();
        if (row_.placement == Place::pinned) {
            draw_text_box(dc, x, y + dy - row_.rise, 1, text_width(row_.line1, Font::medium), alpha);
            dc.text(row_.line1, x, y + dy - row_.rise, Font::medium, Colour::white, Align::centre, alpha);
        } else {
            draw_text_box(dc, x, y + dy - 25, 2, widest({row_.line1, row_.line2}), alpha);
            dc.text(row_.line1, x, y + dy - 60, Font::medium, Colour::white, Align::centre, alpha);
            dc.text(row_.line2, x, y + dy + 10, Font::medium, Colour::white, Align::centre, alpha);
        }
    }
    void describe(FieldSink& out) const override { out.boolean("fade", fade); }
    int draw_layer() const override { return kNoticeLayer; }

private:
    bool shown() const { return row_.placement != Place::pinned || !newer_pinned_notice(); }
    // The box as drawn where the notice stands.
    Rect box() const {
        bool pinned = row_.placement == Place::pinned;
        double w = (pinned ? text_width(row_.line1, Font::medium) : widest({row_.line1, row_.line2})) +
                   2 * kTextBoxPadding;
        double h = kTextBoxHeight[pinned ? 0 : 1], mid = pinned ? y - row_.rise : y - 25;
        return {x - w / 2, mid - h / 2, x + w / 2, mid + h / 2};
    }
    // How far down this notice is drawn: the notices shown are stacked oldest
    // first, each moved below any older one its box would cover.
    double stack_drop() const {
        std::vector<const Notice*> shown_ones;
        for (const NoticeRow& row : kNotices)
            for (const Entity* e : world().list(row.kind))
                if (auto* n = dynamic_cast<const Notice*>(e); n && n->shown()) shown_ones.push_back(n);
        std::sort(shown_ones.begin(), shown_ones.end(),
                  [](const Notice* a, const Notice* b) { return a->id() < b->id(); });
        std::vector<Rect> placed;
        for (const Notice* n : shown_ones) {
            Rect r = n->box();
            for (bool moved = true; moved;) {
                moved = false;
                for (const Rect& p : placed)
                    if (r.overlaps(p)) {
                        double drop = p.bottom + kStackGap - r.top;
                        r.top += drop;
                        r.bottom += drop;
                        moved = true;
                    }
            }
            if (n == this) return r.top - box().top;
            placed.push_back(r);
        }
        return 0;
    }
    bool newer_pinned_notice() const {
        for (const NoticeRow& other : kNotices) {
            if (other.placement != Place::pinned) continue;
            for (const Entity* e : world().list(other.kind))
                if (e->id() > id()) return true;
        }
        return false;
    }
    // Also done on creation, so a notice created late in a frame is not drawn
    // once where it was created.
    void pin() {
        x = anchor_.cx() + kPinnedX;
        y = anchor_.cy() + kPinnedY;
    }
    const NoticeRow& row_;
};

}  // namespace

NoticeText notice_text(std::string_view kind) {
    for (const NoticeRow& row : kNotices)
        if (row.kind == kind) return {row.line1, row.line2};
    return {};
}

void register_notice_kinds(World& w) { register_family<Notice>(w, kNotices); }

}  // namespace bt
