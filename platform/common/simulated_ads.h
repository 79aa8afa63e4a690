// A rewarded video for a machine without an advertising service (the
// desktop): the player can really watch one and earn its reward. load() makes
// a video ready a second later ("loaded"); show() covers the screen with a
// video card that counts down five seconds and has a close button. Watching to
// the end answers "fully shown" and "reward earned"; closing early answers
// "dismissed"; show() with no video ready answers "failed to show". The front
// end advances it with the time that passes, draws it over each frame, lets it
// have the pointer first and holds the game while it plays.
#pragma once

#include <deque>
#include <string>

#include "engine/world.h"

namespace bt {

class SimulatedAds : public Ads {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kVideoSeconds = 5.0;

    void initialise(std::string_view ad_unit) override;
    void load() override;
    void show() override;

    void advance(double seconds);
    // Whether the video covers the screen.
    bool playing() const { return state_ == State::playing; }
    // A pointer event in logical screen coordinates. While the video plays it
    // takes every press (a press on the close button dismisses it) and
    // returns true; moves and releases go on to the game, so a press that
    // began there still ends there.
    bool take_pointer(const PointerEvent& e);
    void draw(Canvas& canvas) const;

    // The close button: its centre is kCloseRise above the screen's middle, at
    // the end of the card's title band.
    static constexpr double kCloseX = 930, kCloseRise = 480, kCloseRadius = 70;
    static constexpr double kCardWidth = 900, kCardHeight = 1100;

private:
    enum class State { idle, loading, ready, playing };
    void answer(AdEventType type, std::string detail = {});

    State state_ = State::idle;
    double left_ = 0;  // seconds to the end of the loading or of the video
};

// A message over the game that does not stop it: a window in the game's one
// style (engine/window_style.h) in the middle of the screen, the tank dimmed
// behind it, until a tap closes it. It holds every tap while it shows (the
// tap that closes it goes no further). A second message waits behind the
// first.
class OverlayMessageBox : public MessageBox {
public:
    void show(std::string_view text) override { queue_.emplace_back(text); }
    bool showing() const { return !queue_.empty(); }
    const std::string& text() const { return queue_.front(); }
    bool take_pointer(const PointerEvent& e);
    void draw(Canvas& canvas) const;

    // The window, on the logical screen.
    static constexpr double kLeft = 90, kWidth = 900, kHeight = 380;

private:
    std::deque<std::string> queue_;
    bool swallowing_ = false;  // the press that closed a message is still down
};

// Where a desktop pointer event goes: the message over the tank has it first,
// then the video, then the game.
inline void route_pointer(const PointerEvent& e, OverlayMessageBox& messages, SimulatedAds& ads, World& world) {
    if (messages.take_pointer(e) || ads.take_pointer(e)) return;
    world.post_pointer(e);
}

}  // namespace bt
