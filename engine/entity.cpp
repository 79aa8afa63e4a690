/*
 * Shifts what entities draw from room to screen coordinates, and holds the parts of Entity that
 * need its World: kind names, sprite lookup, fault reports and the frame number. Naming a kind,
 * setting a sprite by name and listing touched kinds require the world pointer to be set, while
 * timers and removal also work without it.
 */
#include "engine/entity.h"

#include <algorithm>
#include <cmath>

#include "engine/window_style.h"
#include "engine/world.h"

namespace bt {

void DrawContext::sprite(std::string_view name, int frame, double x, double y, double xscale, double yscale,
                         double angle, double alpha, Tint tint) {
    // Subtracting the view's corner gives the screen position: with cx_ at 200, room x 250 lands
    // at 50. Scale and angle pass unchanged.
    canvas_.sprite({.sprite = name,
                    .frame = frame,
                    .x = x - cx_,
                    .y = y - cy_,
                    .xscale = xscale,
                    .yscale = yscale,
                    .angle = angle,
                    .alpha = alpha,
                    .tint = tint});
}

void DrawContext::sprite_stretched(std::string_view name, int frame, double x, double y, double w, double h,
                                   double alpha, Tint tint) {
    canvas_.sprite_stretched(name, frame, x - cx_, y - cy_, w, h, alpha, tint);
}

void DrawContext::text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                       double alpha) {
    canvas_.text(text, x - cx_, y - cy_, font, colour, align, alpha);
}

void DrawContext::health_bar(double x1, double y1, double x2, double y2, double percent) {
    canvas_.health_bar(x1 - cx_, y1 - cy_, x2 - cx_, y2 - cy_, percent);
}

void DrawContext::star_burst(double x, double y, double size, Colour colour, double progress) {
    canvas_.star_burst(x - cx_, y - cy_, size, colour, progress);
}

void DrawContext::window(double left, double top, double width, double height, std::string_view title, bool dim,
                         double alpha) {
    draw_window(canvas_, {.left = left - cx_,
                          .top = top - cy_,
                          .width = width,
                          .height = height,
                          .title = title,
                          .dim = dim,
                          .alpha = alpha});
}

void Entity::on_draw(DrawContext& dc) {
    if (!sprite_) return;
    dc.sprite(sprite_->name, frame, x, y, xscale, yscale, angle, alpha, tint);
}

const std::string& Entity::kind() const { return world_->kinds_[static_cast<std::size_t>(kind_id_)]->name; }

void Entity::set_sprite(std::string_view name) {
    // An empty name clears the sprite silently. An unknown one clears it too but reports a fault,
    // after which the entity draws nothing by default and has no collision area.
    sprite_ = name.empty() ? nullptr : world_->sprites().find(name);
    if (!sprite_ && !name.empty()) world_->report_fault("no sprite named '" + std::string(name) + "'");
}

const std::string& Entity::sprite_name() const {
    // Static, so the returned reference outlives the call when there is no sprite.
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

void Entity::set_timer(TimerSlot slot, double frames) {
    int n = slot.index();
    if (n < 0 || n >= kTimerCount) return;
    // Fractions are dropped: 2.9 gives 2 frames, while 0.5, negative values and NaN switch the
    // timer off. The cap at 2e9 keeps the cast within int. The bit in running_timers_ must always
    // agree with the count.
    double cut = std::trunc(frames);
    timers_[static_cast<std::size_t>(n)] = cut > 0 ? static_cast<int>(std::min(cut, 2e9)) : 0;
    armed_[static_cast<std::size_t>(n)] = world_ ? world_->frame() : 0;
    auto bit = static_cast<std::uint16_t>(1u << n);
    running_timers_ = cut > 0 ? static_cast<std::uint16_t>(running_timers_ | bit)
                              : static_cast<std::uint16_t>(running_timers_ & ~bit);
}

void Entity::remove() {
    if (removed_) return;
    // Set before on_removed(), so a handler that calls remove() again returns at once. Nothing is
    // destroyed here; the world is only told that a removal is pending.
    removed_ = true;
    if (world_) world_->any_removed_ = true;
    on_removed();
}

void Entity::head_for(double tx, double ty, double speed) {
    double dx = tx - x, dy = ty - y;
    double d = std::sqrt(dx * dx + dy * dy);
    // At the target there is no direction and dividing would fail, so the entity stops. Otherwise,
    // from (0, 0) to (30, 40) at speed 5, d is 50 and the velocity becomes (3, 4).
    if (d <= 1e-9) {
        hspeed = 0;
        vspeed = 0;
        return;
    }
    hspeed = dx / d * speed;
    vspeed = dy / d * speed;
}

void Entity::touches(std::initializer_list<std::string_view> kinds) {
    for (auto k : kinds) add_touch(k, false);
}

void Entity::touches(std::string_view kind) { add_touch(kind, false); }

void Entity::touches_once(std::initializer_list<std::string_view> kinds) {
    for (auto k : kinds) add_touch(k, true);
}

void Entity::add_touch(std::string_view kind, bool once) {
    int id = world_->kind_id(kind);
    if (id < 0) {
        world_->report_unknown_kind(kind);
        return;
    }
    // The first listing of a kind wins, its once flag included: touches() after touches_once() for
    // the same kind changes nothing.
    for (const TouchKind& t : touch_kinds_)
        if (t.kind == id) return;
    touch_kinds_.push_back({id, once});
}

}  // namespace bt
