#pragma once
// Qt's pixmap cache, kept empty for the whole program.

namespace qv::ui {

// The style caches what it paints under names that carry the palette's serial, and each window
// made anew has palettes of its own; Qt keeps every such name for good (whatever the cache's
// limit, even once cleared), some 14 KB a cycle of the windows. Nothing is cached: the style
// paints its controls each time. Set once, where the program starts.
void keepPixmapCacheEmpty();

}  // namespace qv::ui
