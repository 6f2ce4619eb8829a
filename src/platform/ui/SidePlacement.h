#pragma once
// Where windows go on the screen, in pixels, frames included: a window kept on the screen
// with its title bar, and a side window put beside the window it serves.

#include <QRect>
#include <vector>

namespace qv::ui {

// The top left that keeps the frame on the screen; the top edge wins when it is taller,
// the left edge when it is wider.
QPoint keptOnScreen(const QRect& frame, const QRect& screen);

// The frame of a side window of this size beside its owner's: at the owner's right, else its
// left, else below or above it, touching it where it can, never over the owner nor a frame
// taken by its other side windows. Where no place is free it is made shorter, down to
// `shortest`, in the tallest room left beside or below the owner; failing that it goes at the
// owner's right, kept on the screen.
QRect placedBeside(const QRect& owner, const QSize& size, const std::vector<QRect>& taken, const QRect& screen,
                   int shortest);

}  // namespace qv::ui
