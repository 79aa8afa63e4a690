// View anchoring: how a screen-fixed entity keeps its place on screen while
// the view scrolls. It records its offset from the view's top-left corner once
// (on creation) and moves back to it in every update.
#pragma once

#include "engine/entity.h"
#include "engine/world.h"

namespace bt {

class ViewAnchor {
public:
    // Records the entity's current offset from the view.
    void record(const Entity& e) {
        ox_ = e.x - e.world().view_x();
        oy_ = e.y - e.world().view_y();
    }
    // Reads the view afresh, keeps it for the rest of the frame and moves the
    // entity back to its offset.
    void apply(Entity& e) {
        cx_ = e.world().view_x();
        cy_ = e.world().view_y();
        e.x = cx_ + ox_;
        e.y = cy_ + oy_;
    }
    // Pin to another offset from now on.
    void set_offset(double ox, double oy) {
        ox_ = ox;
        oy_ = oy;
    }
    double offset_x() const { return ox_; }
    double offset_y() const { return oy_; }
    // The view's corner as read by the last apply().
    double cx() const { return cx_; }
    double cy() const { return cy_; }

private:
    double ox_ = 0, oy_ = 0;
    double cx_ = 0, cy_ = 0;
};

}  // namespace bt
