/*
 * Registers the four draw forms with the window registry under names equal to their class names,
 * so each can be found by that name.
 */
#include "DrawWindows.h"

#include "draws/Grompus.h"
#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "draws/helpexempts.h"
#include "platform/ui/Forms.h"

namespace qv::draws {

void registerDrawWindows()
{
    ui::forms().Register<Tirages>(QStringLiteral("Tirages"));
    ui::forms().Register<TabParties>(QStringLiteral("TabParties"));
    ui::forms().Register<Grompus>(QStringLiteral("Grompus"));
    ui::forms().Register<helpexempts>(QStringLiteral("helpexempts"));
}

}  // namespace qv::draws
