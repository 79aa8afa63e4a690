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
    index_.emplace_back();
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
    int k = kind_id(kind);
    if (k < 0) {
        report_unknown_kind(kind);
        return nullptr;
    }
    return search_in(k, true, x, y, nullptr, nullptr).nearest;
}

Entity* World::overlapping(const Entity& self, std::string_view kind) const {
    int k = kind_id(kind);
    if (k < 0) {
        report_unknown_kind(kind);
        return nullptr;
    }
    Rect mine;
    if (!self.area(mine)) return nullptr;
    return search_in(k, false, self.x, self.y, &self, &mine).overlapping;
}

Search World::search(const Entity& self, std::string_view kind) const {
    int k = kind_id(kind);
    if (k < 0) {
        report_unknown_kind(kind);
        return {};
    }
    Rect mine;
    bool has_area = self.area(mine);
    return search_in(k, true, self.x, self.y, &self, has_area ? &mine : nullptr);
}

// ------------------------------------------------------------ the index

namespace {

// A kind searched this often in one phase is indexed for the rest of it; one
// of fewer entities than this is always run through.
constexpr int kSearchesBeforeIndex = 3;
constexpr std::size_t kFewEntities = 16;

bool finite(double v) { return std::isfinite(v); }
bool finite(const Rect& r) { return finite(r.left) && finite(r.top) && finite(r.right) && finite(r.bottom); }
bool inside(const Rect& r, const Rect& box) {
    return r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom;
}
// A little more than the rounding of the reaches, so the window never cuts an
// area that overlaps.
double slack(double a, double b) { return 1 + 1e-9 * (std::fabs(a) + std::fabs(b)); }

}  // namespace

World::KindIndex* World::index_for(int kind) const {
    if (!searching_ || !index_on_) return nullptr;
    KindIndex& ix = index_[static_cast<std::size_t>(kind)];
    if (ix.built_in == search_epoch_) return ix.usable ? &ix : nullptr;
    if (ix.counted_in != search_epoch_) {
        ix.counted_in = search_epoch_;
        ix.searches = 0;
    }
    if (++ix.searches < kSearchesBeforeIndex || by_kind_[static_cast<std::size_t>(kind)].size() < kFewEntities)
        return nullptr;
    build_index(kind, ix);
    return ix.usable ? &ix : nullptr;
}

void World::build_index(int kind, KindIndex& ix) const {
    const auto& l = by_kind_[static_cast<std::size_t>(kind)];
    ix.built_in = search_epoch_;
    ix.built_size = l.size();
    ix.entries.clear();
    ix.moved.clear();
    ix.reach_left = ix.reach_right = 0;
    ix.usable = true;
    for (Entity* e : l) {
        if (!alive(e)) continue;
        IndexEntry en{e->x, e->y, {}, false, e};
        en.has_area = e->area(en.area);
        // Not-a-number has no place in an order: such a kind is run through.
        if (!finite(e->x) || !finite(e->y) || (en.has_area && !finite(en.area))) {
            ix.usable = false;
            ix.entries.clear();
            return;
        }
        if (en.has_area) {
            ix.reach_left = std::max(ix.reach_left, en.x - en.area.left);
            ix.reach_right = std::max(ix.reach_right, en.area.right - en.x);
        }
        ix.entries.push_back(en);
    }
    std::sort(ix.entries.begin(), ix.entries.end(), [](const IndexEntry& a, const IndexEntry& b) { return a.x < b.x; });
}

void World::note_if_moved(Entity* e, const Geometry& before) {
    KindIndex& ix = index_[static_cast<std::size_t>(e->kind_id_)];
    if (ix.built_in != search_epoch_ || is_moved(e) || geometry(*e) == before) return;
    e->moved_in_search_ = search_epoch_;
    ix.moved.push_back(e);
}

