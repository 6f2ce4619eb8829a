#pragma once
// A window's control found by its name and its index in its control array (-1 for a
// single control), of the kind the caller expects.

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiError.h"

namespace qv::common {

template <class T>
T& namedControl(ui::Form& window, const QString& name, int index = -1)
{
    for (ui::Control* control : window.Controls()) {
        if (control->Name() != name || control->Index() != index)
            continue;
        if (auto* found = dynamic_cast<T*>(control))
            return *found;
    }
    const QString element = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    throw ui::UiError(QStringLiteral("La fenêtre %1 n'a pas de contrôle %2").arg(window.Name(), element));
}

}  // namespace qv::common
