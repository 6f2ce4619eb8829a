#pragma once
// Internal: Click and DblClick of controls that take no focus (labels, picture boxes):
// Click on a left release inside the control, DblClick on a double-click.

#include "platform/ui/Event.h"

class QEvent;
class QWidget;

namespace qv::ui {

void raiseClicks(const QWidget& area, const QEvent& event, const Event<>& click, const Event<>& dblClick);

}  // namespace qv::ui
