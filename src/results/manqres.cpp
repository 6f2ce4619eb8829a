/*
 * Lists the chosen round's games that have no result yet and hands a clicked one to the result
 * window in use. manqresajour is set to out of date on load, and Form_Activate refills the list
 * through affmanquants only while it is so marked; affmanquants marks it up to date once filled.
 * hautmanq keeps the grid's top row across refills, so the list reopens where the user last
 * clicked.
 */
#include "manqres.h"

#include "common/Bdd.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/layout/redimform.h"
#include "platform/ui/Dialogs.h"
#include "results/EResultats.h"
#include "results/ResultListGrid.h"
#include "results/ResultLists.h"
#include "results/ResultStore.h"

namespace qv::results {

manqres::manqres() : Form("manqres")
{
    design(6015, 240, 4020, 4260);
    Caption(QStringLiteral("Résultats manquants"));
    BorderStyle(ui::vbSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    ownedBy(resultWindowInUse);
    neverTakesKeyboard();  // the score clicked is typed in the result window
    ScaleUnit(16.326, 15);
    les_resultats.design(120, 0, 3765, 4215);
    les_resultats.FixedCols(0);
    les_resultats.Rows(1);
    les_resultats.Cols(4);

    on(les_resultats.MouseDown, &manqres::les_resultats_MouseDown);
    on(les_resultats.Click, &manqres::les_resultats_Click);
}

void manqres::Form_Load() { manqresajour() = outOfDate; }

void manqres::Form_Activate()
{
    if (manqresajour() == outOfDate)
        affmanquants();
}

void manqres::Form_Resize() { common::redimform(*this); }

void manqres::affmanquants()
{
    common::tradmanqres();
    ui::widenForTitle(*this, listWindowWidth);
    Left(7000);
    Height(3500);
    // While the window is hidden, only its size and the saved top row change; the rows and
    // manqresajour wait for a later activation.
    if (Visible()) {
        const auto& context = common::currentTournament();
        EResultats* window = resultWindowInUse();
        les_resultats.Move(10, les_resultats.Top(), 156, 190);
        startList(les_resultats, window);
        if (window) {
            // The result window's Label8 and prejoueur boxes are shown only when nbparequipe is
            // not 1.
            window->Label8.Visible(context.nbparequipe != 1);
            window->prejoueur.Visible(context.nbparequipe != 1);
        }
        // tour_ keeps the round listed, so a later click picks its game from that round even if
        // the chosen round has changed since.
        tour_ = chosenRound();
        const TeamCells teamCell(context.numconcours, tour_);
        for (const StoredGame& game : gamesWithoutResult(common::bdd(), context.numconcours, tour_)) {
            if (game.equipe2 <= 0)
                continue;  // a bye has no result to record
            const int row = addGameRow(les_resultats, game);
            les_resultats.TextMatrix(row, 0, teamCell(game.equipe1));
            les_resultats.TextMatrix(row, 1, teamCell(game.equipe2));
        }
        fitListGrid(*this, les_resultats);
        les_resultats.Visible(true);
        manqresajour() = upToDate;
    }
    // The saved top row is applied only when it is nonzero and still a row of the grid; for
    // example, 12 with 8 rows leaves the top row as it is.
    if (hautmanq() != 0 && hautmanq() < les_resultats.Rows())
        les_resultats.TopRow(hautmanq());
}

void manqres::les_resultats_MouseDown(int Button, int Shift, double X, double Y)
{
    // The Click that follows this press acts only when pressLetsClickAct returned true.
    noclick_ = pressLetsClickAct(les_resultats, Button);
}

void manqres::les_resultats_Click()
{
    if (!noclick_)
        return;
    // A click on a row where pickRow finds no game does nothing.
    const auto picked = pickRow(les_resultats, tour_);
    if (!picked)
        return;
    showPicked(*picked, les_resultats, QString(), QString());
    EResultats* window = picked->window;
    window->Refresh();
    // Saved so that the next refill opens on the same part of the list.
    hautmanq() = les_resultats.TopRow();
    // The score is typed next, in the window that records it.
    if (window->Visible())
        window->Score1.SetFocus();
}

}  // namespace qv::results
