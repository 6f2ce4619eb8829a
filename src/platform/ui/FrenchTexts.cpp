/*
 * Installs a translator for Qt's own qtbase texts in French, at most once per process.
 */
#include "platform/ui/FrenchTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qv::ui {

bool loadFrenchQtTexts()
{
    // Set only after a successful load, so a failed call leaves it null and a later call tries
    // again.
    static QTranslator* french = nullptr;
    if (french)
        return true;
    // Parented to the application, so it is destroyed with it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The program speaks French whatever the system's language is.
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    french = translator;
    return true;
}

}  // namespace qv::ui
