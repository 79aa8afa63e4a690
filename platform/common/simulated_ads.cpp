/*
 * Runs a pretend rewarded video and a message window, both drawn over the game. The video goes
 * from idle through loading and ready to playing: load() and show() start the timed states and
 * advance() ends them. Results are queued as ad events. Watched or closed, a video ends in idle,
 * so each one needs its own load(). The message box shows the front of its queue and drops it on a
 * press.
 */
#include "platform/common/simulated_ads.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/window_style.h"

namespace bt {

void SimulatedAds::answer(AdEventType type, std::string detail) { queue({type, std::move(detail)}); }

void SimulatedAds::initialise(std::string_view ad_unit) {
    std::string detail = "simulated rewarded video";
    if (!ad_unit.empty()) detail += " in place of " + std::string(ad_unit);
    answer(AdEventType::initialised, detail);
}

void SimulatedAds::load() {
    if (state_ != State::idle) return;  // one is on its way, ready or playing
    state_ = State::loading;
    left_ = kLoadSeconds;
}

void SimulatedAds::show() {
    if (state_ == State::playing) return;
    // A show() that comes too early leaves the state alone, so a video still loading goes on
    // loading.
    if (state_ != State::ready) {
        answer(AdEventType::show_failed, "no video loaded");
        return;
    }
    state_ = State::playing;
    left_ = kVideoSeconds;
}

void SimulatedAds::advance(double seconds) {
    // The negated test also drops NaN. Idle and ready have no countdown to run.
    if (!(seconds > 0) || state_ == State::idle || state_ == State::ready) return;
    left_ -= seconds;
    if (left_ > 0) return;
    if (state_ == State::loading) {
        state_ = State::ready;
        answer(AdEventType::loaded);
    } else {
        // One call ends at most one state, and time beyond the end is not carried over.
        state_ = State::idle;
        answer(AdEventType::shown);
        answer(AdEventType::reward, "1 reward");
    }
}

bool SimulatedAds::take_pointer(const PointerEvent& e) {
    if (!playing() || e.kind != PointerKind::down) return false;
    double top = kScreenHeight / 2 - kCloseRise;
    // The edge counts as a hit: a press 50 right of and 40 below the centre is about 64 away and
    // closes the video.
    if (std::hypot(e.x - kCloseX, e.y - top) <= kCloseRadius) {
        state_ = State::idle;
        // Closing queues no reward. The cast cuts off the fraction: with 2.4 s left, 2.6 s have
        // passed and the text says 2.
        answer(AdEventType::dismissed, "closed after " + std::to_string(static_cast<int>(kVideoSeconds - left_)) + " s");
    }
    return true;
}

void SimulatedAds::draw(Canvas& canvas) const {
    if (!playing()) return;
    double mid = kScreenHeight / 2;
    canvas.sprite_stretched("ad_shade", 0, 0, 0, kScreenWidth, kScreenHeight, 0.88, kNoTint);
    // The card is placed back from the close button's fixed centre, so the button drawn on its
    // title band is where take_pointer() tests for it.
    double top = mid - kCloseRise - kWindowCloseDy, right = kCloseX - kWindowCloseDx;
    draw_window(canvas, {.left = right - kCardWidth, .top = top, .width = kCardWidth, .height = kCardHeight,
                         .title = "REWARDED VIDEO"});
    canvas.sprite({.sprite = "ad_video_card", .x = 540, .y = mid});
    // Rounded up, so 4.2 s left shows 5; the count cannot show 0, because advance() ends the video
    // once nothing is left.
    int secs = static_cast<int>(std::ceil(left_));
    std::string count = "Reward in " + std::to_string(secs);
    canvas.text(count, 540, mid + 470, Font::medium, Colour::yellow, Align::centre, 1);
    canvas.sprite({.sprite = "btn_close", .x = kCloseX, .y = mid - kCloseRise});
}

bool OverlayMessageBox::take_pointer(const PointerEvent& e) {
    // Tested before showing(), since the press may have closed the last message and its release
    // must still be kept from the game.
    if (swallowing_) {
        if (e.kind == PointerKind::up) swallowing_ = false;
        return true;
    }
    if (!showing() || e.kind != PointerKind::down) return false;
    queue_.pop_front();
    swallowing_ = true;
    return true;
}

void OverlayMessageBox::draw(Canvas& canvas) const {
    if (!showing()) return;
    double mid = kScreenHeight / 2, top = mid - kHeight / 2;
    draw_window(canvas,
                {.left = kLeft, .top = top, .width = kWidth, .height = kHeight, .title = "BLOB TANK", .dim = true});
    canvas.sprite({.sprite = "btn_close", .x = kLeft + kWidth + kWindowCloseDx, .y = top + kWindowCloseDy});
    double body = top + kWindowContentTop + (kHeight - kWindowContentTop) / 2;
    canvas.sprite({.sprite = "message_box", .x = kLeft + 110, .y = body});
    // One line in the medium font; a message of several lines in the small
    // one, a line under another, so that it keeps inside the window.
    std::vector<std::string_view> lines;
    std::string_view rest = text();
    for (std::size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
        lines.push_back(rest.substr(0, nl));
    // What follows the last newline is a line too, so a text without any newline gives exactly
    // one.
    lines.push_back(rest);
    if (lines.size() == 1) {
        canvas.text(text(), 600, body - 25, Font::medium, Colour::white, Align::centre, 1);
        canvas.text("Tap to close", 600, body + 55, Font::small, Colour::yellow, Align::centre, 1);
        return;
    }
    constexpr double kLine = 44;
    // Centres the block of lines on body - 20. Three lines stand at body - 64, body - 20 and body
    // + 24, and the closing hint at body + 79.
    double first = body - 20 - kLine * static_cast<double>(lines.size() - 1) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.text(lines[i], 600, first + kLine * static_cast<double>(i), Font::small, Colour::white, Align::centre,
                    1);
    canvas.text("Tap to close", 600, first + kLine * static_cast<double>(lines.size() - 1) + 55, Font::small,
                Colour::yellow, Align::centre, 1);
}

}  // namespace bt
