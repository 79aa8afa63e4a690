// The runtime's contract: frame order, creation during a phase, timers, touch,
// overlap, depth order, rooms and the view.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/view_anchor.h"
#include "engine/world.h"
#include "platform/headless/headless.h"

namespace bt {
namespace {

const char* kManifest = R"({
  "box":  {"size": [100, 100], "origin": [50, 50], "mask": [0, 0, 100, 100], "frames": ["box.svg"]},
  "tall": {"size": [20, 200], "origin": [10, 0], "mask": [0, 0, 20, 200], "frames": ["tall.svg"]}
})";

std::vector<std::string>* g_log = nullptr;
void note(std::string s) { g_log->push_back(std::move(s)); }

// Logs every handler it gets, tagged with its name.
// A probe's timer slots, named by their place.
enum class Slot { s0, s1, s2 };

class Probe : public Entity {
public:
    std::string tag = "?";
    bool spawn_in_update = false;
    bool remove_on_tap = false;
    double rank = 0;
    int layer = 0;
    bool is_window = false;         // an open window, its area its own
    const Probe* owner = nullptr;   // the window it belongs to
    void on_create() override { set_sprite("box"); }
    double draw_rank() const override { return rank; }
    int draw_layer() const override { return layer; }
    bool window_area(Rect& out) const override { return is_window && area(out); }
    const Entity* window() const override { return is_window ? this : owner; }
    void on_ad_event(const AdEvent&) override { note(tag + ":ad"); }
    void on_timer(TimerSlot slot) override { note(tag + ":timer" + std::to_string(slot.index())); }
    void on_tap() override {
        note(tag + ":tap");
        if (remove_on_tap) remove();
    }
    void on_press() override { note(tag + ":press"); }
    void on_drag() override { note(tag + ":drag"); }
    void on_release() override { note(tag + ":release"); }
    void on_update() override {
        note(tag + ":update");
        if (spawn_in_update) {
            spawn_in_update = false;
            auto* child = static_cast<Probe*>(world().create("probe", x, y));
            child->tag = "child";
            note("after-create");
        }
    }
    void on_touch(Entity& other) override { note(tag + ":touch:" + static_cast<Probe&>(other).tag); }
    void on_draw(DrawContext& dc) override {
        note(tag + ":draw");
        Entity::on_draw(dc);
    }
    void watch(std::initializer_list<std::string_view> kinds) { touches(kinds); }
};

class Creator : public Probe {
public:
    void on_create() override {
        Probe::on_create();
        note("creator:create");
    }
};

class Fixed : public Entity {
public:
    void on_create() override {
        set_sprite("box");
        anchor.record(*this);
    }
    void on_update() override { anchor.apply(*this); }
    ViewAnchor anchor;
};

class Anchor : public Entity {};

// Answers every load at once, as a fast advertising extension might.
class EagerAds : public headless::RecordingAds {
public:
    void load() override {
        RecordingAds::load();
        answer({AdEventType::loaded});
    }
};

