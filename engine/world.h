// The entity runtime: kinds, rooms, the frame loop, touch, queries and the view.
//
// Contract every kind may rely on (decisions this runtime makes are marked *):
//
// Frame order, fixed. step_frame() runs, in this order:
//   1. advertising events: those posted, then those the platform's ads have
//      answered since the last frame (on_ad_event, to every entity, in
//      creation order). An answer given while these run waits for the next frame;
//   2. timers that ran out (on_timer);
//   3. touch: queued pointer events in arrival order: down = on_tap of every
//      entity whose area contains the point, and those become the pressed set;
//      move = the point moves; up = on_release of the pressed set (after its
//      on_drag, if the point moved in this frame). Then, if the pointer is
//      still down, on_drag and then on_press of the pressed set: every frame
//      the press lasts, the frame of the down included, moved or not (*: so
//      a dragged thing stays under a finger that holds still);
//   4. on_update;
//   5. movement: x += hspeed, y += vspeed;
//   6. touching: on_touch(other) for each kind an entity listed with touches();
//   7. drawing layer by layer (draw_layer(), smallest first), within a layer
//      by depth, largest first (smallest on top), equal depths by draw_rank()
//      and then in creation order, an entity drawn for a host (draw_host()) in
//      its host's place among its equals (*); the room's background picture,
//      if any, goes first.
//   Then removed entities are swept and an asked-for room change happens.
// Each phase visits, in creation order, the entities that existed when the phase
// began; an entity created during a phase joins from the next phase. create()
// runs on_create at once, before the caller goes on; the new entity is already
// visible to queries inside its own on_create (*). A removed entity gets no
// further handler calls and is swept at the end of the frame.
//
// Timers: set_timer(n, N) fires on_timer(n) in the timers phase N frames later,
// whatever phase set it (*: a timer set during frame f is not counted down in
// frame f). N is cut to a whole number; 0 or less switches the timer off. A
// handler may set its own timer again. Timers of a suspended room stand still.
//
// Touch: a pointer going down is a tap. Windows hold their taps: when the
// point lies inside the drawn area of an open window (window_area()), the tap
// goes only to the entities under the point that belong to the topmost such
// window (window() names it; topmost as drawn: layer, then depth, then rank,
// then the later created), and to nothing beneath it. Outside every window it
// goes to every entity under the point. The pressed set is the entities the
// tap went to, fixed when the pointer goes down; an entity removed meanwhile
// simply drops out of it. The
// touch point is the last pointer position on screen, turned into room
// coordinates with the view as it is now (*: so food under a resting finger
// stays under it while the tank scrolls).
//
// Collision areas: the sprite's mask, scaled about the origin by the entity's
// scale (a negative scale mirrors it); rotation does not turn it; opacity does
// not matter. No sprite, no area. Areas touch when their interiors overlap (*:
// rectangles that only share an edge do not overlap).
//
// Queries by kind see only entities that are not removed. first() is the oldest;
// nearest() measures from the entity's position and takes the oldest on a tie.
// find(id) reaches one entity by its id; ids are never reused.
//
// Searching by place (nearest, overlapping, search and the touching phase)
// goes, inside a phase of the frame, through an index of the kind searched:
// its entities in the cells of a grid over their places, taken afresh in each
// phase once the kind is searched a few times (a handful of entities are
// simply run through). An
// entity made since, or moved or rescaled by one of its own handlers since, is
// looked at where it is now; so a search gives what running through every
// entity would give. (*: an entity that a handler of another entity moves is
// found, for the rest of that phase, where it stood when its kind was indexed;
// outside the frame's phases, as in a test calling a handler, nothing is
// indexed.)
//
// Kind names: a kind is registered once. A name that is no kind (in a create,
// a touch list, a query, a layout row) is a fault in the game's code: it is
// logged once and kept in faults(), as is a sprite the manifest lacks, so
// tests fail on it.
//
// Rooms: a room is a layout (kind, position), created in order after the
// room's on_enter. goto_room() takes effect at the end of the frame: all
// entities are removed (each gets on_removed), then the new room is built. A room marked `kept` is
// instead suspended whole when left (no handler runs, nothing is removed, its
// timers stand still) and resumes exactly as it was when entered again.
//
// View: the logical screen (kScreenWidth x kScreenHeight, engine/platform.h).
// (cx, cy) is the top-left corner in room coordinates: cx is the x of the
// room's view anchor minus 540; cy is the room's fixed view top (*: the view
// never moves vertically). Without an anchor, (0, 0). It is derived afresh
// whenever it is read.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/entity.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/sprites.h"

