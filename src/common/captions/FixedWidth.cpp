/*
 * Pads with blanks and then cuts, so the result always has exactly width characters: "Lieu" at
 * width 6 gives "Lieu  ", and "Organisateur" at width 6 gives "Organi".
 */
#include "common/captions/FixedWidth.h"

#include "platform/vb/Texts.h"

namespace qv::common {

QString fixedWidth(const QString& text, int width) { return vb::Left(vb::PadRight(text, width), width); }

}  // namespace qv::common
