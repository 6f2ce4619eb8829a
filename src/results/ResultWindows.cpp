#include "ResultWindows.h"

#include "platform/ui/Forms.h"
#include "results/Palmares.h"

namespace qv::results {

void registerResultWindows()
{
    ui::forms().Register<Palmares>(QStringLiteral("Palmares"));
}

}  // namespace qv::results