namespace bt {

using Factory = std::function<std::unique_ptr<Entity>()>;

struct KindInfo {
    std::string name;
    int id = -1;
    Factory factory;
    std::vector<std::string> tags;  // e.g. "blob": kinds a save file may create
    bool has_tag(std::string_view t) const;
};

// One row of a room's layout. The kind sets its own depth when it is created.
struct Placement {
    std::string kind;
    double x = 0, y = 0;
};

// What one search among the entities of a kind finds from an entity: the one
// nearest to its position (as nearest() finds it) and the first that overlaps
// it (as overlapping() finds it); either may be none.
struct Search {
    Entity* nearest = nullptr;
    Entity* overlapping = nullptr;
};

struct Room {
    std::string name;
    std::vector<Placement> layout;
    std::function<void(World&)> on_enter;  // runs before the layout is created
    bool kept = false;
    std::string view_anchor;  // kind whose x is the view's horizontal centre
    double view_top = 0;
    std::string background;   // sprite drawn first, fixed to the screen
};

enum class PointerKind { down, move, up };
struct PointerEvent {
    PointerKind kind;
    double x = 0, y = 0;  // screen coordinates
};

class World {
public:
    World(Platform& platform, const SpriteManifest& sprites);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- kinds and rooms ---
    // Registers a kind. A name registered twice is a programming error
    // (std::logic_error).
    const KindInfo& register_kind(std::string_view name, Factory factory, std::vector<std::string> tags = {});
    template <class T>
    const KindInfo& register_kind(std::string_view name, std::vector<std::string> tags = {}) {
        return register_kind(name, [] { return std::make_unique<T>(); }, std::move(tags));
    }
    // Lookups that ask whether a kind exists: silent for unknown names.
    const KindInfo* kind_info(std::string_view name) const;
    int kind_id(std::string_view name) const;  // -1 when unknown
    void add_room(Room room);
    const Room* find_room(std::string_view name) const;
    // Enter the first room, before the first frame.
    void start(std::string_view room);
    // Ask for a room change at the end of this frame.
    void goto_room(std::string_view room);
    const std::string& room() const { return room_; }

    // --- the frame ---
    void step_frame();
    // Frames run since start().
    std::uint64_t frame() const { return frame_; }

    // --- entities ---
    // Creates an entity of a registered kind; on_create has run when it returns.
    // Returns nullptr for an unknown kind (a fault).
    Entity* create(std::string_view kind, double x, double y, double depth = 0);
    template <class T>
    T* create_as(std::string_view kind, double x, double y, double depth = 0) {
        return dynamic_cast<T*>(create(kind, x, y, depth));
    }
    // Every entity of the room, removed ones included, in creation order.
    const std::vector<std::unique_ptr<Entity>>& entities() const { return all_; }
    // The living entity with this id in the current room, or nullptr.
    Entity* find(EntityId id) const;
    // The same, looking first at `hint` (where it was found last, kept up to date).
    Entity* find(EntityId id, std::size_t& hint) const;
    // Changes whenever an entity may have been freed or put away (the sweep at
    // the end of a frame, a change of room): what find() gave stays good until then.
    std::uint64_t generation() const { return generation_; }

    // --- queries by kind ---
    bool exists(std::string_view kind) const { return first(kind) != nullptr; }
    int count(std::string_view kind) const;
    Entity* first(std::string_view kind) const;
    Entity* nearest(std::string_view kind, double x, double y) const;
    // The first entity of `kind` (other than self) overlapping self at its position.
    Entity* overlapping(const Entity& self, std::string_view kind) const;
    // The nearest entity of `kind` to self and the first overlapping it, in one search.
    Search search(const Entity& self, std::string_view kind) const;
    void for_each(std::string_view kind, const std::function<void(Entity&)>& fn) const;
    template <class T>
    T* first_as(std::string_view kind) const { return dynamic_cast<T*>(first(kind)); }
    template <class T>
    T* nearest_as(std::string_view kind, double x, double y) const {
        return dynamic_cast<T*>(nearest(kind, x, y));
    }
    template <class T, class Fn>
    void for_each_as(std::string_view kind, Fn&& fn) const {
        for_each(kind, [&](Entity& e) {
            if (auto* t = dynamic_cast<T*>(&e)) fn(*t);
        });
    }
    // The living entities of one kind, in creation order (a copy, safe to
    // iterate while handlers create or remove entities).
    std::vector<Entity*> list(std::string_view kind) const;
    // Whether searches by place may use the index (on unless switched off);
    // off, every search runs through the kind, as tests hold the index against.
    void set_search_index(bool on) { index_on_ = on; }
    // How many searches an index has answered so far.
    std::uint64_t indexed_searches() const { return indexed_searches_; }

