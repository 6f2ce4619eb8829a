// The captions of the main, about and language windows.
#include "common/captions/Captions.h"

#include "common/Messages.h"
#include "common/captions/NamedControl.h"
#include "common/captions/PictureFile.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Menu.h"

namespace qv::common {

QString programCaption() { return QStringLiteral("Quirvane ") + QStringLiteral("V1.5.0 "); }

void tradmenu(ui::Form& Roruri)
{
    // Each namedControl lookup raises UiError when the main window lacks that control, which
    // leaves every later tooltip, caption and menu unset.
    auto& f_accueil = namedControl<ui::PictureButton>(Roruri, QStringLiteral("f_accueil"));
    // An unreadable icon is only reported; the tooltips and captions below are still set.
    loadButtonPicture(f_accueil, cheminicone());
    f_accueil.ToolTipText(mes(0));
    namedControl<ui::PictureButton>(Roruri, QStringLiteral("f_concours")).ToolTipText(mes(1));
    namedControl<ui::PictureButton>(Roruri, QStringLiteral("f_joueurs")).ToolTipText(mes(119));
    namedControl<ui::PictureButton>(Roruri, QStringLiteral("f_resultats")).ToolTipText(mes(4));
    namedControl<ui::PictureButton>(Roruri, QStringLiteral("f_tirages")).ToolTipText(mes(3));
    // The main window takes the fixed program caption rather than a message of the active
    // language.
    Roruri.Caption(programCaption());
    namedControl<ui::Menu>(Roruri, QStringLiteral("Mnu_concours")).Caption(mes(1));
    namedControl<ui::Menu>(Roruri, QStringLiteral("apropo")).Caption(mes(0));
    namedControl<ui::Menu>(Roruri, QStringLiteral("traduction")).Caption(mes(94));
    namedControl<ui::Menu>(Roruri, QStringLiteral("Mnu_Joueurs")).Caption(mes(119));
    namedControl<ui::Menu>(Roruri, QStringLiteral("Mnu_tirages")).Caption(mes(3));
    namedControl<ui::Menu>(Roruri, QStringLiteral("Mnu_resultats")).Caption(mes(4));
    // The menus are made visible only after every caption is set. Mnu_accueil gets no caption here
    // but is shown like the others.
    for (const char* menu : {"Mnu_concours", "Mnu_Joueurs", "Mnu_tirages", "Mnu_resultats", "Mnu_accueil"})
        namedControl<ui::Menu>(Roruri, QString::fromLatin1(menu)).Visible(true);
}

void tradaccueil(ui::Form& Accueil)
{
    Accueil.Caption(programCaption());
    // The about window uses the same icon file as the f_accueil button of the main window.
    loadWindowIcon(Accueil, cheminicone());
}

void tradlangues(ui::Form& langues) { langues.Caption(mes(94)); }

}  // namespace qv::common
