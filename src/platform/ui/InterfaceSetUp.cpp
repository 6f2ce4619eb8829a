/*
 * Applies the style, then the font, then an empty pixmap cache, and returns whether the French
 * texts loaded.
 */
#include "platform/ui/InterfaceSetUp.h"

#include "platform/ui/FrenchTexts.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/ui/InterfaceStyle.h"

#include <QPixmapCache>

namespace qv::ui {

bool setUpInterface()
{
    useInterfaceStyle();
    useInterfaceFont();
    // A limit of 0 keeps nothing in the cache.
    QPixmapCache::setCacheLimit(0);
    return loadFrenchQtTexts();
}

}  // namespace qv::ui
