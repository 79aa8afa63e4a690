// The desktop's simulated rewarded video and its message box over the tank.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw_list.h"
#include "engine/window_style.h"
#include "platform/common/simulated_ads.h"

namespace bt {
namespace {

// Takes the waiting events out in order, so each call returns only what came since the one before.
std::vector<AdEventType> answers(SimulatedAds& ads) {
    std::vector<AdEventType> out;
    while (auto e = ads.next_event()) out.push_back(e->type);
    return out;
}

using T = AdEventType;
using Events = std::vector<AdEventType>;

// The same point is used to tap the button and to look for its picture, so the two cannot drift
// apart. The rise is taken upwards from the middle of the screen.
const PointerEvent kOnClose{PointerKind::down, SimulatedAds::kCloseX, kScreenHeight / 2 - SimulatedAds::kCloseRise};

TEST(SimulatedAds, ALoadedVideoWatchedToTheEndEarnsItsReward) {
    SimulatedAds ads;
    ads.initialise("");
    EXPECT_EQ(answers(ads), Events{T::initialised});
    ads.load();
    ads.advance(0.5);
    ads.load();  // already on its way
    EXPECT_EQ(answers(ads), Events{});
    // This is 1.1 seconds after the first load but 0.6 after the second, which must not start the
    // wait again.
    ads.advance(0.6);
    EXPECT_EQ(answers(ads), Events{T::loaded});
    ads.show();
    EXPECT_TRUE(ads.playing());
    ads.show();  // playing already: nothing
    // The video is still running at 4.9 seconds and over by 5.1. Its shown event is not reported
    // at the start but comes out with the reward at the end.
    ads.advance(4.9);
    EXPECT_EQ(answers(ads), Events{});
    ads.advance(0.2);
    EXPECT_FALSE(ads.playing());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers(ads), (Events{T::shown, T::reward}));
    ads.show();  // that video is used up
    EXPECT_EQ(answers(ads), Events{T::show_failed});
}

TEST(SimulatedAds, ShowingWithNothingLoadedFailsAndClosingEarlyPaysNothing) {
    SimulatedAds ads;
    ads.show();
    EXPECT_FALSE(ads.playing());
    EXPECT_EQ(answers(ads), Events{T::show_failed});

    ads.load();
    ads.advance(1.5);
    // Drops the loaded event, so the check at the end sees only what followed.
    answers(ads);
    ads.show();
    ads.advance(2);
    // the video covers the screen: every press is its own, releases go on
    EXPECT_TRUE(ads.take_pointer({PointerKind::down, 540, 1000}));
    EXPECT_FALSE(ads.take_pointer({PointerKind::up, 540, 1000}));
    EXPECT_TRUE(ads.playing());
    EXPECT_TRUE(ads.take_pointer(kOnClose));
    EXPECT_FALSE(ads.playing());
    // Runs well past the video's full length: a closed video must not pay later, and reports
    // dismissed without shown or reward.
    ads.advance(10);
    EXPECT_EQ(answers(ads), Events{T::dismissed});
    EXPECT_FALSE(ads.take_pointer({PointerKind::down, 540, 1000}));
}

TEST(SimulatedAds, TheVideoCardCountsDownWithItsCloseButtonWhereItIsTapped) {
    SimulatedAds ads;
    DrawList canvas;
    ads.draw(canvas);
    EXPECT_TRUE(canvas.sprites.empty());
    ads.load();
    ads.advance(1);
    ads.show();
    // About 3.5 of some 5 seconds are left, and the card must say 4.
    ads.advance(1.5);
    ads.draw(canvas);
    bool close = false, count = false;
    for (const DrawnSprite& s : canvas.sprites)
        close = close || (s.sprite == "btn_close" && s.draw.x == kOnClose.x && s.draw.y == kOnClose.y);
    for (const DrawnText& t : canvas.texts) count = count || t.text == "Reward in 4";
    EXPECT_TRUE(close);
    EXPECT_TRUE(count);
}

TEST(OverlayMessageBox, ATapClosesTheMessageAndGoesNoFurther) {
    OverlayMessageBox box;
    EXPECT_FALSE(box.take_pointer({PointerKind::down, 10, 10}));
    box.take_pointer({PointerKind::up, 10, 10});
    // The second message waits its turn and does not replace the first.
    box.show("first");
    box.show("second");
    EXPECT_EQ(box.text(), "first");
    // A move with no press before it passes through. Once a press is taken, the moves and the
    // release that follow belong to the box too, so the tap that closes a message cannot reach the
    // tank.
    EXPECT_FALSE(box.take_pointer({PointerKind::move, 10, 10}));
    EXPECT_TRUE(box.take_pointer({PointerKind::down, 10, 10}));
    EXPECT_TRUE(box.take_pointer({PointerKind::move, 20, 10}));
    EXPECT_TRUE(box.take_pointer({PointerKind::up, 20, 10}));
    ASSERT_TRUE(box.showing());
    EXPECT_EQ(box.text(), "second");
    DrawList canvas;
    box.draw(canvas);
    // Stops the test here if there are too few texts, before they are indexed.
    ASSERT_GE(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, "BLOB TANK");  // the window's title
    EXPECT_EQ(canvas.texts[1].text, "second");
    EXPECT_TRUE(box.take_pointer({PointerKind::down, 10, 10}));
    EXPECT_TRUE(box.take_pointer({PointerKind::up, 10, 10}));
    // With no message left, the next press goes through to the game again.
    EXPECT_FALSE(box.showing());
    EXPECT_FALSE(box.take_pointer({PointerKind::down, 10, 10}));
}

// A message of several lines (the close that could not save, with its folder)
// shows each line under the one before, all of them inside the window's body.
TEST(OverlayMessageBox, AMessageOfSeveralLinesStaysInsideTheWindow) {
    OverlayMessageBox box;
    // Three line breaks make four lines, and with "Tap to close" five texts under the title.
    box.show("Your last changes could not be saved in\n/home/someone/.local/share\n/BlobTank/blobtank\n(why?)");
    DrawList canvas;
    box.draw(canvas);
    std::vector<DrawnText> body;  // what the window holds under its title
    for (const DrawnText& t : canvas.texts)
        if (t.text != "BLOB TANK") body.push_back(t);
    ASSERT_EQ(body.size(), 5u);  // four lines and "Tap to close"
    // The window is centred on the screen, so its edges lie half its height from the middle; the
    // body starts below the title, at kWindowContentTop.
    const double top = kScreenHeight / 2 - OverlayMessageBox::kHeight / 2 + kWindowContentTop;
    const double bottom = kScreenHeight / 2 + OverlayMessageBox::kHeight / 2;
    for (std::size_t i = 0; i < body.size(); ++i) {
        SCOPED_TRACE(body[i].text);
        // y is taken as the middle of a line, so half the font size on either side must stay
        // inside the body.
        EXPECT_GT(body[i].y - font_size(Font::small) / 2, top);
        EXPECT_LT(body[i].y + font_size(Font::small) / 2, bottom);
        if (i > 0) {
            // Lines at least one font size apart do not overlap; the first has none above it to
            // compare.
            EXPECT_GE(body[i].y - body[i - 1].y, font_size(Font::small));
        }
    }
    EXPECT_EQ(body.back().text, "Tap to close");
}

}  // namespace
}  // namespace bt
