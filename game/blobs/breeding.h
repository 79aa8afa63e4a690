// Breeding as the blobs and the rest of the game see it: the steps of
// `breed_mode` and the breed button's request flags, which the blobs clear.
#pragma once

#include "game/tank/widgets.h"

namespace bt {

// The steps of the game-state field `breed_mode`.
namespace BreedMode {
inline constexpr double off = 0;
inline constexpr double choose_first = 1;   // choose the first blob
inline constexpr double choose_second = 2;  // choose the second blob
inline constexpr double under_way = 3;      // the chosen blobs breed
}  // namespace BreedMode

// btn_breed: the screen-fixed breed button in the dock (breed_button.cpp);
// the blobs set its flags false when a breeding ends or a choice is refused.
class BreedButton : public ScreenFixed {
public:
    bool clicked = false;   // breeding has been asked for by a tap
    bool mode_set = false;  // `breed_mode` has been set to 1 for this request

    enum class Timer { press = 0, step = 1, refusal = 3 };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_tap() override;
    void on_update() override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
};

}  // namespace bt
