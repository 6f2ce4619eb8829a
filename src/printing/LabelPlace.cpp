/*
 * Computes a label's placement from its slot number by integer division of the printable area;
 * remainders of millimetres are dropped.
 */
#include "LabelPlace.h"

namespace qv::printing {

LabelPlace labelPlace(int n, int nblignes, int nbcolonnes, int printableWidthMm, int printableHeightMm)
{
    const int w = printableWidthMm / nbcolonnes;
    const int h = printableHeightMm / nblignes;
    const int column = (n - 1) % nbcolonnes + 1;
    const int row = (n - 1) / nbcolonnes + 1;
    // For slot 5 of 2 rows by 3 columns on 210 by 297 mm: w = 70, h = 148, column 2, row 2, x0 =
    // 75, y0 = 152, step 16, right 140.
    return {w, w * (column - 1) + 5, h * (row - 1) + 4, h / 9, w * column};
}

}  // namespace qv::printing
