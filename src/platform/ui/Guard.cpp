/*
 * Runs every handler entered from Qt under a catch-all, reports any failure in a message box
 * chosen by the exception's type, and counts nested guarded calls. Windows unloaded meanwhile are
 * destroyed only once the outermost call ends.
 */
#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QDebug>
#include <exception>

namespace qv::ui {

namespace {

// Depth of the guarded calls now on the stack.
int depth = 0;

void report(const QString& text, int icon = vbCritical, const QString& title = QStringLiteral("Erreur"))
{
    // A failure to show the box is only logged, so report itself never throws.
    try {
        MsgBox(text, vbOKOnly + icon, title);
    } catch (...) {
        qWarning() << "could not report a failure:" << text;
    }
}

}  // namespace

void guarded(const std::function<void()>& action)
{
    ++depth;
    try {
        action();
    } catch (const db::ReadOnlyError& e) {
        report(e.message(), vbExclamation, QStringLiteral("Attention"));  // as the start-up said: nothing is saved
    } catch (const db::FileError& e) {
        report(QStringLiteral("L'opération a échoué :\r\n") + e.message());
    } catch (const db::DbError& e) {
        report(QStringLiteral("Erreur de la base de données :\r\n") + e.message());
    } catch (const std::exception& e) {
        report(QStringLiteral("L'opération a échoué :\r\n") + QString::fromStdString(e.what()));
    } catch (...) {
        report(QStringLiteral("L'opération a échoué."));
    }
    // Every exception is caught above, so the count always comes back down.
    --depth;
    // Only the outermost call collects, so no window is destroyed under a handler still running.
    if (depth == 0)
        forms().collect();
}

bool inHandler() { return depth > 0; }

}  // namespace qv::ui