// Logs the type of every advertising event and asks for a video on the first.
class AdListener : public Entity {
public:
    void on_ad_event(const AdEvent& e) override {
        note("ad:" + std::to_string(static_cast<int>(e.type)));
        if (e.type == AdEventType::initialised) world().platform().ads->load();
    }
    void on_timer(TimerSlot) override { note("timer"); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : manifest(SpriteManifest::parse(kManifest)), world(platform, manifest) {
        g_log = &log;
        platform.canvas = &canvas;
        world.register_kind<Probe>("probe");
        world.register_kind<Creator>("creator");
        world.register_kind<Fixed>("fixed");
        world.register_kind<Anchor>("anchor");
        world.register_kind<AdListener>("ad_listener");
        world.add_room({.name = "a", .layout = {}});
    }
    ~EngineTest() override { g_log = nullptr; }

    Probe* probe(const std::string& tag, double x = 0, double y = 0, double depth = 0) {
        auto* p = world.create_as<Probe>("probe", x, y, depth);
        p->tag = tag;
        return p;
    }

    std::vector<std::string> log;
    DrawList canvas;
    Platform platform;
    SpriteManifest manifest;
    World world;
};

TEST_F(EngineTest, PhasesRunInTheFixedOrder) {
    world.start("a");
    Probe* a = probe("a", 0, 0);
    Probe* b = probe("b", 0, 0);
    a->watch({"probe"});
    a->set_timer(Slot::s0, 1);
    world.post_ad_event({AdEventType::reward});
    world.post_pointer({PointerKind::down, 0, 0});
    log.clear();
    world.step_frame();
    std::vector<std::string> want = {"a:ad",     "b:ad",     "a:timer0", "a:tap",     "b:tap",  "a:drag", "b:drag",
                                     "a:press",  "b:press",  "a:update", "b:update",  "a:touch:b", "a:draw", "b:draw"};
    EXPECT_EQ(log, want);
    (void)b;
}

TEST_F(EngineTest, TheAdsAnswersAreCollectedInTheFirstPhaseAndOneGivenMeanwhileWaitsAFrame) {
    EagerAds ads;
    platform.ads = &ads;
    world.start("a");
    world.create("ad_listener", 0, 0)->set_timer(Slot::s0, 1);
    world.post_ad_event({AdEventType::reward});
    ads.answer({AdEventType::initialised});
    ads.answer({AdEventType::dismissed});
    auto ad = [](AdEventType t) { return "ad:" + std::to_string(static_cast<int>(t)); };
    log.clear();
    world.step_frame();
    EXPECT_EQ(log, (std::vector<std::string>{ad(AdEventType::reward), ad(AdEventType::initialised),
                                             ad(AdEventType::dismissed), "timer"}));
    EXPECT_EQ(ads.calls, std::vector<std::string>{"load"});
    log.clear();
    world.step_frame();  // the answer to the load made in the first phase
    EXPECT_EQ(log, std::vector<std::string>{ad(AdEventType::loaded)});
    log.clear();
    world.step_frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(EngineTest, AnEntityCreatedInAHandlerRunsItsCreationAtOnceAndJoinsFromTheNextPhase) {
    world.start("a");
    Probe* a = probe("a");
    a->spawn_in_update = true;
    log.clear();
    world.step_frame();
    // child's creation handler ran before the creator went on; it is drawn (next
    // phase) but was not updated in the phase that created it
    std::vector<std::string> want = {"a:update", "after-create", "a:draw", "child:draw"};
    EXPECT_EQ(log, want);
    log.clear();
    world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "child:update"), 1);
}

TEST_F(EngineTest, ARemovedEntityGetsNoFurtherHandlersAndIsSweptAtTheEndOfTheFrame) {
    world.start("a");
    Probe* a = probe("a");
    a->remove_on_tap = true;
    world.post_pointer({PointerKind::down, 0, 0});
    log.clear();
    world.step_frame();
    EXPECT_EQ(log, std::vector<std::string>{"a:tap"});  // no press, update or draw after removal
    EXPECT_TRUE(world.entities().empty());
    EXPECT_FALSE(world.exists("probe"));
}

TEST_F(EngineTest, TimersFireNFramesAfterBeingSetWhateverPhaseSetThem) {
    struct Case {
        double frames;
        int fires_at;  // frame number after the one that set it; 0 = never
    };
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{2.9, 2}, Case{0, 0}, Case{-4, 0}, Case{0.5, 0}}) {
        SCOPED_TRACE(c.frames);
        World w(platform, manifest);
        w.register_kind<Probe>("probe");
        w.add_room({.name = "a"});
        w.start("a");
        auto* p = w.create_as<Probe>("probe", 0, 0);
        p->tag = "p";
        p->set_timer(Slot::s2, c.frames);
        log.clear();
        int fired = 0;
        for (int f = 1; f <= 6; ++f) {
            w.step_frame();
            if (std::count(log.begin(), log.end(), "p:timer2") && !fired) fired = f;
        }
        EXPECT_EQ(fired, c.fires_at);
    }
}

TEST_F(EngineTest, ATimerSetByAnEarlierEntityInTheTimersPhaseIsNotCountedDownThatFrame) {
    class Setter : public Probe {
    public:
        Entity* target = nullptr;
        void on_timer(TimerSlot) override { target->set_timer(Slot::s0, 1); }
    };
    world.register_kind<Setter>("setter");
    world.start("a");
    auto* s = world.create_as<Setter>("setter", 0, 0);
    Probe* t = probe("t");
    s->target = t;
    s->set_timer(Slot::s0, 1);
    log.clear();
    world.step_frame();  // s fires and sets t's timer to 1
    EXPECT_EQ(std::count(log.begin(), log.end(), "t:timer0"), 0);
    world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "t:timer0"), 1);
}