// Running through every entity of the kind: the rule itself. Squared distances
// order the same as distances, without a root for each.
Search World::search_through(int kind, bool nearest, double x, double y, const Entity* self, const Rect* mine) const {
    Search found;
    double best_d2 = 0;
    for (Entity* e : by_kind_[static_cast<std::size_t>(kind)]) {
        if (!alive(e)) continue;
        if (nearest) {
            double dx = e->x - x, dy = e->y - y;
            double d2 = dx * dx + dy * dy;
            if (!found.nearest || d2 < best_d2) {
                found.nearest = e;
                best_d2 = d2;
            }
        }
        Rect other;
        if (mine && !found.overlapping && e != self && e->area(other) && mine->overlaps(other)) found.overlapping = e;
    }
    return found;
}

Search World::search_in(int kind, bool nearest, double x, double y, const Entity* self, const Rect* mine) const {
    bool plain = (nearest && (!finite(x) || !finite(y))) || (mine && !finite(*mine));
    KindIndex* ix = plain ? nullptr : index_for(kind);
    if (!ix) return search_through(kind, nearest, x, y, self, mine);
    ++indexed_searches_;

    Search found;
    double best_d2 = 0;
    auto consider = [&](Entity* e, double ex, double ey, bool has_area, const Rect& area) {
        if (nearest) {
            double dx = ex - x, dy = ey - y;
            double d2 = dx * dx + dy * dy;
            if (!found.nearest || d2 < best_d2 || (d2 == best_d2 && e->id_ < found.nearest->id_)) {
                found.nearest = e;
                best_d2 = d2;
            }
        }
        if (mine && has_area && e != self && mine->overlaps(area) &&
            (!found.overlapping || e->id_ < found.overlapping->id_))
            found.overlapping = e;
    };

    // Outwards from x along the order: on each side as long as an entry there
    // could still be the nearest or could still overlap.
    const auto& en = ix->entries;
    double lo = -INFINITY, hi = INFINITY;  // the x an overlapping entry must lie between
    if (mine) {
        lo = mine->left - ix->reach_right - slack(mine->left, ix->reach_right);
        hi = mine->right + ix->reach_left + slack(mine->right, ix->reach_left);
    } else {
        lo = hi = x;
    }
    auto first_right = std::lower_bound(en.begin(), en.end(), x, [](const IndexEntry& a, double v) { return a.x < v; });
    std::ptrdiff_t r = first_right - en.begin(), l = r - 1, n = static_cast<std::ptrdiff_t>(en.size());
    bool right_open = r < n, left_open = l >= 0;
    while (right_open || left_open) {
        if (right_open) {
            double dx = en[r].x - x;
            bool may_be_nearest = nearest && (!found.nearest || dx * dx <= best_d2);
            if (!may_be_nearest && !(mine && en[r].x < hi)) right_open = false;
        }
        if (left_open) {
            double dx = x - en[l].x;
            bool may_be_nearest = nearest && (!found.nearest || dx * dx <= best_d2);
            if (!may_be_nearest && !(mine && en[l].x > lo)) left_open = false;
        }
        if (!right_open && !left_open) break;
        bool take_right = right_open && (!left_open || en[r].x - x <= x - en[l].x);
        const IndexEntry& c = take_right ? en[r] : en[l];
        if (take_right) {
            right_open = ++r < n;
        } else {
            left_open = --l >= 0;
        }
        if (alive(c.e) && !is_moved(c.e)) consider(c.e, c.x, c.y, c.has_area, c.area);
    }

    // Those made since the index was taken, and those moved since, where they are now.
    auto now = [&](Entity* e) {
        if (!alive(e)) return true;
        Rect area;
        bool has_area = e->area(area);
        if (!finite(e->x) || !finite(e->y) || (has_area && !finite(area))) return false;
        consider(e, e->x, e->y, has_area, area);
        return true;
    };
    const auto& l_all = by_kind_[static_cast<std::size_t>(kind)];
    for (std::size_t i = ix->built_size; i < l_all.size(); ++i)
        if (!now(l_all[i])) return search_through(kind, nearest, x, y, self, mine);
    for (Entity* e : ix->moved)
        if (!now(e)) return search_through(kind, nearest, x, y, self, mine);
    return found;
}

