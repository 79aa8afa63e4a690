// The offer box: a box with a Yes and a No button, used by the rewarded-video
// offer and by the population rescue offer. The box creates its two buttons
// 190 px left and right of it and 178 px below; the three are screen-fixed at
// depth -400, show for 600 frames (timer 0), then fade (`fade`, 0.1 a frame)
// and go away together. No withdraws the offer: every box and every Yes
// button of its kind go, and the No button itself. What the box says and what
// Yes does belong to each offer. The box is a window titled by its offer that
// dims the tank behind it; its buttons belong to it alone, and a button whose
// box has gone goes too (two boxes on top of each other: a tap answers the
// top one, which withdraws both).
#pragma once

#include <string_view>

#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

// The three kinds of one offer, and its window's title.
struct OfferKinds {
    std::string_view box, yes, no;
    std::string_view title;
};

// Removes every box of the offer and every button of `other_button`'s kind,
// then `self` (the button that was used).
void withdraw_offer(World& w, const OfferKinds& kinds, std::string_view other_button, Entity& self);

// What the box, its Yes and its No share: the anchoring, the depth and the fade.
class OfferPart : public ScreenFixed {
public:
    static constexpr int kLifetime = 600;
    static constexpr double kDepth = -400;

    bool fade = false;

    enum class Timer { lifetime };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_update() override;
    void describe(FieldSink& out) const override { out.boolean("fade", fade); }
};

// The box: on creation it places its two buttons. `text` draws its lines.
class OfferBox : public WindowOf<OfferPart> {
public:
    static constexpr double kButtonDx = 190, kButtonDy = 178;
    // The window: from above the box's lines (its title band clear of them) to
    // below its buttons.
    static constexpr double kWidth = 800, kTop = -182, kBottom = 240;

    explicit OfferBox(const OfferKinds& kinds);
    void on_create() override;
    void on_draw(DrawContext& dc) override;

protected:
    virtual void text(DrawContext& dc) = 0;
    const WindowFrame& window_frame() const override { return frame_; }
    const OfferKinds& kinds_;
    WindowFrame frame_;
};

// A Yes or No button: its picture squeezed to 0.49 by 0.88, its word in black
// 25 px above its position. It belongs to the box that made it.
class OfferButton : public PartOf<OfferPart, kModalLayer> {
public:
    OfferButton(const OfferKinds& kinds, std::string_view word) : kinds_(kinds), word_(word) {}
    void on_create() override;
    void on_update() override;
    void on_draw(DrawContext& dc) override;

    Ref<> box;

protected:
    const Entity* owner() const override { return box.get(); }
    // Drawn greyed: what it would do cannot be done now (its tap still answers).
    virtual bool dimmed() const { return false; }
    const OfferKinds& kinds_;

private:
    std::string_view word_;
};

// No: withdraws the offer and changes nothing else.
class OfferNo : public OfferButton {
public:
    explicit OfferNo(const OfferKinds& kinds) : OfferButton(kinds, "No") {}
    void on_tap() override {
        play_sound(sound::tap);
        withdraw_offer(world(), kinds_, kinds_.yes, *this);
    }
};

}  // namespace bt