TEST_F(EngineTest, ATapReachesEveryEntityUnderThePointWhateverItsDepth) {
    world.start("a");
    probe("deep", 0, 0, 10);
    probe("top", 20, 0, -10);
    probe("away", 500, 500, -20);
    world.post_pointer({PointerKind::down, 10, 10});
    log.clear();
    world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "deep:tap"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "top:tap"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "away:tap"), 0);
    // creation order, not depth order
    EXPECT_LT(std::find(log.begin(), log.end(), "deep:tap"), std::find(log.begin(), log.end(), "top:tap"));
}

// A tap inside an open window goes to what belongs to the topmost window
// there (as drawn: layer, depth, rank, creation) and to nothing beneath; the
// pressed set is the same, so a thing beneath is not dragged either. Outside
// every window every entity under the point gets it.
TEST_F(EngineTest, AWindowTakesTheTapsInsideItsAreaForWhatBelongsToIt) {
    world.start("a");
    // box pictures are 100 x 100 about their position
    probe("thing", 0, 0, -100);                    // the tank's, under everything
    probe("other_thing", -200, 0, -100);
    Probe* low = probe("low", 0, 0, -500);         // a window
    low->is_window = true;
    probe("low_button", 20, 20, -510)->owner = low;
    Probe* high = probe("high", 60, 0, -400);      // drawn above low: a higher layer
    high->is_window = true;
    high->layer = 1;
    probe("high_button", 70, 0, -410)->owner = high;
    Probe* twin = probe("twin", 60, 0, -400);      // as high, created later: on top of it
    twin->is_window = true;
    twin->layer = 1;
    probe("twin_button", 70, 0, -410)->owner = twin;
    Probe* shut = probe("shut", -200, 0, -900);    // a panel that is no window now
    probe("shut_button", -200, 0, -910)->owner = shut;

    struct Case {
        double x, y;
        std::vector<std::string> tapped;
    };
    const Case cases[] = {
        {-200, 0, {"other_thing", "shut", "shut_button"}},  // in no window
        {0, 0, {"low", "low_button"}},                      // low alone: not the thing beneath
        {25, 25, {"twin", "twin_button"}},                  // all three: the latest of the top layer
        {105, 0, {"twin", "twin_button"}},                  // the twins only
        {400, 400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        log.clear();
        world.post_pointer({PointerKind::down, c.x, c.y});
        world.step_frame();
        world.post_pointer({PointerKind::up});
        world.step_frame();
        std::vector<std::string> taps, presses;
        for (auto& l : log) {
            if (l.ends_with(":tap")) taps.push_back(l.substr(0, l.size() - 4));
            if (l.ends_with(":press")) presses.push_back(l.substr(0, l.size() - 6));
        }
        EXPECT_EQ(taps, c.tapped);
        EXPECT_EQ(presses, c.tapped);
        const Entity* top = world.window_at(c.x, c.y);
        bool in_a_window = !c.tapped.empty() && c.tapped[0] != "other_thing";
        EXPECT_EQ(top ? static_cast<const Probe*>(top)->tag : "", in_a_window ? c.tapped[0] : "");
    }
}

// Drag and press run every frame the press lasts, moved or not, the frame of
// the down included; a drag ending in the frame of the up gets its last drag
// before the release.
TEST_F(EngineTest, PressDragAndReleaseGoToWhatWasUnderThePointerWhenItWentDown) {
    world.start("a");
    probe("held", 0, 0);
    probe("later", 300, 0);
    world.post_pointer({PointerKind::down, 0, 0});
    log.clear();
    world.step_frame();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"held:tap", "held:drag", "held:press"}));
    world.post_pointer({PointerKind::move, 300, 0});  // over "later", but it was not pressed
    log.clear();
    world.step_frame();
    EXPECT_EQ(log[0], "held:drag");
    EXPECT_EQ(log[1], "held:press");
    EXPECT_EQ(std::count(log.begin(), log.end(), "later:drag"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "later:press"), 0);
    for (int i = 0; i < 3; ++i) {  // a finger that holds still
        log.clear();
        world.step_frame();
        EXPECT_EQ(std::count(log.begin(), log.end(), "held:drag"), 1);
    }
    world.post_pointer({PointerKind::up});
    log.clear();
    world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "held:release"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "held:press"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "held:drag"), 0);
    EXPECT_DOUBLE_EQ(world.touch_x(), 300);

    struct Case {
        const char* what;
        std::vector<PointerKind> events;  // all in one frame
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"down and up", {PointerKind::down, PointerKind::up}, {"held:tap", "held:release"}},
        {"down, move and up", {PointerKind::down, PointerKind::move, PointerKind::up},
         {"held:tap", "held:drag", "held:release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (PointerKind k : c.events) world.post_pointer({k, k == PointerKind::move ? 20.0 : 0.0, 0});
        log.clear();
        world.step_frame();
        std::vector<std::string> got;
        for (const std::string& l : log)
            if (l.starts_with("held:") && !l.ends_with(":update") && !l.ends_with(":draw")) got.push_back(l);
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(EngineTest, CollisionAreasFollowScaleButNotRotation) {
    world.start("a");
    struct Case {
        double xscale, yscale, angle;
        Rect want;
    };
    const Case cases[] = {
        {1, 1, 0, {-50, -50, 50, 50}},
        {0.5, 2, 0, {-25, -100, 25, 100}},
        {-1, 1, 0, {-50, -50, 50, 50}},  // mirrored about the origin
        {1, 1, 45, {-50, -50, 50, 50}},  // rotation does not turn the area
    };
    for (const auto& c : cases) {
        Probe* p = probe("p");
        p->xscale = c.xscale;
        p->yscale = c.yscale;
        p->angle = c.angle;
        Rect r;
        ASSERT_TRUE(p->area(r));
        EXPECT_DOUBLE_EQ(r.left, c.want.left);
        EXPECT_DOUBLE_EQ(r.top, c.want.top);
        EXPECT_DOUBLE_EQ(r.right, c.want.right);
        EXPECT_DOUBLE_EQ(r.bottom, c.want.bottom);
        p->remove();
    }
    // an off-centre origin: "tall" hangs down from its position
    Probe* t = probe("t", 100, 100);
    t->set_sprite("tall");
    Probe* under = probe("u", 100, 340);  // box spans 290..390, tall spans 100..300
    EXPECT_TRUE(t->overlaps(*under));
    under->y = 351;  // box from 301: no overlap; touching edges do not count either
    EXPECT_FALSE(t->overlaps(*under));
    under->y = 350;
    EXPECT_FALSE(t->overlaps(*under));
    // an invisible entity still collides; one without a sprite never does
    under->y = 340;
    under->alpha = 0;
    EXPECT_TRUE(t->overlaps(*under));
    under->set_sprite("");
    EXPECT_FALSE(t->overlaps(*under));
}

TEST_F(EngineTest, DrawingGoesByLayerThenFromTheLargestDepthToTheSmallestWithTiesByRankThenInCreationOrder) {
    world.start("a");
    probe("over", 0, 0, 50)->layer = 1;  // a layer above: over all the rest, whatever its depth
    probe("low", 0, 0, -5)->rank = 1;  // ranked above its equals, drawn after them
    probe("mid1", 0, 0, -5);
    probe("back", 0, 0, 10);
    probe("front", 0, 0, -100);
    probe("mid2", 0, 0, -5);
    log.clear();
    world.post_pointer({PointerKind::down, 5, 5});
    world.step_frame();
    std::vector<std::string> draws, taps;
    for (auto& l : log) {
        if (l.ends_with(":draw")) draws.push_back(l);
        if (l.ends_with(":tap")) taps.push_back(l);
    }
    EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "mid1:draw", "mid2:draw", "low:draw", "front:draw",
                                               "over:draw"}));
    // taps go in creation order whatever the drawing
    EXPECT_EQ(taps,
              (std::vector<std::string>{"over:tap", "low:tap", "mid1:tap", "back:tap", "front:tap", "mid2:tap"}));
    ASSERT_EQ(canvas.sprites.size(), 6u);
}

