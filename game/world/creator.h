// "Follow my creator": display entities that belong to another (hunger and
// sickness icons, breed icons, swords, hearts, stat displays) carry a field
// `creator`, follow it every frame and remove themselves once it is gone.
//
// A kind that others may follow derives from Linkable; a follower derives from
// HasCreator. A link reads as empty from the moment the entity it names is
// removed (and stays safe after that entity has been swept), so a follower
// simply tests its `creator` in every update.
#pragma once

#include <memory>
#include <string_view>

#include "engine/entity.h"
#include "engine/world.h"

namespace bt {

class EntityLink;

// A kind that hands out links to itself (a creator, or a follower that its
// creator keeps track of).
class Linkable {
public:
    Linkable() = default;
    Linkable(const Linkable&) = delete;
    Linkable& operator=(const Linkable&) = delete;
    virtual ~Linkable() = default;

private:
    friend class EntityLink;
    std::shared_ptr<Entity*> self_;  // made when the first link is handed out
};

class EntityLink {
public:
    EntityLink() = default;
    // A link to `e`; an empty link when `e`'s kind cannot be followed.
    static EntityLink to(Entity& e) {
        EntityLink link;
        if (auto* f = dynamic_cast<Linkable*>(&e)) {
            if (!f->self_) f->self_ = std::make_shared<Entity*>(&e);
            link.self_ = f->self_;
            link.set_ = true;
        }
        return link;
    }
    // The entity, or nullptr once it has been removed (or when none was set).
    Entity* get() const {
        auto p = self_.lock();
        return p && !(*p)->removed() ? *p : nullptr;
    }
    template <class T>
    T* get_as() const {
        return dynamic_cast<T*>(get());
    }
    // Whether the link was ever given an entity (a follower placed on its own has
    // no creator).
    bool was_set() const { return set_; }

private:
    std::weak_ptr<Entity*> self_;
    bool set_ = false;
};

// A follower: its `creator` is set by create_follower right after creation.
class HasCreator {
public:
    virtual ~HasCreator() = default;
    EntityLink creator;
};

// Creates an entity of `kind` that follows `creator`. Returns nullptr for a kind
// that is not built.
inline Entity* create_follower(World& w, std::string_view kind, double x, double y, double depth,
                               Entity& creator) {
    Entity* e = w.create(kind, x, y, depth);
    if (auto* f = dynamic_cast<HasCreator*>(e)) f->creator = EntityLink::to(creator);
    return e;
}

}  // namespace bt
