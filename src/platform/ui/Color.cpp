/*
 * Turns the long colour values into Qt colours and back. Values with the top bit set are looked up
 * in the current application palette each time they are used; all others are split into red, green
 * and blue bytes.
 */
#include "platform/ui/Color.h"

#include <QApplication>
#include <QPalette>

namespace qv::ui {

namespace {
// Any system index not listed here falls back to the palette's window colour.
QColor systemColor(Color color)
{
    const QPalette palette = QApplication::palette();
    switch (color) {
    case vbWindowBackground:
        return palette.color(QPalette::Base);
    case vbWindowText:
        return palette.color(QPalette::Text);
    case vbHighlight:
        return palette.color(QPalette::Highlight);
    case vbHighlightText:
        return palette.color(QPalette::HighlightedText);
    case vbButtonFace:
        return palette.color(QPalette::Button);
    case vbButtonText:
        return palette.color(QPalette::ButtonText);
    case vbInfoBackground:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}
}  // namespace

QColor toQColor(Color color)
{
    // Example: vbHighlight (0x8000000D) has bit 31 set and resolves to the palette's Highlight,
    // while RGB(10, 20, 30) = 1971210 splits into red 10 (low byte), green 20 and blue 30.
    if (color & 0x80000000L)
        return systemColor(color);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Alpha is dropped; RGB masks each byte, so the result never has the system bit set.
Color fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace qv::ui
