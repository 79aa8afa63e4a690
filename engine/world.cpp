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

Entity* World::find(EntityId id, std::size_t& hint) const {
    // Entities keep their places in all_ until one before them is swept.
    if (hint < ids_.size() && ids_[hint] == id) {
        Entity* e = all_[hint].get();
        return e->removed_ ? nullptr : e;
    }
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it == ids_.end() || *it != id) return nullptr;
    hint = static_cast<std::size_t>(it - ids_.begin());
    Entity* e = all_[hint].get();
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
// The first overlap in creation order is looked for among those whose place
// along x lets them overlap, when they are this few; among more (a crowd, where
// many overlap), the entities are taken in creation order up to the first
// that overlaps.
constexpr std::size_t kFewInWindow = 24;
// The grid's cells: about the size of a sprite, and never more than so many.
constexpr double kCell = 128;
constexpr double kMostCells = 4096;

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
    if (!searching_ || !index_on_ || by_kind_[static_cast<std::size_t>(kind)].size() < kFewEntities) return nullptr;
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
    ix.by_id.clear();
    ix.by_cell.clear();
    ix.cell_start.clear();
    ix.moved.clear();
    ix.reach_left = ix.reach_right = ix.reach_up = ix.reach_down = 0;
    ix.usable = true;
    double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (Entity* e : l) {
        if (!alive(e)) continue;
        IndexEntry en{e->x, e->y, {}, false, e->id_, e};
        en.has_area = e->area(en.area);
        // Not-a-number has no place on a grid: such a kind is run through.
        if (!finite(e->x) || !finite(e->y) || (en.has_area && !finite(en.area))) {
            ix.usable = false;
            ix.by_id.clear();
            return;
        }
        if (en.has_area) {
            ix.reach_left = std::max(ix.reach_left, en.x - en.area.left);
            ix.reach_right = std::max(ix.reach_right, en.area.right - en.x);
            ix.reach_up = std::max(ix.reach_up, en.y - en.area.top);
            ix.reach_down = std::max(ix.reach_down, en.area.bottom - en.y);
        }
        min_x = std::min(min_x, en.x);
        max_x = std::max(max_x, en.x);
        min_y = std::min(min_y, en.y);
        max_y = std::max(max_y, en.y);
        ix.by_id.push_back(en);
    }
    // Cells about the size of a sprite; fewer, larger ones for a kind spread far.
    ix.cell = kCell;
    if (ix.by_id.empty()) {
        min_x = max_x = min_y = max_y = 0;
    }
    while ((max_x - min_x) / ix.cell * (max_y - min_y) / ix.cell > kMostCells) ix.cell *= 2;
    ix.grid_x = min_x;
    ix.grid_y = min_y;
    ix.columns = static_cast<int>((max_x - min_x) / ix.cell) + 1;
    ix.rows = static_cast<int>((max_y - min_y) / ix.cell) + 1;
    auto cells = static_cast<std::size_t>(ix.columns) * static_cast<std::size_t>(ix.rows);
    ix.cell_start.assign(cells + 1, 0);
    std::vector<std::uint32_t>& cell_of = index_cells_;
    cell_of.clear();
    for (const IndexEntry& en : ix.by_id) {
        auto c = static_cast<std::uint32_t>(cell_column(ix, en.x) + ix.columns * cell_row(ix, en.y));
        cell_of.push_back(c);
        ++ix.cell_start[c + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) ix.cell_start[c + 1] += ix.cell_start[c];
    ix.by_cell.resize(ix.by_id.size());
    std::vector<std::uint32_t>& fill = index_fill_;
    fill.assign(ix.cell_start.begin(), ix.cell_start.end() - 1);
    for (std::size_t i = 0; i < ix.by_id.size(); ++i) ix.by_cell[fill[cell_of[i]]++] = ix.by_id[i];
}

int World::cell_column(const KindIndex& ix, double x) {
    double c = std::floor((x - ix.grid_x) / ix.cell);
    return c < 0 ? 0 : c >= ix.columns ? ix.columns - 1 : static_cast<int>(c);
}

int World::cell_row(const KindIndex& ix, double y) {
    double r = std::floor((y - ix.grid_y) / ix.cell);
    return r < 0 ? 0 : r >= ix.rows ? ix.rows - 1 : static_cast<int>(r);
}

World::CellRange World::cells_for(const KindIndex& ix, const Rect& box) {
    // An entry can overlap the box only if its place lies within the box
    // widened by how far areas reach from their places.
    double left = box.left - ix.reach_right - slack(box.left, ix.reach_right);
    double right = box.right + ix.reach_left + slack(box.right, ix.reach_left);
    double top = box.top - ix.reach_down - slack(box.top, ix.reach_down);
    double bottom = box.bottom + ix.reach_up + slack(box.bottom, ix.reach_up);
    CellRange r{cell_column(ix, left), cell_column(ix, right), cell_row(ix, top), cell_row(ix, bottom), 0};
    // A box wholly off one side of the grid holds none.
    if (right < ix.grid_x || bottom < ix.grid_y || left > ix.grid_x + ix.cell * ix.columns ||
        top > ix.grid_y + ix.cell * ix.rows || ix.by_id.empty()) {
        r.c1 = r.c0 - 1;
        return r;
    }
    for (int row = r.r0; row <= r.r1; ++row) {
        std::size_t first = static_cast<std::size_t>(row * ix.columns + r.c0);
        std::size_t last = static_cast<std::size_t>(row * ix.columns + r.c1);
        r.count += ix.cell_start[last + 1] - ix.cell_start[first];
    }
    return r;
}

