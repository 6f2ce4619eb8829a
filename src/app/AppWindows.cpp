/*
 * Registers the main, about and language window classes, each under the name other code uses to
 * show or unload it.
 */
#include "app/AppWindows.h"

#include "app/Accueil.h"
#include "app/Roruri.h"
#include "app/langues.h"
#include "platform/ui/Forms.h"

namespace qv::app {

void registerAppWindows()
{
    ui::forms().Register<Roruri>(QStringLiteral("Roruri"));
    ui::forms().Register<Accueil>(QStringLiteral("Accueil"));
    ui::forms().Register<langues>(QStringLiteral("langues"));
}

}  // namespace qv::app