// Displays drawn for their fighters: among their equals in depth they keep the
// order of their hosts, so the display of the front host is drawn last.
TEST_F(EngineTest, AnEntityDrawnForAHostTakesItsHostsPlaceAmongItsEquals) {
    struct Guest : Probe {
        Ref<> host;
        const Entity* draw_host() const override { return host.get(); }
    };
    world.register_kind<Guest>("guest");
    world.start("a");
    Probe* back = probe("back", 0, 0, 0);
    Probe* front = probe("front", 0, 0, -1);
    auto guest = [&](const char* tag, Probe* host) {
        auto* g = world.create_as<Guest>("guest", 0, 0, -50);
        g->tag = tag;
        if (host) g->host = Ref<>(*host);
        return g;
    };
    guest("front's", front);
    Guest* gone = guest("gone's", nullptr);
    guest("back's", back);
    probe("plain", 0, 0, -50);
    Probe* late_host = probe("late_host", 0, 0, -1);
    gone->host = Ref<>(*late_host);
    late_host->remove();  // a host that is gone: drawn for itself
    log.clear();
    world.step_frame();
    std::vector<std::string> draws;
    for (auto& l : log)
        if (l.ends_with(":draw")) draws.push_back(l);
    EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "front:draw", "back's:draw", "front's:draw", "gone's:draw",
                                               "plain:draw"}));
}

