#pragma once
#include <QString>
#include <cstdint>

namespace qv::common {

// The value's text left-padded with "0" to exactly width characters; a longer text keeps its
// last width characters, and a minus sign stays where it falls (-5, width 4: "00-5").
QString cadrezero(std::int64_t value, int width);
QString cadrezero(const QString& value, int width);

}  // namespace qv::common
