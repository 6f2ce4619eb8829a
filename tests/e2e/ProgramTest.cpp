/*
 * Starts the whole program for each test and gives the tests a hand on its windows. SetUp
 * registers the tournament, draw and result windows before startProgram, and TearDown resets the
 * result lists after the base teardown. The helpers fill boxes in a fixed order, focusing each
 * control before typing into it, and then press the window's own button. count reads single
 * figures back from the database.
 */
#include "ProgramTest.h"

#include "draws/DrawWindows.h"
#include "draws/Tirages.h"
#include "results/ResultLists.h"
#include "results/ResultWindows.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/TournamentWindows.h"

#include <QAction>
#include <QMenuBar>

namespace qv::e2e {

using namespace ui::testing;

void ProgramTest::SetUp()
{
    AppTest::SetUp();
    tournaments::registerTournamentWindows();
    draws::registerDrawWindows();
    results::registerResultWindows();
    startProgram();
}

void ProgramTest::TearDown()
{
    AppTest::TearDown();
    results::resetResultLists();
}

// Takes the first action anywhere under the menu bar whose text matches exactly, including any '&'
// marker, and that is visible and enabled. If none matches, it records a failure without stopping
// the test.
void ProgramTest::chooseMenu(const QString& caption)
{
    auto& main = ui::forms().get<app::Roruri>();
    for (QAction* action : main.menuBar()->findChildren<QAction*>()) {
        if (action->text() == caption && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << caption.toStdString();
}

void ProgramTest::createTournament(tournaments::Econcours& w, const NewTournament& t)
{
    focus(w.Text2);
    type(w.Text2, t.date);
    focus(w.Text3);
    type(w.Text3, QStringLiteral("Agen"));
    focus(w.Text4);
    type(w.Text4, QStringLiteral("La Boule Bleue"));
    focus(w.Combo1);
    w.Combo1.Text(t.discipline);
    focus(w.parties);
    type(w.parties, t.games);
    click(w.Style(1));  // mêlée
    // Each checkbox is clicked only when its state differs from the one wanted, so the result does
    // not depend on how the window set it.
    if ((w.tourplus.Value() == ui::vbChecked) != t.extraRound)
        click(w.tourplus);
    if ((w.treize.Value() == ui::vbChecked) != t.wonAtThirteen)
        click(w.treize);
    click(w.ok);
}

void ProgramTest::registerEntry(tournaments::Ejoueurs& w, const Entry& e)
{
    focus(w.NomJ(0));
    type(w.NomJ(0), e.nom);
    focus(w.LicenceJ(0));
    type(w.LicenceJ(0), e.licence);
    focus(w.Société);
    type(w.Société, e.societe);
    // Option button 0 marks the entry as the shooter and button 1 leaves it unmarked.
    click(w.Option1(e.shooter ? 0 : 1));
    click(w.Okc);
}

int ProgramTest::count(const db::Sql& sql)
{
    auto rs = bdd().OpenSnapshot(sql);
    // An empty result set gives 0 rather than reading a missing row.
    return rs.EOF() ? 0 : rs[0].toInt();
}

void ProgramTest::drawnTournamentOfEight(const NewTournament& settings, const QString& prefix)
{
    // No message box is scripted here, so callers expect the new tournament's number box
    // themselves.
    click(main().f_concours);
    createTournament(ui::forms().get<tournaments::Econcours>(), settings);
    click(main().f_joueurs);
    auto& ejoueurs = ui::forms().get<tournaments::Ejoueurs>();
    for (int i = 1; i <= 8; ++i)
        registerEntry(ejoueurs, {prefix + QString(QChar(u'a' + i)), QString::number(i)});
    click(main().f_tirages);
    click(ui::forms().get<draws::Tirages>().Command1);
}

}  // namespace qv::e2e
