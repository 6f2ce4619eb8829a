/*
 * Builds and runs the main window. The constructor lays out the overlay text box and the five
 * picture buttons and connects every button and menu item to its handler. Form_Load removes the
 * leftovers of stopped writes, opens the database and loads the language; Form_Unload closes the
 * windows and then the database before it ends the event loop. Each area's button and its top menu
 * share one handler, which hides Accueil (except for the Accueil area itself), closes the windows
 * that area closes, and shows its own window. The maintenance items go through
 * refusedWhileReadOnly before their commands, except the backup.
 */
#include "app/Roruri.h"

#include "app/Accueil.h"
#include "app/AreaNavigation.h"
#include "app/MaintenanceCommands.h"
#include "app/MaintenanceSteps.h"
#include "app/ProgramEnd.h"
#include "app/langues.h"
#include "common/Bdd.h"
#include "common/FixedAnswers.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/captions/PictureFile.h"
#include "common/layout/redimform.h"
#include "platform/db/Database.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Guard.h"

#include <QDebug>

namespace qv::app {
namespace {

// All picture buttons share this top, width and height in design units; only their left position
// differs.
constexpr double buttonTop = 135, buttonWidth = 600, buttonHeight = 590;

// With the file present, the exception's text follows "ne peut pas être ouverte"; with it absent,
// the message just says it cannot be found. Either way it ends by saying Quirvane will stop.
QString startUpFailure(const std::exception& failure)
{
    const QString database = common::ProgramFolder::file(common::databaseFileName);
    const QString cause = db::FileExists(database) ? QStringLiteral("ne peut pas être ouverte :\r\n")
                                                         + QString::fromStdString(failure.what())
                                                   : QStringLiteral("est introuvable.");
    return QStringLiteral("La base de données %1 %2\r\n\r\nQuirvane va s'arrêter.").arg(database, cause);
}

// The Résultats button goes on past a failing step, without a message.
template <class Step>
void ignoringFailure(Step step)
{
    try {
        // Only std::exception is caught and logged; an exception of any other type still goes on
        // to the caller.
        step();
    } catch (const std::exception& e) {
        qWarning() << "Résultats:" << e.what();
    }
}

}  // namespace

Roruri::Roruri() : Form(QStringLiteral("Roruri"))
{
    // The window's design rectangle; the overlay below is given the same height and a slightly
    // larger width, so it spans the whole window.
    design(135, 720, 4200, 855);
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    BackColor(ui::RGB(192, 64, 0));

    // The overlay text box is yellow with red text and an hourglass pointer, and is locked against
    // editing; Form_Load hides it first.
    Attendre.design(0, 0, 4215, 855);
    Attendre.BackColor(ui::vbYellow);
    Attendre.ForeColor(ui::vbRed);
    Attendre.FontName(QStringLiteral("MS Sans Serif"));
    Attendre.FontSize(12);
    Attendre.MousePointer(ui::vbHourglass);
    Attendre.Locked(true);

    // One row per picture button. f_accueil has no picture, so it gets only its position and tool
    // tip.
    const struct {
        ui::PictureButton& button;
        double left;
        const char* picture;
        const char* toolTip;
    } buttons[] = {
        {f_resultats, 2640, "resultats.png", "Résultats"},
        {f_tirages, 1800, "tirages.png", "Tirages"},
        {f_joueurs, 1032, "joueurs.png", "Equipes"},
        {f_concours, 180, "concours.png", "Concours"},
        {f_accueil, 3480, nullptr, "A propos"},
    };
    for (const auto& b : buttons) {
        b.button.design(b.left, buttonTop, buttonWidth, buttonHeight);
        b.button.ToolTipText(QString::fromUtf8(b.toolTip));
        if (b.picture)
            common::loadButtonPicture(b.button, common::ProgramFolder::file(QString::fromUtf8(b.picture)));
    }
    // The draw-check item is both hidden and disabled, yet its handler is still connected below;
    // ctrltirage is fixed at false, so it would show "tirage KO".
    mnu_ctrltir.Visible(false);
    mnu_ctrltir.Enabled(false);

    // Each area's picture button and its top menu go to the same handler, so both act alike.
    on(f_concours.Click, &Roruri::f_concours_Click);
    on(Mnu_concours.Click, &Roruri::f_concours_Click);
    on(f_joueurs.Click, &Roruri::f_joueurs_Click);
    on(Mnu_Joueurs.Click, &Roruri::f_joueurs_Click);
    on(f_tirages.Click, &Roruri::f_tirages_Click);
    on(Mnu_tirages.Click, &Roruri::f_tirages_Click);
    on(f_resultats.Click, &Roruri::f_resultats_Click);
    on(Mnu_resultats.Click, &Roruri::f_resultats_Click);
    on(f_accueil.Click, &Roruri::f_accueil_Click);
    on(apropo.Click, &Roruri::f_accueil_Click);
    on(traduction.Click, &Roruri::traduction_Click);
    on(Mnu_mestirages.Click, &Roruri::Mnu_mestirages_Click);
    on(mnu_compact.Click, &Roruri::mnu_compact_Click);
    on(mnu_restaure.Click, &Roruri::mnu_restaure_Click);
    on(mnu_RAZ.Click, &Roruri::mnu_RAZ_Click);
    on(mnu_ctrltir.Click, &Roruri::mnu_ctrltir_Click);
}

void Roruri::Form_Load()
{
    // The overlay is hidden before anything that can fail.
    hideOverlay();
    try {
        // Leftovers of stopped writes are removed before the database is opened.
        removeStoppedWrites();
        common::openBdd();
        // A read-only database only brings a warning; start-up goes on, since the tournaments can
        // still be looked at.
        if (common::bdd().ReadOnly())
            ui::MsgBox(readOnlyWarning(), ui::vbExclamation);
        // The default result window and the handling of "rompus" are set for the time before any
        // tournament is loaded.
        common::currentTournament().fresultats = common::ResultWindow::EResultats_treize;
        common::chargelangue();
        common::tradmenu(*this);
        common::currentTournament().gererompus = common::rompustours;
    } catch (const std::exception& e) {
        ui::MsgBox(startUpFailure(e), ui::vbCritical);
        Unload();
    }
}

void Roruri::Form_Resize() { common::redimform(*this); }

void Roruri::Form_MouseDown(int Button, int Shift, double X, double Y)
{
    // Only a right click acts: it flips each of the five top menus between shown and hidden, then
    // repaints.
    if (Button != ui::vbRightButton)
        return;
    for (ui::Menu* menu : {&Mnu_concours, &Mnu_Joueurs, &Mnu_tirages, &Mnu_resultats, &Mnu_accueil})
        menu->Visible(!menu->Visible());
    Refresh();
}

// The work windows go first, while the database is still open: closing them moves the
// activation, and activation handlers read the database. Then every other window, so that
// none is left working on a closed connection, and the database last.
void Roruri::Form_Unload(int& Cancel)
{
    // Each close is guarded on its own, so a window that fails to close does not stop the other
    // closes or the closing of the database.
    for (const QString& name : windowsClosedAtShutDown())
        ui::guarded([&] { closeWindow(name); });
    ui::guarded([&] { closeEveryWindowBut(Name()); });
    common::closeBdd();
    // endProgram does nothing when no event loop is running yet, as after a start-up that failed.
    endProgram();
}

void Roruri::f_concours_Click()
{
    ui::forms().Hide<Accueil>();
    closeWindows(windowsClosedBy(Area::Concours));
    // concoursok is fixed at true, so Econcours always opens.
    if (common::concoursok())
        showWindow(QStringLiteral("Econcours"));
}

void Roruri::f_joueurs_Click()
{
    ui::forms().Hide<Accueil>();
    closeWindows(windowsClosedBy(Area::Equipes));
    if (!common::concoursok())
        return;
    // When the concours table has no row, the tournament window is shown instead of the three
    // entry windows.
    auto tournaments = common::bdd().OpenSnapshot("SELECT concours, lieu, date, type, tirage from [concours]");
    if (tournaments.EOF()) {
        tournaments.Close();
        showWindow(QStringLiteral("Econcours"));
        return;
    }
    showWindow(QStringLiteral("Ejoueurs"));
    // DoEvents between the shows lets each window finish appearing before the next one opens.
    ui::DoEvents();
    showWindow(QStringLiteral("listjo"));
    ui::DoEvents();
    showWindow(QStringLiteral("listengag"));
}

void Roruri::f_tirages_Click()
{
    ui::forms().Hide<Accueil>();
    closeWindows(windowsClosedBy(Area::Tirages));
    showWindow(QStringLiteral("Tirages"));
}

void Roruri::f_resultats_Click()
{
    // Unlike the other areas, every step here is guarded separately, so a failing hide or close
    // still lets the result window open.
    ignoringFailure([] { ui::forms().Hide<Accueil>(); });
    for (const QString& name : windowsClosedBy(Area::Resultats))
        ignoringFailure([&] { closeWindow(name); });
    // Which result window opens is decided by resultWindowInUse.
    ignoringFailure([] { showWindow(resultWindowInUse()); });
}

void Roruri::f_accueil_Click()
{
    // Accueil is not hidden first here: it is the window being shown.
    closeWindows(windowsClosedBy(Area::Accueil));
    ui::forms().Show<Accueil>();
}

void Roruri::traduction_Click() { ui::forms().Show<langues>(); }

// A backup reads the database: only its own file must be writable. The other commands change
// the database, which is refused before any question.
void Roruri::Mnu_mestirages_Click()
{
    if (!refusedWhileReadOnly())
        effacerMesTirages();
}

void Roruri::mnu_compact_Click() { sauvegarderReparer(*this); }

void Roruri::mnu_restaure_Click()
{
    if (!refusedWhileReadOnly())
        restaurerSauvegarde(*this);
}

void Roruri::mnu_RAZ_Click()
{
    if (!refusedWhileReadOnly())
        effacerTousLesConcours(*this);
}

void Roruri::mnu_ctrltir_Click()
{
    // ctrltirage is constant false, so this always shows "tirage KO".
    ui::MsgBox(common::ctrltirage() ? QStringLiteral("tirage OK") : QStringLiteral("tirage KO"));
}

void Roruri::showOverlay(const QString& text)
{
    Attendre.Text(text);
    Attendre.Visible(true);
    // ZOrder(0) brings the overlay above the picture buttons, so it covers them while it is shown.
    Attendre.ZOrder(0);
}

// Only hides the box; its text stays until the next showOverlay.
void Roruri::hideOverlay() { Attendre.Visible(false); }

}  // namespace qv::app
