#pragma once
// Where a label lies on a sheet of rows x columns labels, in whole millimetres from the top
// left of the printable area.

namespace qv::printing {

struct LabelPlace {
    int width = 0;  // the label's width
    int x0 = 0;     // the left of its texts
    int y0 = 0;     // the base of its lines
    int step = 0;   // a ninth of the label's height
    int right = 0;  // the label's right edge, where the next one begins
};

// Slot n (1-based) in reading order: left to right along a row, rows top to bottom.
LabelPlace labelPlace(int n, int nblignes, int nbcolonnes, int printableWidthMm, int printableHeightMm);

}  // namespace qv::printing
