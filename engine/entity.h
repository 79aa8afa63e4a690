// Entities: the things of the game. A kind is a class derived from Entity that
// overrides the handlers it needs; its own fields are plain members.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform.h"
#include "engine/sprites.h"

namespace bt {

class World;
class Entity;
struct KindInfo;

// An entity's id: unique for the whole life of its world, never reused.
using EntityId = std::int64_t;

// Receives a kind's own named fields for snapshots and debugging.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void number(std::string_view name, double value) = 0;
    virtual void boolean(std::string_view name, bool value) = 0;
    virtual void text(std::string_view name, std::string_view value) = 0;
    // A reference to another entity, given by its id (0 when none).
    virtual void entity(std::string_view name, const Entity* value) = 0;
};

// Drawing from a handler: positions are room coordinates and are turned into
// screen coordinates with the view of the frame.
class DrawContext {
public:
    DrawContext(Canvas& canvas, double cx, double cy) : canvas_(canvas), cx_(cx), cy_(cy) {}
    void sprite(std::string_view name, int frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, double alpha = 1, Tint tint = kNoTint);
    void sprite_stretched(std::string_view name, int frame, double x, double y, double w, double h,
                          double alpha = 1, Tint tint = kNoTint);
    void text(std::string_view text, double x, double y, Font font, Colour colour, Align align = Align::centre,
              double alpha = 1);
    void health_bar(double x1, double y1, double x2, double y2, double percent);
    void star_burst(double x, double y, double size, Colour colour, double progress);
    // A window's frame (engine/window_style.h) with its top-left corner at room
    // point (left, top).
    void window(double left, double top, double width, double height, std::string_view title, bool dim,
                double alpha = 1);
    double cx() const { return cx_; }
    double cy() const { return cy_; }
    // One stack of boxes per frame, built upwards by whoever draws into it, so
    // boxes of unrelated entities that want the same place lie one above the
    // other: returns how high this box's foot stands above the stack's foot
    // and takes `height` of it.
    double stack_up(double height) {
        double rise = stacked_;
        stacked_ += height;
        return rise;
    }

private:
    Canvas& canvas_;
    double cx_, cy_;
    double stacked_ = 0;
};

inline constexpr int kTimerCount = 12;

