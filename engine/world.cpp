#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bt {

bool KindInfo::has_tag(std::string_view t) const {
    return std::find(tags.begin(), tags.end(), t) != tags.end();
}

World::World(Platform& platform, const SpriteManifest& sprites) : platform_(platform), sprites_(sprites) {}

World::~World() = default;

const KindInfo& World::register_kind(std::string_view name, Factory factory, std::vector<std::string> tags) {
    std::string key(name);
    if (!factory) throw std::logic_error("kind registered without a factory: " + key);
    if (kind_ids_.contains(key)) throw std::logic_error("kind registered twice: " + key);
    auto info = std::make_unique<KindInfo>();
    info->name = key;
    info->id = static_cast<int>(kinds_.size());
    info->factory = std::move(factory);
    info->tags = std::move(tags);
    kind_ids_[key] = info->id;
    kinds_.push_back(std::move(info));
    by_kind_.emplace_back();
    return *kinds_.back();
}

const KindInfo* World::kind_info(std::string_view name) const {
    int id = kind_id(name);
    return id < 0 ? nullptr : kinds_[static_cast<std::size_t>(id)].get();
}

// Kinds are named in queries many times a frame, nearly always by the same
// few constant strings; a small table keyed by where the name's characters
// live answers those without hashing them. A hit is confirmed against the
// kind's own name, so a name at a reused address is never mistaken.
int World::kind_id(std::string_view name) const {
    auto slot = (reinterpret_cast<std::uintptr_t>(name.data()) >> 3 ^ name.size()) % kKindCacheSize;
    KindCacheEntry& c = kind_cache_[slot];
    if (c.data == name.data() && c.size == name.size() && c.id >= 0 &&
        kinds_[static_cast<std::size_t>(c.id)]->name == name)
        return c.id;
    auto it = kind_ids_.find(name);
    if (it == kind_ids_.end()) return -1;
    c = {name.data(), name.size(), it->second};
    return it->second;
}

void World::report_fault(const std::string& message) const {
    if (std::find(faults_.begin(), faults_.end(), message) != faults_.end()) return;
    faults_.push_back(message);
    if (platform_.log) platform_.log->write(LogLevel::warning, message);
}

void World::report_unknown_kind(std::string_view name) const {
    report_fault("no kind named '" + std::string(name) + "'");
}

void World::add_room(Room room) {
    std::string name = room.name;
    rooms_[name] = std::move(room);
}

const Room* World::find_room(std::string_view name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : &it->second;
}

void World::start(std::string_view room) { enter_room(std::string(room)); }

void World::goto_room(std::string_view room) { pending_room_ = std::string(room); }

Entity* World::create(std::string_view kind, double x, double y, double depth) {
    int id = kind_id(kind);
    if (id < 0) {
        report_unknown_kind(kind);
        return nullptr;
    }
    std::unique_ptr<Entity> e = kinds_[static_cast<std::size_t>(id)]->factory();
    Entity* raw = e.get();
    raw->world_ = this;
    raw->id_ = next_id_++;
    raw->kind_id_ = id;
    raw->x = x;
    raw->y = y;
    raw->depth = depth;
    all_.push_back(std::move(e));
    ids_.push_back(raw->id_);
    by_kind_[static_cast<std::size_t>(id)].push_back(raw);
    raw->on_create();
    return raw;
}

const std::vector<Entity*>* World::kind_list(std::string_view kind) const {
    int id = kind_id(kind);
    if (id < 0) {
        report_unknown_kind(kind);
        return nullptr;
    }
    return &by_kind_[static_cast<std::size_t>(id)];
}

Entity* World::find(EntityId id) const {
    // all_ is in creation order, so in order of ids; ids_ holds them side by
    // side for a search that stays in one block of memory.
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it == ids_.end() || *it != id) return nullptr;
    Entity* e = all_[static_cast<std::size_t>(it - ids_.begin())].get();
    return e->removed_ ? nullptr : e;
}

int World::count(std::string_view kind) const {
    const auto* l = kind_list(kind);
    if (!l) return 0;
    int n = 0;
    for (Entity* e : *l) n += alive(e) ? 1 : 0;
    return n;
}

Entity* World::first(std::string_view kind) const {
    const auto* l = kind_list(kind);
    if (!l) return nullptr;
    for (Entity* e : *l)
        if (alive(e)) return e;
    return nullptr;
}

Entity* World::nearest(std::string_view kind, double x, double y) const {
    const auto* l = kind_list(kind);
    if (!l) return nullptr;
    // Squared distances order the same as distances, without a root for each.
    Entity* best = nullptr;
    double best_d2 = 0;
    for (Entity* e : *l) {
        if (!alive(e)) continue;
        double dx = e->x - x, dy = e->y - y;
        double d2 = dx * dx + dy * dy;
        if (!best || d2 < best_d2) {
            best = e;
            best_d2 = d2;
        }
    }
    return best;
}

