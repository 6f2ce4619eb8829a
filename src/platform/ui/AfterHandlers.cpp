/*
 * Passes the work to the shared focus model, which decides when it runs.
 */
#include "platform/ui/AfterHandlers.h"

#include "platform/ui/FocusModel.h"

namespace qv::ui {

void afterHandlers(std::function<void()> work) { focusModel().afterHandlers(std::move(work)); }

}  // namespace qv::ui
