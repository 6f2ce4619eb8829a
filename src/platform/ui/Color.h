#pragma once
// Colours as the original toolkit wrote them: a long holding red + 256 green + 65536 blue,
// or a system colour (0x80000000 + the system's index), resolved at use.

#include <QColor>

namespace qv::ui {

using Color = long;

constexpr Color RGB(int red, int green, int blue)
{
    return static_cast<Color>(red & 0xFF) + 256L * (green & 0xFF) + 65536L * (blue & 0xFF);
}

constexpr Color vbBlack = 0x000000L;
constexpr Color vbWhite = 0xFFFFFFL;
constexpr Color vbRed = 0x0000FFL;
constexpr Color vbGreen = 0x00FF00L;
constexpr Color vbBlue = 0xFF0000L;
constexpr Color vbYellow = 0x00FFFFL;
constexpr Color vbCyan = 0xFFFF00L;

// System colours.
constexpr Color vbWindowBackground = 0x80000005L;
constexpr Color vbWindowText = 0x80000008L;
constexpr Color vbHighlight = 0x8000000DL;
constexpr Color vbHighlightText = 0x8000000EL;
constexpr Color vbButtonFace = 0x8000000FL;
constexpr Color vbButtonText = 0x80000012L;
constexpr Color vbInfoBackground = 0x80000018L;  // tooltips

QColor toQColor(Color color);
Color fromQColor(const QColor& color);

}  // namespace qv::ui
