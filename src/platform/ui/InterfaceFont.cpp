/*
 * Maps the font names the windows ask for onto the Liberation families and makes Liberation Sans,
 * 8 points, the application's default font.
 */
#include "platform/ui/InterfaceFont.h"

#include <QApplication>
#include <QFont>

namespace qv::ui {

void useInterfaceFont()
{
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont font(sans);
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

}  // namespace qv::ui
