/*
 * Runs the user's activations and focus moves through guarded before handing them to the focus
 * model.
 */
#include "platform/ui/UserActions.h"

#include "platform/ui/Control.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

namespace qv::ui::user {

void activate(Form& form)
{
    guarded([&] {
        // A window being unloaded or hidden gets no activation.
        if (!form.isUnloading() && form.Visible())
            focusModel().userActivated(form);
    });
}

void focus(Control& control)
{
    guarded([&] { focusModel().userFocus(control); });
}

}  // namespace qv::ui::user