TEST_F(EngineTest, QueriesByKindSeeOnlyLivingEntities) {
    world.start("a");
    Probe* a = probe("a", 0, 0);
    Probe* b = probe("b", 100, 0);
    Probe* c = probe("c", 100, 0);
    EXPECT_EQ(world.count("probe"), 3);
    EXPECT_EQ(world.first("probe"), a);
    EXPECT_EQ(world.nearest("probe", 90, 0), b);  // b and c tie: the older wins
    a->remove();
    EXPECT_EQ(world.first("probe"), b);
    EXPECT_EQ(world.count("probe"), 2);
    EXPECT_FALSE(world.exists("creator"));
    EXPECT_EQ(world.overlapping(*b, "probe"), c);
    (void)c;
}

// A kind named by text that is changed in place (the same characters'
// address) is still looked up by what the text says now.
TEST_F(EngineTest, AKindNameIsReadForWhatItSaysNotWhereItLives) {
    world.start("a");
    probe("p");
    std::string name = "probe";
    EXPECT_EQ(world.count(name), 1);
    const char* where = name.data();
    name = "fixed";
    ASSERT_EQ(name.data(), where);
    EXPECT_EQ(world.count(name), 0);
    EXPECT_EQ(world.kind_id(name), world.kind_id("fixed"));
    name = "probe";
    EXPECT_EQ(world.count(name), 1);
}

// A touch handler that moves its entity away ends its touches in that same
// frame: each test is made with the entity where the last handler left it.
TEST_F(EngineTest, ATouchHandlerThatMovesItsEntitySeesTheRestFromWhereItIsNow) {
    struct Runner : Probe {
        void on_touch(Entity& other) override {
            Probe::on_touch(other);
            x += 1000;
        }
    };
    world.register_kind<Runner>("runner");
    world.start("a");
    auto* r = world.create_as<Runner>("runner", 0, 0);
    r->tag = "r";
    r->watch({"probe"});
    probe("near1", 20, 0);
    probe("near2", 40, 0);
    probe("far", 1040, 0);
    log.clear();
    world.step_frame();
    std::vector<std::string> touches;
    for (const auto& l : log)
        if (l.rfind("r:touch:", 0) == 0) touches.push_back(l);
    EXPECT_EQ(touches, (std::vector<std::string>{"r:touch:near1", "r:touch:far"}));
}

// Any entity can be referred to by its id, whatever its kind; a reference
// reads as nothing once its entity is removed, also after the sweep, and
// while its room is suspended.
TEST_F(EngineTest, AReferenceByIdFindsItsEntityUntilItIsRemoved) {
    world.add_room({.name = "kept", .layout = {}, .kept = true});
    world.start("kept");
    Probe* a = probe("a");
    Probe* b = probe("b");
    Entity* anchor = world.create("anchor", 0, 0);
    EXPECT_LT(a->id(), b->id());
    EXPECT_EQ(world.find(b->id()), b);
    EXPECT_EQ(world.find(0), nullptr);
    EXPECT_EQ(world.find(anchor->id() + 1), nullptr);
    Ref<Probe> to_b(*b);
    Ref<> to_anchor(*anchor);
    Ref<> widened = to_b;
    Ref<> unset;
    EXPECT_EQ(to_b.get(), b);
    EXPECT_EQ(to_anchor.get(), anchor);
    EXPECT_EQ(widened.get(), b);
    EXPECT_FALSE(unset.was_set());
    EXPECT_EQ(unset.get(), nullptr);

    b->remove();
    EXPECT_EQ(to_b.get(), nullptr);  // at once, before the sweep
    world.step_frame();
    EXPECT_EQ(to_b.get(), nullptr);
    EXPECT_TRUE(to_b.was_set());
    EXPECT_EQ(world.find(a->id()), a);

    world.goto_room("a");
    world.step_frame();
    EXPECT_EQ(to_anchor.get(), nullptr);  // not in the room shown
    world.goto_room("kept");
    world.step_frame();
    EXPECT_EQ(to_anchor.get(), anchor);
}