    // The topmost open window whose drawn area holds the room point (x, y),
    // or nullptr: the one that takes a tap there.
    const Entity* window_at(double x, double y) const;
    // Whether `a` is drawn over `b` (both living entities of this room).
    bool drawn_above(const Entity& a, const Entity& b) const;

    // --- the view ---
    double view_x() const;  // cx
    double view_y() const;  // cy
    double to_room_x(double screen_x) const { return screen_x + view_x(); }
    double to_room_y(double screen_y) const { return screen_y + view_y(); }

    // --- input and asynchronous events (queued; handled in the next frame) ---
    void post_pointer(PointerEvent e) { pointer_queue_.push_back(e); }
    void post_ad_event(AdEvent e) { ad_queue_.push_back(e); }
    bool pointer_down() const { return pointer_is_down_; }
    double touch_x() const { return to_room_x(pointer_x_); }
    double touch_y() const { return to_room_y(pointer_y_); }

    // --- services ---
    Platform& platform() const { return platform_; }
    const SpriteManifest& sprites() const { return sprites_; }
    Random& random() { return random_; }
    void set_context(void* ctx) { context_ = ctx; }
    template <class T>
    T& context() const { return *static_cast<T*>(context_); }

    // A fault in the game's code (an unknown kind name, a missing sprite): said
    // once in the log as a warning and kept.
    void report_fault(const std::string& message) const;
    void report_unknown_kind(std::string_view name) const;
    const std::vector<std::string>& faults() const { return faults_; }

private:
    friend class Entity;
    struct RoomState {
        std::vector<std::unique_ptr<Entity>> entities;
    };

    void enter_room(const std::string& name);
    void leave_room();
    void rebuild_kind_lists();
    void rebuild_ids();
    void sweep();
    void dispatch_pointer(const PointerEvent& e);
    void drag_pressed();
    void draw();
    bool alive(const Entity* e) const { return e && !e->removed_; }
    const std::vector<Entity*>* kind_list(std::string_view kind) const;

    // --- searching by place (see the contract above) ---
    struct IndexEntry {
        double x, y;
        Rect area;
        bool has_area;
        EntityId id;
        Entity* e;
    };
    struct KindIndex {
        std::uint64_t built_in = 0;    // the search epoch it was taken in (0: never)
        std::uint64_t counted_in = 0;  // the epoch `searches` counts
        int searches = 0;
        bool usable = false;         // false: a position or area that is not a number
        std::size_t built_size = 0;  // the kind's list then: later ones were made since
        std::vector<IndexEntry> by_id;    // in creation order
        std::vector<IndexEntry> by_cell;  // the same, cell by cell of a grid over their places
        std::vector<std::uint32_t> cell_start;  // where each cell's entries begin in by_cell
        double grid_x = 0, grid_y = 0, cell = 0;  // the grid's corner and its cells' side
        int columns = 0, rows = 0;
        // How far the areas reach from their entities' places, at most.
        double reach_left = 0, reach_right = 0, reach_up = 0, reach_down = 0;
        std::vector<Entity*> moved;  // moved or rescaled by their own handlers since
    };
    // What a handler may change of its own entity that searches depend on.
    struct Geometry {
        double x, y, xscale, yscale;
        const SpriteInfo* sprite;
        bool operator==(const Geometry&) const = default;
    };
    static Geometry geometry(const Entity& e) { return {e.x, e.y, e.xscale, e.yscale, e.sprite_}; }
    // Runs one handler of e, noting afterwards whether it moved e in an indexed
    // kind. Where its kind had no index when the handler began, there is
    // nothing to compare with: taken meanwhile, the index may hold e at any
    // place the handler gave it, so e counts as moved.
    template <class Fn>
    void run_handler(Entity* e, Fn&& handler) {
        if (!indexed_now(*e)) {
            handler();
            if (indexed_now(*e)) note_moved(e);
            return;
        }
        Geometry before = geometry(*e);
        handler();
        if (!(geometry(*e) == before)) note_moved(e);
    }
    bool indexed_now(const Entity& e) const {
        return searching_ && index_[static_cast<std::size_t>(e.kind_id_)].built_in == search_epoch_;
    }
    void note_moved(Entity* e);
    void begin_search_epoch() {
        ++search_epoch_;
        searching_ = true;
    }
    // The kind's index when a search should use it, else nullptr (run through the list).
    KindIndex* index_for(int kind) const;
    // The entries of the index whose places let their areas overlap `box`,
    // cell by cell: the range of cells, and how many entries they hold.
    struct CellRange {
        int c0, c1, r0, r1;
        std::size_t count;
    };
    static CellRange cells_for(const KindIndex& ix, const Rect& box);
    // The grid's column and row of a place, the nearest one for a place off the grid.
    static int cell_column(const KindIndex& ix, double x);
    static int cell_row(const KindIndex& ix, double y);
    void build_index(int kind, KindIndex& ix) const;
    bool is_moved(const Entity* e) const { return e->moved_in_search_ == search_epoch_; }
    // One search of a kind: the nearest to (x, y) when asked, and the first
    // other than self overlapping `mine` when given.
    Search search_in(int kind, bool nearest, double x, double y, const Entity* self, const Rect* mine) const;
    Search search_through(int kind, bool nearest, double x, double y, const Entity* self, const Rect* mine) const;
    // Into `out`: the living entities of the kind other than self whose areas
    // overlap `box`, with ids in (after, upto], in creation order.
    void overlapping_all(int kind, const Entity* self, const Rect& box, EntityId after, EntityId upto,
                         std::vector<Entity*>& out) const;
    void touch_kind(Entity* e, int kind, bool once, Rect& mine, bool& has_area);