void World::overlapping_all(int kind, const Entity* self, const Rect& box, EntityId after, EntityId upto,
                            std::vector<Entity*>& out) const {
    auto wanted = [&](const Entity* e) { return e != self && e->id_ > after && e->id_ <= upto && alive(e); };
    KindIndex* ix = index_for(kind);
    const auto& l_all = by_kind_[static_cast<std::size_t>(kind)];
    std::size_t start = out.size();
    if (ix) {
        ++indexed_searches_;
        const auto& en = ix->entries;
        double lo = box.left - ix->reach_right - slack(box.left, ix->reach_right);
        double hi = box.right + ix->reach_left + slack(box.right, ix->reach_left);
        auto from = std::upper_bound(en.begin(), en.end(), lo, [](double v, const IndexEntry& a) { return v < a.x; });
        for (auto it = from; it != en.end() && it->x < hi; ++it)
            if (it->has_area && wanted(it->e) && !is_moved(it->e) && box.overlaps(it->area)) out.push_back(it->e);
        for (std::size_t i = ix->built_size; i < l_all.size(); ++i) {
            Rect other;
            if (wanted(l_all[i]) && l_all[i]->area(other) && box.overlaps(other)) out.push_back(l_all[i]);
        }
        for (Entity* e : ix->moved) {
            Rect other;
            if (wanted(e) && e->id_ <= upto && e->area(other) && box.overlaps(other) &&
                std::find(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), e) == out.end())
                out.push_back(e);
        }
    } else {
        for (Entity* e : l_all) {
            Rect other;
            if (wanted(e) && e->area(other) && box.overlaps(other)) out.push_back(e);
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
              [](const Entity* a, const Entity* b) { return a->id_ < b->id_; });
}

// The touches of e with one kind, in creation order: those that existed when
// they began, each tested with e where its last handler left it.
void World::touch_kind(Entity* e, int kind, Rect& mine, bool& has_area) {
    const auto& others = by_kind_[static_cast<std::size_t>(kind)];
    std::size_t m = others.size();
    if (m == 0 || !has_area) return;
    if (!finite(mine) || !index_for(kind)) {
        for (std::size_t j = 0; j < m && has_area && alive(e); ++j) {
            Entity* o = others[j];
            Rect theirs;
            if (o == e || !alive(o) || !o->area(theirs) || !mine.overlaps(theirs)) continue;
            run_handler(e, [&] { e->on_touch(*o); });
            has_area = e->area(mine);
        }
        return;
    }
    EntityId upto = others[m - 1]->id_;
    Rect box = mine;
    std::vector<Entity*>& found = touch_candidates_;
    found.clear();
    overlapping_all(kind, e, box, 0, upto, found);
    for (std::size_t c = 0; c < found.size() && has_area && alive(e); ++c) {
        Entity* o = found[c];
        Rect theirs;
        if (!alive(o) || !o->area(theirs) || !mine.overlaps(theirs)) continue;
        run_handler(e, [&] { e->on_touch(*o); });
        has_area = e->area(mine);
        // Moved or grown past where it looked: look again for the rest from here.
        if (has_area && !inside(mine, box)) {
            if (!finite(mine)) break;
            box = mine;
            EntityId after = o->id_;
            found.resize(c + 1);
            overlapping_all(kind, e, box, after, upto, found);
        }
    }
}

