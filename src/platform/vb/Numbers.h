#pragma once
// Numbers read from texts and whole-number conversions, with the meaning the windows expect.

#include <QString>
#include <cstdint>

namespace qv::vb {

// The number the text begins with: blanks (space, tab, line feed) are ignored wherever they
// stand, then an optional sign, digits and at most one decimal point "."; 0 when no digit.
double Val(const QString& text);

// Rounded to the nearest whole number, halves to the even one. Out of range raises VbError.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// True when CInt / CLng of the value gives a number rather than an overflow: a box whose
// number does not fit is refused as a box holding no number.
bool FitsCInt(double value);
bool FitsCLng(double value);

// True when the whole text, blanks around allowed, is a number: optional sign, digits with at
// most one decimal point, optional exponent (e or E, optional sign, digits). "" is false.
bool IsNumeric(const QString& text);

}  // namespace qv::vb
