/*
 * Builds a JSON picture of the running game and offers two helpers for driving it from outside.
 * The snapshot reads the world, the state table and the entities directly, while each entity adds
 * its own fields through a sink that writes into a JSON object. Texts come from the runner's draw
 * list, so they show the last recorded picture and not a fresh drawing.
 */
#include "app/inspect.h"

#include <cmath>
#include <string>

namespace bt {

namespace {

const char* font_name(Font f) {
    switch (f) {
        case Font::small: return "small";
        case Font::medium: return "medium";
        case Font::main: return "main";
    }
    return "medium";
}

const char* colour_name(Colour c) {
    switch (c) {
        case Colour::white: return "white";
        case Colour::black: return "black";
        case Colour::red: return "red";
        case Colour::yellow: return "yellow";
    }
    return "white";
}

// Whole numbers print as integers, so snapshots read naturally.
nlohmann::ordered_json num(double v) {
    // 3.0 becomes 3 and 2.5 stays as it is. The limit lies just under 2^53, where doubles still
    // hold every whole number exactly, and it keeps infinity and huge values away from the integer
    // cast.
    if (std::trunc(v) == v && std::fabs(v) < 9.0e15) return static_cast<long long>(v);
    return v;
}

// Writes straight into the object it was given, which must outlive it. A name reported twice keeps
// the last value.
class JsonFields : public FieldSink {
public:
    explicit JsonFields(nlohmann::ordered_json& out) : out_(out) {}
    void number(std::string_view name, double value) override { out_[std::string(name)] = num(value); }
    void boolean(std::string_view name, bool value) override { out_[std::string(name)] = value; }
    void text(std::string_view name, std::string_view value) override {
        out_[std::string(name)] = std::string(value);
    }
    void entity(std::string_view name, const Entity* value) override {
        // A reference to another entity is written as its id, which can be matched with the "id"
        // entries of the snapshot; 0 stands for no entity.
        out_[std::string(name)] = value ? value->id() : 0;
    }

private:
    nlohmann::ordered_json& out_;
};

}  // namespace

nlohmann::ordered_json snapshot(FrameRunner& runner) {
    Game& game = runner.game();
    World& w = game.world();
    // The ordered JSON type keeps keys in the order they are added, so snapshots can be compared
    // line by line.
    nlohmann::ordered_json s;
    s["frame"] = w.frame();
    s["room"] = w.room();
    s["view"] = {{"cx", num(w.view_x())}, {"cy", num(w.view_y())}};
    s["touch"] = {{"down", w.pointer_down()}, {"x", num(w.touch_x())}, {"y", num(w.touch_y())}};
    nlohmann::ordered_json st = nlohmann::ordered_json::object();
    for (const auto& f : state_fields()) {
        // The table hands out every field as a number; flags are turned back into true or false
        // here.
        if (f.is_bool())
            st[std::string(f.name)] = f.get(game.state()) != 0;
        else
            st[std::string(f.name)] = num(f.get(game.state()));
    }
    s["state"] = st;
    nlohmann::ordered_json ents = nlohmann::ordered_json::array();
    for (const auto& up : w.entities()) {
        const Entity& e = *up;
        // Removed entities can still be in the world's list, so they are skipped here.
        if (e.removed()) continue;
        nlohmann::ordered_json j;
        j["id"] = e.id();
        j["kind"] = e.kind();
        j["x"] = num(e.x);
        j["y"] = num(e.y);
        j["depth"] = num(e.depth);
        j["alpha"] = num(e.alpha);
        j["angle"] = num(e.angle);
        j["xscale"] = num(e.xscale);
        j["yscale"] = num(e.yscale);
        j["hspeed"] = num(e.hspeed);
        j["vspeed"] = num(e.vspeed);
        j["sprite"] = e.sprite() ? nlohmann::ordered_json(e.sprite_name()) : nlohmann::ordered_json(nullptr);
        nlohmann::ordered_json timers = nlohmann::ordered_json::object();
        // Only timers with time left are listed, under their slot number: slot 2 with 15 left
        // gives {"2": 15}.
        for (int t = 0; t < kTimerCount; ++t)
            if (int left = e.timer(TimerSlot::at(t)); left > 0) timers[std::to_string(t)] = left;
        j["timers"] = timers;
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        JsonFields sink(fields);
        e.describe(sink);
        j["fields"] = fields;
        ents.push_back(std::move(j));
    }
    s["entities"] = ents;
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const auto& t : runner.frame().texts)
        texts.push_back({{"text", t.text},
                         {"x", num(t.x)},
                         {"y", num(t.y)},
                         {"font", font_name(t.font)},
                         {"colour", colour_name(t.colour)}});
    s["texts"] = texts;
    return s;
}

// World coordinates become screen coordinates by taking off the view's corner: an area from 100 to
// 140 with view_x 20 gives x = 120 - 20 = 100. The result is not limited to the screen, so an
// entity out of view gives a point outside it.
std::pair<double, double> tap_point(const World& w, const Entity& e) {
    Rect r;
    double px = e.x, py = e.y;
    if (e.area(r)) {
        px = (r.left + r.right) / 2;
        py = (r.top + r.bottom) / 2;
    }
    return {px - w.view_x(), py - w.view_y()};
}

void set_field(Game& game, const FieldDef& field, double value) {
    if (field.persisted) {
        // The load comes before the change, so loaded values cannot replace the new one, and the
        // save comes after it.
        game.progress().load();
        field.set(game.state(), value);
        game.progress().save();
    } else {
        field.set(game.state(), value);
    }
}

}  // namespace bt
