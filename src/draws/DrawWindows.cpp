#include "DrawWindows.h"

#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"

namespace qv::draws {

void registerDrawWindows()
{
    ui::forms().Register<Tirages>(QStringLiteral("Tirages"));
    ui::forms().Register<TabParties>(QStringLiteral("TabParties"));
}

}  // namespace qv::draws
