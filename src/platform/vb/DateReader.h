#pragma once
// Reads a date typed or stored as text.

#include <QDate>
#include <QString>
#include <optional>

namespace qv::vb {

// Day first: day, month and year separated by "/", "-" or "." (the same one twice), the year
// with two digits (00-29: 2000s, 30-99: 1900s) or four; or the year first as yyyy-mm-dd.
// Blanks around are ignored. An impossible date (31/02/2024) or any other text gives nullopt.
std::optional<QDate> ReadDate(const QString& text);

}  // namespace qv::vb
