/*
 * Turns Qt mouse events into Click and DblClick: a double-click always raises DblClick, and a
 * left-button release raises Click only while the pointer is still inside the area.
 */
#include "platform/ui/MouseClicks.h"

#include <QMouseEvent>
#include <QWidget>

namespace qv::ui {

void raiseClicks(const QWidget& area, const QEvent& event, const Event<>& click, const Event<>& dblClick)
{
    if (event.type() == QEvent::MouseButtonDblClick) {
        dblClick();
        return;
    }
    if (event.type() != QEvent::MouseButtonRelease)
        return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() == Qt::LeftButton && area.rect().contains(mouse.position().toPoint()))
        click();
}

}  // namespace qv::ui
