// The tank's dressing and its life, drawing only: neither has a picture of its
// own, so neither has an area or takes a tap, and neither draws on the game's
// random generator (every scatter is fixed or follows the frame count).
// - seabed_dressing: weed, coral, shells, a starfish, anemones and flat stones
//   strewn over the sand between the water and the dock, at fixed places along
//   the whole tank, behind everything a player taps (rocks, poop and blobs are
//   drawn over it). The weed sways gently.
// - water_life: bubbles rising slowly from the seabed through the water, and
//   patches of light shimmering under the surface, behind the blobs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/tank/widgets.h"

namespace bt {

namespace {

// One piece of the seabed at its place in the tank, standing on its foot.
struct Piece {
    std::string_view sprite;
    double x, y;
    double scale = 1;
    bool mirrored = false;
    bool sways = false;
};

// Along the sand's surface (y about 1250), clear of the bushes, the breeding
// machine and the care facilities' places, and in the ground below it, with the
// rock band between; nothing reaches into the dock (y 1900).
constexpr Piece kPieces[] = {
    // the first screen (x 0 to 1080)
    {.sprite = "dress_coral_pink", .x = 492, .y = 1250, .scale = 0.6},
    {.sprite = "dress_starfish", .x = 950, .y = 1266, .scale = 0.8},
    {.sprite = "dress_stones", .x = 190, .y = 1430, .scale = 0.9},
    {.sprite = "dress_shells", .x = 820, .y = 1392},
    {.sprite = "dress_anemone", .x = 430, .y = 1570, .scale = 0.85},
    {.sprite = "dress_kelp", .x = 990, .y = 1700, .scale = 0.9, .sways = true},
    {.sprite = "dress_starfish", .x = 300, .y = 1760, .scale = 0.7},
    {.sprite = "dress_weed", .x = 110, .y = 1860, .scale = 0.75, .sways = true},
    {.sprite = "dress_coral_purple", .x = 660, .y = 1868, .scale = 0.8},
    // x 1080 to 2160
    {.sprite = "dress_weed", .x = 1340, .y = 1252, .scale = 0.85, .sways = true},
    {.sprite = "dress_shells", .x = 1610, .y = 1266, .mirrored = true},
    {.sprite = "dress_kelp", .x = 1935, .y = 1252, .scale = 0.9, .sways = true},
    {.sprite = "dress_coral_purple", .x = 2090, .y = 1252, .scale = 0.7},
    {.sprite = "dress_anemone", .x = 1530, .y = 1410, .scale = 0.8},
    {.sprite = "dress_stones", .x = 1250, .y = 1630, .mirrored = true},
    {.sprite = "dress_coral_pink", .x = 1880, .y = 1570, .scale = 0.8},
    {.sprite = "dress_starfish", .x = 1700, .y = 1790, .scale = 0.8},
    {.sprite = "dress_shells", .x = 2060, .y = 1864, .scale = 0.9},
    // x 2160 to 3240
    {.sprite = "dress_anemone", .x = 2400, .y = 1256, .scale = 0.75},
    {.sprite = "dress_weed", .x = 2880, .y = 1252, .scale = 0.9, .mirrored = true, .sways = true},
    {.sprite = "dress_starfish", .x = 3210, .y = 1266, .scale = 0.75},
    {.sprite = "dress_kelp", .x = 2300, .y = 1720, .scale = 0.85, .mirrored = true, .sways = true},
    {.sprite = "dress_stones", .x = 2560, .y = 1460, .scale = 0.85},
    {.sprite = "dress_coral_pink", .x = 2790, .y = 1810, .scale = 0.9, .mirrored = true},
    {.sprite = "dress_shells", .x = 3010, .y = 1570},
    {.sprite = "dress_weed", .x = 3170, .y = 1856, .scale = 0.7, .sways = true},
    // x 3240 to 4000
    {.sprite = "dress_coral_pink", .x = 3530, .y = 1252, .scale = 0.7},
    {.sprite = "dress_shells", .x = 3710, .y = 1266, .scale = 0.9, .mirrored = true},
    {.sprite = "dress_anemone", .x = 3420, .y = 1650, .scale = 0.85},
    {.sprite = "dress_starfish", .x = 3580, .y = 1470, .scale = 0.8},
    {.sprite = "dress_kelp", .x = 3800, .y = 1620, .scale = 0.8, .sways = true},
    {.sprite = "dress_stones", .x = 3660, .y = 1830, .scale = 0.9},
    {.sprite = "dress_coral_purple", .x = 3320, .y = 1868, .scale = 0.75, .mirrored = true},
};

constexpr double kDressingDepth = -27;  // over the sand, under the dock and all play
constexpr double kSwayDegrees = 2.5;
constexpr double kSwayFrames = 300;  // one sway there and back
constexpr double kDrawMargin = 260;  // pieces this far off the screen are still drawn in part
// The seabed is seen from a little above: a piece lower on the screen is nearer
// and drawn larger, up to half as large again at the dock.
constexpr double kSurfaceY = 1250, kNearY = 1900, kNearGrowth = 0.5;
double nearness(double y) { return 1 + kNearGrowth * std::clamp((y - kSurfaceY) / (kNearY - kSurfaceY), 0.0, 1.0); }

bool in_view(const DrawContext& dc, double x, double margin) {
    return x > dc.cx() - margin && x < dc.cx() + kScreenWidth + margin;
}

class SeabedDressing : public GameEntity {
public:
    void on_create() override { depth = kDressingDepth; }
    void on_draw(DrawContext& dc) override {
        const double t = static_cast<double>(world().frame());
        for (const Piece& p : kPieces) {
            if (!in_view(dc, p.x, kDrawMargin)) continue;
            double sway = 0;
            if (p.sways) sway = kSwayDegrees * std::sin(2 * std::numbers::pi * t / kSwayFrames + p.x * 0.01);
            double k = p.scale * nearness(p.y);
            dc.sprite(p.sprite, 0, p.x, p.y, p.mirrored ? -k : k, k, sway);
        }
    }
};

// A stream of bubbles: one rises from (x, floor) to the surface every `rise`
// frames, a few at a time, wobbling as it goes.
struct Stream {
    double x;
    double rise;   // frames from the seabed to the surface
    double phase;  // 0 to 1: where in its rise the stream's first bubble starts
    double size;
};

constexpr Stream kStreams[] = {
    {.x = 260, .rise = 760, .phase = 0.1, .size = 0.8},   {.x = 610, .rise = 900, .phase = 0.55, .size = 0.6},
    {.x = 990, .rise = 820, .phase = 0.3, .size = 0.9},   {.x = 1340, .rise = 700, .phase = 0.8, .size = 0.7},
    {.x = 1690, .rise = 880, .phase = 0.2, .size = 1.0},  {.x = 2010, .rise = 780, .phase = 0.65, .size = 0.6},
    {.x = 2390, .rise = 840, .phase = 0.4, .size = 0.8},  {.x = 2720, .rise = 720, .phase = 0.9, .size = 0.7},
    {.x = 2990, .rise = 940, .phase = 0.15, .size = 0.9}, {.x = 3400, .rise = 800, .phase = 0.5, .size = 0.75},
    {.x = 3760, .rise = 860, .phase = 0.7, .size = 0.65},
};
constexpr int kBubblesPerStream = 3;
constexpr double kBubbleFloor = 1200, kBubbleSurface = 60;

// A patch of light under the surface: it drifts a little and brightens and dims.
struct Shimmer {
    double x, y;
    double period;  // frames of one brightening and dimming
    double scale;
};
constexpr Shimmer kShimmers[] = {
    {.x = 300, .y = 260, .period = 420, .scale = 1.1},  {.x = 840, .y = 420, .period = 520, .scale = 0.9},
    {.x = 1450, .y = 300, .period = 470, .scale = 1.2}, {.x = 2050, .y = 460, .period = 560, .scale = 1},
    {.x = 2650, .y = 280, .period = 440, .scale = 1.1}, {.x = 3250, .y = 400, .period = 500, .scale = 0.95},
    {.x = 3750, .y = 300, .period = 480, .scale = 1.05},
};

constexpr double kLifeDepth = -29;  // in front of the far scenery and the bushes, behind the blobs

class WaterLife : public GameEntity {
public:
    void on_create() override { depth = kLifeDepth; }
    void on_draw(DrawContext& dc) override {
        const double t = static_cast<double>(world().frame());
        constexpr double kTau = 2 * std::numbers::pi;
        for (const Shimmer& s : kShimmers) {
            if (!in_view(dc, s.x, 300)) continue;
            double u = std::fmod(t / s.period, 1.0);
            double a = 0.2 + 0.25 * (0.5 + 0.5 * std::sin(kTau * u));
            double dx = 40 * std::sin(kTau * t / (s.period * 3.1));
            dc.sprite("water_shimmer", 0, s.x + dx, s.y, s.scale, s.scale, 0, a);
        }
        for (const Stream& st : kStreams) {
            if (!in_view(dc, st.x, 80)) continue;
            for (int i = 0; i < kBubblesPerStream; ++i) {
                double u = std::fmod(t / st.rise + st.phase + static_cast<double>(i) / kBubblesPerStream, 1.0);
                double by = kBubbleFloor - (kBubbleFloor - kBubbleSurface) * u;
                double bx = st.x + 10 * std::sin(kTau * u * 3 + i);
                double grow = st.size * (0.7 + 0.5 * u);
                double a = std::min({1.0, u * 8, (1 - u) * 6}) * 0.85;
                dc.sprite("ambient_bubble", 0, bx, by, grow, grow, 0, a);
            }
        }
    }
};

}  // namespace

void register_seabed_kinds(World& w) {
    w.register_kind<SeabedDressing>("seabed_dressing");
    w.register_kind<WaterLife>("water_life");
}

}  // namespace bt
