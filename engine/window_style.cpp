/*
 * Paints a window back to front: the dim layer if asked for, the nine body pieces, then the title
 * band and its text, all scaled by the window's alpha.
 */
#include "engine/window_style.h"

#include <algorithm>

namespace bt {

void draw_window(Canvas& canvas, const WindowLook& w) {
    if (w.dim)
        canvas.sprite_stretched("window_dim", 0, 0, 0, kScreenWidth, kScreenHeight, kWindowDim * w.alpha, kNoTint);
    // nine pieces; a window smaller than two corners squeezes them
    double c = std::min({kWindowCorner, w.width / 2, w.height / 2});
    // With left 100, width 400 and corner 56, the columns start at 100, 156 and 444 and are 56,
    // 288 and 56 wide.
    double xs[] = {w.left, w.left + c, w.left + w.width - c};
    double ws[] = {c, w.width - 2 * c, c};
    double ys[] = {w.top, w.top + c, w.top + w.height - c};
    double hs[] = {c, w.height - 2 * c, c};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // the middle pieces reach under their neighbours, so no seam opens
            double grow_x = col == 1 ? 1 : 0, grow_y = row == 1 ? 1 : 0;
            // Pieces are numbered row by row from the top left, so 4 is the middle.
            canvas.sprite_stretched("window", row * 3 + col, xs[col] - grow_x, ys[row] - grow_y,
                                    ws[col] + 2 * grow_x, hs[row] + 2 * grow_y, w.alpha, kNoTint);
        }
    if (w.title.empty()) return;
    double band_left = w.left + kWindowInset, band_top = w.top + kWindowInset;
    // A band narrower than two end pieces gives each end half its width.
    double band_w = w.width - 2 * kWindowInset, end = std::min(kWindowTitleEnd, band_w / 2);
    // The middle goes first, a pixel longer at both sides, so the ends drawn next cover its extra
    // pixels.
    canvas.sprite_stretched("window_title", 1, band_left + end - 1, band_top, band_w - 2 * end + 2,
                            kWindowTitleHeight, w.alpha, kNoTint);
    canvas.sprite_stretched("window_title", 0, band_left, band_top, end, kWindowTitleHeight, w.alpha, kNoTint);
    canvas.sprite_stretched("window_title", 2, band_left + band_w - end, band_top, end, kWindowTitleHeight, w.alpha,
                            kNoTint);
    canvas.text(w.title, w.left + w.width / 2, band_top + kWindowTitleHeight / 2, Font::medium, Colour::white,
                Align::centre, w.alpha);
}

}  // namespace bt
