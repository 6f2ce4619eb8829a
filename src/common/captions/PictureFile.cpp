/*
 * Loads a picture into a button or an icon into a window. When the control reports failure, a
 * message box warns the user. A static set shared by both loaders remembers each path already
 * reported, so each one is reported only once.
 */
#include "common/captions/PictureFile.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QSet>

namespace qv::common {
namespace {

void reportUnreadable(const QString& file)
{
    // The set is keyed on the exact path text, so two spellings of one file are reported
    // separately. The set lives for the whole run.
    static QSet<QString> reported;
    if (reported.contains(file))
        return;
    reported.insert(file);
    ui::MsgBox(QStringLiteral("L'image %1 est introuvable ou illisible.").arg(file), ui::vbExclamation);
}

}  // namespace

void loadButtonPicture(ui::PictureButton& button, const QString& file)
{
    // A failed load leaves the button without a picture, and the caller goes on.
    if (!button.Picture(file))
        reportUnreadable(file);
}

void loadWindowIcon(ui::Form& window, const QString& file)
{
    if (!window.Icon(file))
        reportUnreadable(file);
}

}  // namespace qv::common
