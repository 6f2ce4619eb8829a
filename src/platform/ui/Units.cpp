/*
 * Converts between twips and pixels using the primary screen's logical dots per inch, read again
 * at every call, so a change of screen settings takes effect at once.
 */
#include "platform/ui/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qv::ui {

namespace {
double twipsPerPixel(bool across)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 15.0;
    const double dpi = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // With no screen or no positive DPI, 15 twips per pixel is used; at 120 dpi, 1440 / 120 gives
    // 12.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
}  // namespace

double TwipsPerPixelX() { return twipsPerPixel(true); }
double TwipsPerPixelY() { return twipsPerPixel(false); }

// Rounds to the nearest pixel, halves away from zero: 22.5 twips at 15 per pixel gives 2.
int pixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double twipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double twipsY(double pixels) { return pixels * TwipsPerPixelY(); }

}  // namespace qv::ui
