#pragma once
// Twips and pixels. Geometry is kept in twips (1440 to the logical inch); pixels are
// only used when a widget is placed. At 96 dpi one pixel is 15 twips.

namespace qv::ui {

double TwipsPerPixelX();
double TwipsPerPixelY();

int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(double pixels);
double twipsY(double pixels);

}  // namespace qv::ui