Entity* World::overlapping(const Entity& self, std::string_view kind) const {
    const auto* l = kind_list(kind);
    if (!l) return nullptr;
    Rect mine;
    if (!self.area(mine)) return nullptr;
    for (Entity* e : *l) {
        Rect other;
        if (e != &self && alive(e) && e->area(other) && mine.overlaps(other)) return e;
    }
    return nullptr;
}

void World::for_each(std::string_view kind, const std::function<void(Entity&)>& fn) const {
    for (Entity* e : list(kind))
        if (alive(e)) fn(*e);
}

std::vector<Entity*> World::list(std::string_view kind) const {
    std::vector<Entity*> out;
    if (const auto* l = kind_list(kind))
        for (Entity* e : *l)
            if (alive(e)) out.push_back(e);
    return out;
}

double World::view_x() const {
    if (!room_def_ || room_def_->view_anchor.empty()) return 0;
    Entity* anchor = first(room_def_->view_anchor);
    return anchor ? anchor->x - kScreenWidth / 2 : 0;
}

double World::view_y() const { return room_def_ ? room_def_->view_top : 0; }

void World::step_frame() {
    ++frame_;

    // 1. asynchronous platform events, as many as had arrived when it began
    if (platform_.ads)
        while (auto ev = platform_.ads->next_event()) ad_queue_.push_back(*ev);
    for (std::size_t due = ad_queue_.size(); due > 0 && !ad_queue_.empty(); --due) {
        AdEvent ev = ad_queue_.front();
        ad_queue_.pop_front();
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (alive(all_[i].get())) all_[i]->on_ad_event(ev);
    }

    // 2. timers
    {
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entity* e = all_[i].get();
            if (e->running_timers_ == 0) continue;  // most entities run none
            for (int t = 0; t < kTimerCount && alive(e); ++t) {
                auto ti = static_cast<std::size_t>(t);
                if (e->timers_[ti] <= 0 || e->armed_[ti] == frame_) continue;
                if (--e->timers_[ti] == 0) {
                    e->running_timers_ &= static_cast<std::uint16_t>(~(1u << t));
                    e->on_timer(TimerSlot::at(t));
                }
            }
        }
    }

    // 3. touch
    while (!pointer_queue_.empty()) {
        PointerEvent ev = pointer_queue_.front();
        pointer_queue_.pop_front();
        dispatch_pointer(ev);
    }
    if (pointer_is_down_) {
        drag_pressed();
        auto pressed = pressed_;
        for (Entity* e : pressed)
            if (alive(e)) e->on_press();
    }

    // 4. updates
    {
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (alive(all_[i].get())) all_[i]->on_update();
    }

    // 5. movement
    for (auto& e : all_) {
        if (e->removed_) continue;
        e->x += e->hspeed;
        e->y += e->vspeed;
    }

    // 6. touching
    {
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entity* e = all_[i].get();
            if (!alive(e) || e->touch_kinds_.empty()) continue;
            // The entity's own area is taken once and again after each of its
            // touch handlers, the only code that runs (and may move or scale
            // it) between two of its tests.
            Rect mine;
            bool has_area = e->area(mine);
            for (int k : e->touch_kinds_) {
                const auto& others = by_kind_[static_cast<std::size_t>(k)];
                std::size_t m = others.size();
                for (std::size_t j = 0; j < m && has_area && alive(e); ++j) {
                    Entity* o = others[j];
                    Rect theirs;
                    if (o == e || !alive(o) || !o->area(theirs) || !mine.overlaps(theirs)) continue;
                    e->on_touch(*o);
                    has_area = e->area(mine);
                }
                if (!alive(e)) break;
            }
        }
    }

    // 7. drawing
    draw();

    sweep();
    if (!pending_room_.empty()) {
        std::string next = std::move(pending_room_);
        pending_room_.clear();
        leave_room();
        enter_room(next);
    }
}

