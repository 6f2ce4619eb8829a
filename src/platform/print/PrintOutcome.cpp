/*
 * Turns a print outcome into the one-line status text shown to the user.
 */
#include "PrintOutcome.h"

#include <QDir>

namespace qv::print {

QString PrintOutcome::statusText() const
{
    switch (kind) {
    case Kind::SystemPrinter:
        return QStringLiteral("Impression envoyée à l'imprimante %1").arg(where);
    case Kind::PdfFile:
        // The path is shown with the platform's own separators.
        return QStringLiteral("Impression enregistrée dans le fichier %1").arg(QDir::toNativeSeparators(where));
    case Kind::Nothing:
        break;
    }
    // Nothing, like any value not handled above, gives an empty text.
    return {};
}

}  // namespace qv::print