    Platform& platform_;
    const SpriteManifest& sprites_;
    Random random_;
    void* context_ = nullptr;

    std::vector<std::unique_ptr<KindInfo>> kinds_;
    StringMap<int> kind_ids_;
    struct KindCacheEntry {
        const char* data = nullptr;
        std::size_t size = 0;
        int id = -1;
    };
    static constexpr std::size_t kKindCacheSize = 64;
    mutable std::array<KindCacheEntry, kKindCacheSize> kind_cache_{};
    StringMap<Room> rooms_;
    std::unordered_map<std::string, RoomState> suspended_;
    std::string room_;
    const Room* room_def_ = nullptr;
    std::string pending_room_;

    std::vector<std::unique_ptr<Entity>> all_;
    std::vector<EntityId> ids_;  // the ids of all_, in the same order
    std::vector<std::vector<Entity*>> by_kind_;
    bool any_removed_ = false;
    std::uint64_t generation_ = 0;
    EntityId next_id_ = 1;
    std::uint64_t frame_ = 0;

    std::deque<PointerEvent> pointer_queue_;
    std::deque<AdEvent> ad_queue_;
    bool pointer_is_down_ = false;
    bool moved_while_down_ = false;  // since the pressed set's last on_drag
    double pointer_x_ = 0, pointer_y_ = 0;
    std::vector<Entity*> pressed_;
    struct DrawKey {
        Entity* e = nullptr;
        int layer = 0;
        double depth = 0, host_depth = 0, host_rank = 0;
        EntityId host_id = 0;
        double rank = 0;
        EntityId id = 0;
    };
    std::vector<DrawKey> draw_order_;
    std::vector<DrawKey> draw_slots_;  // last frame's order, with gaps for those gone
    mutable std::vector<std::string> faults_;
    mutable std::vector<KindIndex> index_;  // by kind id
    std::uint64_t search_epoch_ = 0;
    bool searching_ = false;  // inside a phase of the frame
    bool index_on_ = true;
    mutable std::uint64_t indexed_searches_ = 0;
    std::vector<Entity*> touch_candidates_;
    mutable std::vector<std::uint32_t> index_cells_, index_fill_;  // scratch for building an index
};

// A reference to another entity by its id, resolved through its world each
// time it is read: it reads as nothing from the moment that entity is removed
// (and stays safe after it has been swept). Made from a T, it can only ever
// resolve to that same T, since ids are never reused.
template <class T = Entity>
class Ref {
public:
    Ref() = default;
    explicit Ref(T& e) : world_(&e.world()), id_(e.id()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : world_(other.world_), id_(other.id_) {}

    // The entity, or nullptr once it is removed (or when none was set). What
    // the world found is kept until its generation changes.
    T* get() const {
        if (!world_) return nullptr;
        if (found_in_ != world_->generation() || !found_in_set_) {
            found_ = static_cast<T*>(world_->find(id_, hint_));
            found_in_ = world_->generation();
            found_in_set_ = true;
        }
        return found_ && !found_->removed() ? found_ : nullptr;
    }
    // Whether the reference was ever given an entity.
    bool was_set() const { return id_ != 0; }
    EntityId id() const { return id_; }

private:
    template <class U>
    friend class Ref;
    World* world_ = nullptr;
    EntityId id_ = 0;
    mutable T* found_ = nullptr;
    mutable std::size_t hint_ = 0;
    mutable std::uint64_t found_in_ = 0;
    mutable bool found_in_set_ = false;
};

// Registers every member of a family: one kind per row of `table` (a
// constexpr array with static storage, each row naming its `kind`), each made
// as T(row).
template <class T, class Table>
void register_family(World& w, const Table& table, std::vector<std::string> tags = {}) {
    for (const auto& row : table) w.register_kind(row.kind, [&row] { return std::make_unique<T>(row); }, tags);
}

}  // namespace bt