// A timer's slot. Each kind hierarchy names its slots in one enum that its base
// and derived classes share, so a slot is never a bare number and two classes
// of one hierarchy cannot take the same slot by habit:
//     enum class Timer { press, step };
//     set_timer(Timer::step, 60);
//     void on_timer(TimerSlot slot) override { if (slot == Timer::step) ... }
//     switch (slot.as<Timer>()) { case Timer::step: ... }
class TimerSlot {
public:
    template <class E>
        requires std::is_enum_v<E>
    constexpr TimerSlot(E e) : index_(static_cast<int>(e)) {}
    // The slot by its place among an entity's timers, for the runtime and snapshots.
    static constexpr TimerSlot at(int index) { return TimerSlot(index); }
    constexpr int index() const { return index_; }
    template <class E>
        requires std::is_enum_v<E>
    constexpr E as() const {
        return static_cast<E>(index_);
    }
    friend constexpr bool operator==(TimerSlot, TimerSlot) = default;

private:
    explicit constexpr TimerSlot(int index) : index_(index) {}
    int index_;
};

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // --- common fields ---
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    double depth = 0;
    double angle = 0;  // degrees, counterclockwise
    double xscale = 1, yscale = 1;
    double alpha = 1;
    Tint tint = kNoTint;
    int frame = 0;

    // --- handlers (all optional) ---
    virtual void on_create() {}
    virtual void on_timer(TimerSlot /*slot*/) {}
    virtual void on_ad_event(const AdEvent& /*e*/) {}
    virtual void on_tap() {}
    virtual void on_press() {}
    virtual void on_drag() {}
    virtual void on_release() {}
    virtual void on_update() {}
    // Called once per frame for every entity of a kind listed by touches()
    // whose collision area overlaps this one's.
    virtual void on_touch(Entity& /*other*/) {}
    // Default drawing: the entity's own sprite with its frame, scale, angle,
    // opacity and tint. Entities without a sprite draw nothing.
    virtual void on_draw(DrawContext& dc);
    // Among entities of equal depth, the larger rank is drawn later (on top);
    // equal ranks keep creation order. Drawing only: taps keep creation order.
    virtual double draw_rank() const { return 0; }
    // The entity this one is drawn for (a display beside its fighter), or none.
    // Among entities of equal depth, one with a host takes its host's place in
    // the depth order (the host's depth, rank and creation), and only then its
    // own rank and creation: the guests of the front host are drawn last.
    virtual const Entity* draw_host() const { return nullptr; }
    // Drawing goes layer by layer, the larger on top, and by depth within a
    // layer: windows lie above the tank whatever their depth, and notices
    // above windows. Drawing and which window is on top only.
    virtual int draw_layer() const { return 0; }

    // --- windows ---
    // An open window (a panel, an offer box, the wheel) takes the taps inside
    // its drawn area: they reach the window's own things and nothing beneath
    // it (see World). A window gives that area in room coordinates; anything
    // else answers false.
    virtual bool window_area(Rect& /*out*/) const { return false; }
    // The window this entity belongs to: itself for a window, the window of
    // its buttons, slots and cards; nullptr for everything else.
    virtual const Entity* window() const { return nullptr; }
    // The kind's own fields, by name, for snapshots.
    virtual void describe(FieldSink& /*out*/) const {}
    // Called once as the entity leaves play: when it removes itself (or is
    // removed), and when the room it is in is left without being kept. It
    // may change fields and the game state but creates nothing.
    virtual void on_removed() {}

    // --- identity ---
    EntityId id() const { return id_; }
    const std::string& kind() const;
    int kind_id() const { return kind_id_; }
    bool removed() const { return removed_; }
    World& world() const { return *world_; }

    // --- sprite ---
    void set_sprite(std::string_view name);
    const SpriteInfo* sprite() const { return sprite_; }
    const std::string& sprite_name() const;
    // The collision area in room coordinates; false when there is no sprite.
    bool area(Rect& out) const { return area_at(x, y, out); }
    // The area as if the entity stood at (px, py).
    bool area_at(double px, double py, Rect& out) const {
        if (!sprite_) return false;
        const Rect& m = sprite_->mask;
        double l = px + (m.left - sprite_->origin_x) * xscale;
        double r = px + (m.right - sprite_->origin_x) * xscale;
        double t = py + (m.top - sprite_->origin_y) * yscale;
        double b = py + (m.bottom - sprite_->origin_y) * yscale;
        out = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
        return true;
    }

    // --- timers: fire in the timers phase N frames after being set ---
    void set_timer(TimerSlot slot, double frames);
    // Frames left, or 0 when the timer is off.
    int timer(TimerSlot slot) const { return timers_[static_cast<std::size_t>(slot.index())]; }

    // --- helpers ---
    void remove();
    // Set the velocity to `speed` px per frame towards (tx, ty).
    void head_for(double tx, double ty, double speed);
    // Whether this entity, at its own position, overlaps `other`.
    bool overlaps(const Entity& other) const {
        Rect a, b;
        return area(a) && other.area(b) && a.overlaps(b);
    }

protected:
    // Kinds listed here get on_touch calls (see World's frame order), in the
    // order they are listed. A name that is no kind is reported (World).
    void touches(std::initializer_list<std::string_view> kinds);
    void touches(std::string_view kind);
    // Kinds listed here get one on_touch call a frame, with the first entity of
    // the kind (in creation order) that overlaps this one: for a handler that
    // does the same however many of the kind it touches.
    void touches_once(std::initializer_list<std::string_view> kinds);

private:
    friend class World;
    World* world_ = nullptr;
    EntityId id_ = 0;
    int kind_id_ = -1;
    bool removed_ = false;
    const SpriteInfo* sprite_ = nullptr;
    std::array<int, kTimerCount> timers_{};          // frames left, 0 = off
    std::array<std::uint64_t, kTimerCount> armed_{};  // frame in which each was set
    std::uint16_t running_timers_ = 0;                // bit n: timer n is counting
    static_assert(kTimerCount <= 16);
    struct TouchKind {
        int kind;
        bool once;
    };
    void add_touch(std::string_view kind, bool once);
    std::vector<TouchKind> touch_kinds_;
    std::uint64_t moved_in_search_ = 0;  // the search epoch in which its own handler moved it
    std::size_t draw_slot_ = SIZE_MAX;   // its place in the last frame's drawing
};

}  // namespace bt