void World::dispatch_pointer(const PointerEvent& ev) {
    switch (ev.kind) {
        case PointerKind::down: {
            pointer_is_down_ = true;
            moved_while_down_ = false;
            pointer_x_ = ev.x;
            pointer_y_ = ev.y;
            double rx = touch_x(), ry = touch_y();
            pressed_.clear();
            const Entity* top = window_at(rx, ry);
            std::size_t n = all_.size();
            for (std::size_t i = 0; i < n; ++i) {
                Entity* e = all_[i].get();
                Rect r;
                if (alive(e) && e->area(r) && r.contains(rx, ry) && (!top || e->window() == top))
                    pressed_.push_back(e);
            }
            auto hit = pressed_;
            for (Entity* e : hit)
                if (alive(e)) e->on_tap();
            break;
        }
        case PointerKind::move: {
            if (ev.x != pointer_x_ || ev.y != pointer_y_) moved_while_down_ = pointer_is_down_;
            pointer_x_ = ev.x;
            pointer_y_ = ev.y;
            break;
        }
        case PointerKind::up: {
            if (!pointer_is_down_) break;
            if (moved_while_down_) drag_pressed();  // the last stretch of a drag that ends in this frame
            pointer_is_down_ = false;
            auto pressed = pressed_;
            pressed_.clear();
            for (Entity* e : pressed)
                if (alive(e)) e->on_release();
            break;
        }
    }
}

const Entity* World::window_at(double x, double y) const {
    const Entity* top = nullptr;
    for (const auto& e : all_) {
        Rect r;
        if (e->removed_ || !e->window_area(r) || !r.contains(x, y)) continue;
        // in creation order, so a later window of equal standing wins
        if (!top || !drawn_above(*top, *e)) top = e.get();
    }
    return top;
}

bool World::drawn_above(const Entity& a, const Entity& b) const {
    if (a.draw_layer() != b.draw_layer()) return a.draw_layer() > b.draw_layer();
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.draw_rank() != b.draw_rank()) return a.draw_rank() > b.draw_rank();
    return a.id_ > b.id_;  // ids grow in creation order
}

void World::drag_pressed() {
    moved_while_down_ = false;
    auto pressed = pressed_;
    for (Entity* e : pressed)
        if (alive(e)) e->on_drag();
}

void World::draw() {
    Canvas* canvas = platform_.canvas;
    if (!canvas) return;
    canvas->begin_frame();
    double cx = view_x(), cy = view_y();
    if (room_def_ && !room_def_->background.empty())
        canvas->sprite({.sprite = room_def_->background, .x = 0, .y = 0});
    // Each entity's place in the order is read once, and its place in
    // creation order settles ties: a plain sort then keeps creation order
    // among equals with no buffer of its own. (A NaN would break the sort's
    // ordering; it draws as 0.)
    auto number = [](double v) { return std::isnan(v) ? 0.0 : v; };
    draw_order_.clear();
    for (std::size_t i = 0; i < all_.size(); ++i) {
        Entity* e = all_[i].get();
        if (!e->removed_) draw_order_.push_back({e, e->draw_layer(), number(e->depth), number(e->draw_rank()), i});
    }
    std::sort(draw_order_.begin(), draw_order_.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.order < b.order;
    });
    DrawContext dc(*canvas, cx, cy);
    for (const DrawKey& k : draw_order_)
        if (alive(k.e)) k.e->on_draw(dc);
    canvas->end_frame();
}

void World::sweep() {
    if (!any_removed_) return;
    any_removed_ = false;
    std::erase_if(pressed_, [](Entity* e) { return e->removed_; });
    for (auto& l : by_kind_) std::erase_if(l, [](Entity* e) { return e->removed_; });
    std::erase_if(all_, [](const std::unique_ptr<Entity>& e) { return e->removed_; });
    rebuild_ids();
}

void World::rebuild_kind_lists() {
    for (auto& l : by_kind_) l.clear();
    for (auto& e : all_) by_kind_[static_cast<std::size_t>(e->kind_id_)].push_back(e.get());
    rebuild_ids();
}

void World::rebuild_ids() {
    ids_.clear();
    for (auto& e : all_) ids_.push_back(e->id_);
}

void World::leave_room() {
    pressed_.clear();
    pointer_is_down_ = false;
    moved_while_down_ = false;
    if (room_def_ && room_def_->kept) {
        RoomState& st = suspended_[room_];
        st.entities = std::move(all_);
        all_.clear();
    } else {
        for (auto& e : all_) e->remove();
        all_.clear();
    }
    ids_.clear();
    for (auto& l : by_kind_) l.clear();
}

void World::enter_room(const std::string& name) {
    auto it = rooms_.find(name);
    if (it == rooms_.end()) throw std::logic_error("unknown room: " + name);
    room_ = name;
    room_def_ = &it->second;
    auto sus = suspended_.find(name);
    if (sus != suspended_.end()) {
        all_ = std::move(sus->second.entities);
        suspended_.erase(sus);
        // Timers hold frames left, so they simply resume where they stood.
        rebuild_kind_lists();
        return;
    }
    if (room_def_->on_enter) room_def_->on_enter(*this);
    for (const Placement& p : room_def_->layout) create(p.kind, p.x, p.y);
}

}  // namespace bt
