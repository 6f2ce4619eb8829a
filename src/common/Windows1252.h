#pragma once
// Text for the French Windows users' programs: Windows-1252 bytes, "?" for a character the
// code page has no place for (Qt's encoders write other bytes there).

#include <QByteArray>
#include <QString>

namespace qv::common {

QByteArray toWindows1252(const QString& text);

}  // namespace qv::common
