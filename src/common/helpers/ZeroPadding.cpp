/*
 * Prepends width zeros and keeps the last width characters. For example, 42 at width 6 becomes
 * "000000" followed by "42", then "000042"; 1234567 at width 6 gives "234567".
 */
#include "ZeroPadding.h"

#include "platform/vb/Texts.h"

namespace qv::common {

QString cadrezero(std::int64_t value, int width) { return cadrezero(QString::number(value), width); }

QString cadrezero(const QString& value, int width)
{
    return vb::Right(vb::String(width, QLatin1Char('0')) + value, width);
}

}  // namespace qv::common
