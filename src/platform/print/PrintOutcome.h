#pragma once
#include <QString>

namespace qv::print {

// Where a finished printout went, for the window that printed to tell the user.
struct PrintOutcome {
    enum class Kind {
        Nothing,
        SystemPrinter,
        PdfFile
    };
    Kind kind = Kind::Nothing;
    QString where;  // the printer's name, or the PDF file's full path

    // One line for a status line; empty when nothing was printed.
    QString statusText() const;
};

}  // namespace qv::print