void World::note_moved(Entity* e) {
    KindIndex& ix = index_[static_cast<std::size_t>(e->kind_id_)];
    if (ix.built_in != search_epoch_ || is_moved(e)) return;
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
    EntityId nearest_id = 0, overlapping_id = 0;
    // Where it stands and whether it overlaps are read first, from the index;
    // the entity itself only for one that would count.
    auto counts = [&](const IndexEntry& c) { return alive(c.e) && !is_moved(c.e); };
    // Nearer than the nearest so far, or as near and older.
    auto nearer = [&](EntityId id, double ex, double ey, double& d2) {
        double dx = ex - x, dy = ey - y;
        d2 = dx * dx + dy * dy;
        return !found.nearest || d2 < best_d2 || (d2 == best_d2 && id < nearest_id);
    };
    auto consider_nearest = [&](Entity* e, EntityId id, double ex, double ey) {
        if (double d2; nearer(id, ex, ey, d2)) {
            found.nearest = e;
            best_d2 = d2;
            nearest_id = id;
        }
    };
    auto nearest_entry = [&](const IndexEntry& c) {
        if (double d2; nearer(c.id, c.x, c.y, d2) && counts(c)) {
            found.nearest = c.e;
            best_d2 = d2;
            nearest_id = c.id;
        }
    };
    auto overlaps = [&](const IndexEntry& c) {
        return c.has_area && c.e != self && mine->overlaps(c.area) && (!found.overlapping || c.id < overlapping_id) &&
               counts(c);
    };
    auto cell_entries = [&](int column, int row, auto&& fn) {
        std::size_t c = static_cast<std::size_t>(row * ix->columns + column);
        for (std::uint32_t i = ix->cell_start[c]; i < ix->cell_start[c + 1]; ++i) fn(ix->by_cell[i]);
    };

    // Whether every place in a cell lies farther than the nearest found so far
    // (the cell taken a pixel wider all round, for the rounding of its edges):
    // in a crowd, the cells of a ring beside the nearest are passed over.
    auto cell_beyond = [&](int column, int row) {
        if (!found.nearest) return false;
        double left = ix->grid_x + column * ix->cell - 1, right = left + ix->cell + 2;
        double top = ix->grid_y + row * ix->cell - 1, bottom = top + ix->cell + 2;
        double dx = x < left ? left - x : x > right ? x - right : 0;
        double dy = y < top ? top - y : y > bottom ? y - bottom : 0;
        return dx * dx + dy * dy > best_d2;
    };
    // The nearest: ring by ring of cells around the point's cell, until no
    // cell farther out can hold one as near as the nearest found.
    if (nearest) {
        int qc = cell_column(*ix, x), qr = cell_row(*ix, y);
        double cell_left = ix->grid_x + qc * ix->cell, cell_top = ix->grid_y + qr * ix->cell;
        // How far the point lies inside its own cell from its edges (0 when off the grid).
        double inner = std::max(0.0, std::min({x - cell_left, cell_left + ix->cell - x, y - cell_top,
                                               cell_top + ix->cell - y}));
        int most = std::max({qc, ix->columns - 1 - qc, qr, ix->rows - 1 - qr});
        for (int ring = 0; ring <= most; ++ring) {
            if (found.nearest) {
                // Every place in this ring or beyond is at least this far away.
                double bound = (ring - 1) * ix->cell + inner;
                if (ring > 0 && bound > 0 && bound * bound > best_d2) break;
            }
            for (int row = qr - ring; row <= qr + ring; ++row) {
                if (row < 0 || row >= ix->rows) continue;
                bool edge_row = row == qr - ring || row == qr + ring;
                for (int column = qc - ring; column <= qc + ring; column += edge_row ? 1 : 2 * std::max(ring, 1)) {
                    if (column >= 0 && column < ix->columns && !cell_beyond(column, row))
                        cell_entries(column, row, nearest_entry);
                    if (ring == 0) break;
                }
            }
        }
    }
    // The first overlap: among the few whose places let them overlap, or in a
    // crowd, in creation order up to the first that does.
    if (mine) {
        CellRange r = cells_for(*ix, *mine);
        auto take = [&](const IndexEntry& c) {
            if (overlaps(c)) {
                found.overlapping = c.e;
                overlapping_id = c.id;
            }
        };
        if (r.count <= std::max(kFewInWindow, ix->by_id.size() / 8)) {
            for (int row = r.r0; row <= r.r1 && r.count > 0; ++row)
                for (int column = r.c0; column <= r.c1; ++column) cell_entries(column, row, take);
        } else {
            for (const IndexEntry& c : ix->by_id)
                if (overlaps(c)) {
                    found.overlapping = c.e;
                    overlapping_id = c.id;
                    break;
                }
        }
    }

    // Those made since the index was taken, and those moved since, where they are now.
    auto now = [&](Entity* e) {
        if (!alive(e)) return true;
        Rect area;
        bool has_area = e->area(area);
        if (!finite(e->x) || !finite(e->y) || (has_area && !finite(area))) return false;
        if (nearest) consider_nearest(e, e->id_, e->x, e->y);
        if (mine && has_area && e != self && mine->overlaps(area) && (!found.overlapping || e->id_ < overlapping_id)) {
            found.overlapping = e;
            overlapping_id = e->id_;
        }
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
        CellRange r = cells_for(*ix, box);
        for (int row = r.r0; row <= r.r1 && r.count > 0; ++row)
            for (int column = r.c0; column <= r.c1; ++column) {
                std::size_t c = static_cast<std::size_t>(row * ix->columns + column);
                for (std::uint32_t i = ix->cell_start[c]; i < ix->cell_start[c + 1]; ++i) {
                    const IndexEntry& en = ix->by_cell[i];
                    if (en.has_area && box.overlaps(en.area) && wanted(en.e) && !is_moved(en.e)) out.push_back(en.e);
                }
            }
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
void World::touch_kind(Entity* e, int kind, bool once, Rect& mine, bool& has_area) {
    const auto& others = by_kind_[static_cast<std::size_t>(kind)];
    std::size_t m = others.size();
    if (m == 0 || !has_area) return;
    if (once) {
        if (Entity* o = search_in(kind, false, e->x, e->y, e, &mine).overlapping) {
            run_handler(e, [&] { e->on_touch(*o); });
            has_area = e->area(mine);
        }
        return;
    }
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
            for (const Entity::TouchKind& t : e->touch_kinds_) {
                // Most kinds listed have no entity at most moments: not even a call then.
                if (by_kind_[static_cast<std::size_t>(t.kind)].empty()) continue;
                touch_kind(e, t.kind, t.once, mine, has_area);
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
    // not a number counts as 0, so the order stays an order. The order hardly
    // changes from frame to frame: each entity starts where it was drawn last
    // time (the new ones at the end), and the few out of place are moved in.
    auto number = [](double v) { return std::isnan(v) ? 0.0 : v; };
    std::size_t fresh_from = draw_order_.size();  // the old order's length: later slots are new
    draw_slots_.assign(fresh_from, DrawKey{});    // e == nullptr: a slot nobody takes
    for (auto& e : all_) {
        if (e->removed_) continue;
        // An entity drawn for no other is its own host.
        const Entity* host = e->draw_host();
        if (!alive(host)) host = e.get();
        double rank = number(e->draw_rank());
        DrawKey key{.e = e.get(),
                    .layer = e->draw_layer(),
                    .depth = number(e->depth),
                    .host_depth = number(host->depth),
                    .host_rank = host == e.get() ? rank : number(host->draw_rank()),
                    .host_id = host->id_,
                    .rank = rank,
                    .id = e->id_};
        std::size_t slot = e->draw_slot_;
        if (slot < fresh_from && !draw_slots_[slot].e)
            draw_slots_[slot] = key;
        else
            draw_slots_.push_back(key);
    }
    std::erase_if(draw_slots_, [](const DrawKey& k) { return !k.e; });
    std::swap(draw_order_, draw_slots_);
    auto before = [](const DrawKey& a, const DrawKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.host_depth != b.host_depth) return a.host_depth > b.host_depth;
        if (a.host_rank != b.host_rank) return a.host_rank < b.host_rank;
        if (a.host_id != b.host_id) return a.host_id < b.host_id;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.id < b.id;
    };
    // Moving in the few out of place; when they are many (a new room), sorting.
    std::size_t moves = 0, most = 8 * draw_order_.size() + 64;
    for (std::size_t i = 1; i < draw_order_.size() && moves <= most; ++i) {
        DrawKey key = draw_order_[i];
        std::size_t j = i;
        for (; j > 0 && before(key, draw_order_[j - 1]) && moves <= most; --j, ++moves) draw_order_[j] = draw_order_[j - 1];
        draw_order_[j] = key;
    }
    if (moves > most) std::sort(draw_order_.begin(), draw_order_.end(), before);
    for (std::size_t i = 0; i < draw_order_.size(); ++i) draw_order_[i].e->draw_slot_ = i;
    DrawContext dc(*canvas, cx, cy);
    for (const DrawKey& k : draw_order_)
        if (Entity* e = k.e; alive(e)) run_handler(e, [&] { e->on_draw(dc); });
    canvas->end_frame();
}

void World::sweep() {
    if (!any_removed_) return;
    any_removed_ = false;
    ++generation_;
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
    ++generation_;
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
    ++generation_;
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
