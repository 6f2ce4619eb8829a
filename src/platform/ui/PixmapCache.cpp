/*
 * A cache limit of zero lets QPixmapCache keep no pixmap.
 */
#include "platform/ui/PixmapCache.h"

#include <QPixmapCache>

namespace qv::ui {

void keepPixmapCacheEmpty() { QPixmapCache::setCacheLimit(0); }

}  // namespace qv::ui