// A name that is no kind is reported once wherever it is used; a kind is
// registered once.
TEST_F(EngineTest, UnknownKindsAreReportedOnceAndAKindIsRegisteredOnce) {
    headless::MemoryLog mlog;
    platform.log = &mlog;
    world.start("a");
    Probe* a = probe("a");
    EXPECT_EQ(world.create("nope", 0, 0), nullptr);
    a->watch({"nope"});
    EXPECT_EQ(world.first("nope"), nullptr);
    EXPECT_EQ(world.count("nope"), 0);
    EXPECT_EQ(world.faults(), std::vector<std::string>{"no kind named 'nope'"});
    EXPECT_EQ(mlog.warnings, std::deque<std::string>{"no kind named 'nope'"});

    world.register_kind<Probe>("later");
    auto* late = static_cast<Probe*>(world.create("later", 0, 0));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->kind(), "later");
    EXPECT_THROW(world.register_kind<Probe>("later"), std::logic_error);
    EXPECT_THROW(world.register_kind<Probe>("probe"), std::logic_error);
    platform.log = nullptr;
}

TEST_F(EngineTest, ScreenFixedEntitiesKeepTheirScreenPlaceWhileTheViewScrolls) {
    world.add_room({.name = "tank", .layout = {{.kind = "anchor", .x = 540}, {.kind = "fixed", .x = 1000, .y = 1800}},
                    .view_anchor = "anchor"});
    world.start("tank");
    Entity* cam = world.first("anchor");
    Entity* fixed = world.first("fixed");
    for (int i = 0; i < 50; ++i) {
        cam->x += 20;
        world.step_frame();
        EXPECT_DOUBLE_EQ(fixed->x - world.view_x(), 1000);
        EXPECT_DOUBLE_EQ(fixed->y - world.view_y(), 1800);
    }
    EXPECT_DOUBLE_EQ(world.view_x(), 540 + 1000 - 540);
    // what the canvas got is in screen coordinates: still at the same place
    auto it = std::find_if(canvas.sprites.begin(), canvas.sprites.end(), [](auto& s) { return s.sprite == "box"; });
    ASSERT_NE(it, canvas.sprites.end());
    EXPECT_DOUBLE_EQ(it->draw.x, 1000);
}

TEST_F(EngineTest, AKeptRoomIsSuspendedWholeAndResumesAsItWas) {
    world.add_room({.name = "kept", .layout = {{.kind = "creator"}}, .kept = true});
    world.add_room({.name = "other", .layout = {{.kind = "probe"}}});
    world.start("kept");
    Entity* c = world.first("creator");
    c->set_timer(Slot::s1, 5);
    world.step_frame();  // 4 left
    world.goto_room("other");
    world.step_frame();  // the change comes at the end of this frame: 3 left
    EXPECT_EQ(world.room(), "other");
    EXPECT_FALSE(world.exists("creator"));
    log.clear();
    for (int i = 0; i < 10; ++i) world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "?:timer1"), 0);  // nothing of the kept room ran
    world.goto_room("kept");
    world.step_frame();
    EXPECT_FALSE(world.exists("probe"));
    ASSERT_EQ(world.first("creator"), c);  // the same entity, not a new one
    EXPECT_EQ(std::count(log.begin(), log.end(), "creator:create"), 0);
    EXPECT_EQ(c->timer(Slot::s1), 3);  // stood still while away; counts on from the next frame
    log.clear();
    for (int i = 0; i < 2; ++i) world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "?:timer1"), 0);
    world.step_frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "?:timer1"), 1);
}

}  // namespace
}  // namespace bt
