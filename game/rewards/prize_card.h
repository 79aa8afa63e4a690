// prize_card: the card that tells a player what an outcome gave: the prize's
// picture and its name ("+500 coins"), or that a gift roll won nothing. The
// name is drawn by its label, prize_card_label, over the prize's flights, so a
// prize bursting off the card never hides what it says.
// Drawing only (no area, no tap, no field of the game state): it keeps its
// place on screen, shows once it is revealed, stays while the flights of its
// prize are still on their way (and at least a moment), then fades.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

class PrizeCard : public ScreenFixed {
public:
    enum class Look { won, lost };

    std::string text;
    std::string icon;
    Look look = Look::won;
    bool shown = false;

    void on_create() override;
    void on_update() override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
    // Over the window whose outcome it tells (the wheel, the gift strip).
    int draw_layer() const override { return kWindowLayer; }

    // From now on it shows (until then it waits, as for a wheel still turning).
    void reveal() { shown = true; }
    // Waits for every entity of `kind` made after the card (its prize's
    // flights); the flights among them are drawn in the card's layer, over it.
    void wait_for_newer(std::string_view kind);

private:
    std::vector<Ref<>> flights_;
    int shown_for_ = 0;
};

// Creates a card at view offset (vx, vy) at `depth`, hidden until revealed.
PrizeCard* make_prize_card(World& w, double vx, double vy, double depth, std::string_view text,
                           std::string_view icon, PrizeCard::Look look);

}  // namespace bt
