#pragma once
#include <QString>

namespace qv::print {

// The font a text is printed in, as the printout asked for it.
struct PrinterFont {
    QString name;
    double size = 12;  // points
    bool bold = false;
    bool italic = false;

    bool operator==(const PrinterFont&) const = default;
};

}  // namespace qv::print