void World::for_each(std::string_view kind, const std::function<void(Entity&)>& fn) const {
    // The kind's list only grows during a frame: those made meanwhile are left out.
    const auto* l = kind_list(kind);
    if (!l) return;
    for (std::size_t i = 0, n = l->size(); i < n; ++i)
        if (Entity* e = (*l)[i]; alive(e)) fn(*e);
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
    begin_search_epoch();
    if (platform_.ads)
        while (auto ev = platform_.ads->next_event()) ad_queue_.push_back(*ev);
    for (std::size_t due = ad_queue_.size(); due > 0 && !ad_queue_.empty(); --due) {
        AdEvent ev = ad_queue_.front();
        ad_queue_.pop_front();
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Entity* e = all_[i].get(); alive(e)) run_handler(e, [&] { e->on_ad_event(ev); });
    }

    // 2. timers
    begin_search_epoch();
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
                    run_handler(e, [&] { e->on_timer(TimerSlot::at(t)); });
                }
            }
        }
    }

    // 3. touch
    begin_search_epoch();
    while (!pointer_queue_.empty()) {
        PointerEvent ev = pointer_queue_.front();
        pointer_queue_.pop_front();
        dispatch_pointer(ev);
    }
    if (pointer_is_down_) {
        drag_pressed();
        auto pressed = pressed_;
        for (Entity* e : pressed)
            if (alive(e)) run_handler(e, [&] { e->on_press(); });
    }

    // 4. updates
    begin_search_epoch();
    {
        std::size_t n = all_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Entity* e = all_[i].get(); alive(e)) run_handler(e, [&] { e->on_update(); });
    }

    // 5. movement
    searching_ = false;
    for (auto& e : all_) {
        if (e->removed_) continue;
        e->x += e->hspeed;
        e->y += e->vspeed;
    }

    // 6. touching
    begin_search_epoch();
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
                touch_kind(e, k, mine, has_area);
                if (!alive(e)) break;
            }
        }
    }

    // 7. drawing
    begin_search_epoch();
    draw();
    searching_ = false;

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
            std::size_t n = all_.size();
            for (std::size_t i = 0; i < n; ++i) {
                Entity* e = all_[i].get();
                Rect r;
                if (alive(e) && e->area(r) && r.contains(rx, ry)) pressed_.push_back(e);
            }
            auto hit = pressed_;
            for (Entity* e : hit)
                if (alive(e)) run_handler(e, [&] { e->on_tap(); });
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
                if (alive(e)) run_handler(e, [&] { e->on_release(); });
            break;
        }
    }
}

void World::drag_pressed() {
    moved_while_down_ = false;
    auto pressed = pressed_;
    for (Entity* e : pressed)
        if (alive(e)) run_handler(e, [&] { e->on_drag(); });
}

void World::draw() {
    Canvas* canvas = platform_.canvas;
    if (!canvas) return;
    canvas->begin_frame();
    double cx = view_x(), cy = view_y();
    if (room_def_ && !room_def_->background.empty())
        canvas->sprite({.sprite = room_def_->background, .x = 0, .y = 0});
    // Each entity's place in the order is read once; a depth or rank that is
    // not a number counts as 0, so the order stays an order.
    auto number = [](double v) { return std::isnan(v) ? 0.0 : v; };
    draw_order_.clear();
    for (auto& e : all_) {
        if (e->removed_) continue;
        // An entity drawn for no other is its own host.
        const Entity* host = e->draw_host();
        if (!alive(host)) host = e.get();
        double rank = number(e->draw_rank());
        draw_order_.push_back({.depth = number(e->depth),
                               .host_depth = number(host->depth),
                               .host_rank = host == e.get() ? rank : number(host->draw_rank()),
                               .host_id = host->id_,
                               .rank = rank,
                               .id = e->id_,
                               .e = e.get()});
    }
    std::sort(draw_order_.begin(), draw_order_.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.host_depth != b.host_depth) return a.host_depth > b.host_depth;
        if (a.host_rank != b.host_rank) return a.host_rank < b.host_rank;
        if (a.host_id != b.host_id) return a.host_id < b.host_id;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.id < b.id;
    });
    DrawContext dc(*canvas, cx, cy);
    for (const DrawKey& k : draw_order_)
        if (Entity* e = k.e; alive(e)) run_handler(e, [&] { e->on_draw(dc); });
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
        for (auto& e : all_) e->removed_ = true;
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
