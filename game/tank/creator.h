// "Follow my creator": display entities that belong to another (hunger and
// sickness icons, breed icons, swords, hearts, stat displays, the turret gun)
// carry a field `creator`, follow it every frame and remove themselves once it
// is gone.
//
// Any entity can be a creator: `creator` is a reference by id (Ref), which
// reads as nothing from the moment the creator is removed, so a follower simply
// tests it in every update. A follower kind derives from Follower<Owner>,
// where Owner is the class whose fields it reads (Entity when it needs only
// the position); create_follower sets `creator` right after creation.
#pragma once

#include <string>
#include <string_view>

#include "engine/world.h"
#include "game/game.h"

namespace bt {

class FollowerBase : public GameEntity {
public:
    // Takes `owner` as the creator; false when the owner is not of the class
    // this follower reads.
    virtual bool set_creator(Entity& owner) = 0;
};

template <class Owner = Entity>
class Follower : public FollowerBase {
public:
    Ref<Owner> creator;

    bool set_creator(Entity& owner) override {
        auto* o = dynamic_cast<Owner*>(&owner);
        if (!o) return false;
        creator = Ref<Owner>(*o);
        return true;
    }
    void describe(FieldSink& out) const override { out.entity("creator", creator.get()); }

protected:
    // Moves to the creator's position plus (dx, dy) and returns the creator;
    // once the creator is gone, removes itself and returns nullptr.
    Owner* follow(double dx = 0, double dy = 0) {
        Owner* o = creator.get();
        if (!o) {
            this->remove();
            return nullptr;
        }
        this->x = o->x + dx;
        this->y = o->y + dy;
        return o;
    }
};

// Creates an entity of `kind` that follows `owner`. Returns nullptr for a kind
// that is not built. A kind that cannot follow `owner` is a fault in the
// game's code, reported by the world; the entity is made all the same.
inline Entity* create_follower(World& w, std::string_view kind, double x, double y, double depth, Entity& owner) {
    Entity* e = w.create(kind, x, y, depth);
    if (!e) return nullptr;
    auto* f = dynamic_cast<FollowerBase*>(e);
    if (!f || !f->set_creator(owner))
        w.report_fault("kind '" + std::string(kind) + "' cannot follow a " + owner.kind());
    return e;
}

}  // namespace bt
