/*
 * Lists the chosen round's recorded games and byes, refilled only when the shared flag
 * `valresuajour()` says out of date. `Form_Load` sets that flag, `Form_Activate` checks it, and
 * `affenregistres` refills and resets it. A click, allowed by the preceding mouse-down, sends the
 * row's game and scores to the result window in use. Printing copies the grid as it stands, using
 * `tour_` from the last fill.
 */
#include "valresu.h"

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Notice.h"
#include "printing/imprresultats.h"
#include "results/EResultats.h"
#include "results/ResultListGrid.h"
#include "results/ResultLists.h"
#include "results/ResultStore.h"
#include "results/ResultTexts.h"

#include <algorithm>

namespace qv::results {

valresu::valresu() : Form("valresu")
{
    design(6015, 4905, 3930, 4020);
    Caption(QStringLiteral("Résultats enregistrés"));
    BorderStyle(ui::vbSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    ownedBy(resultWindowInUse);
    neverTakesKeyboard();  // the correction clicked is typed in the result window
    ScaleUnit(16.57458, 15);
    les_resultats.design(0, 0, 3735, 3495);
    les_resultats.ToolTipText(QStringLiteral("clique droit : tri par colonne"));
    les_resultats.FixedCols(0);
    les_resultats.Rows(1);
    les_resultats.Cols(4);
    Detail.design(120, 3600, 1812, 252);
    Detail.Caption(QStringLiteral("Noms des joueurs"));
    TOTAL.design(2040, 3600, 972, 252);
    TOTAL.Caption(QStringLiteral("Complet"));
    TOTAL.Visible(false);
    imprime.design(3120, 3600, 531, 372);
    imprime.Caption(QStringLiteral("Imp."));
    imprime.ToolTipText(QStringLiteral("Imprimer"));

    on(les_resultats.MouseDown, &valresu::les_resultats_MouseDown);
    on(les_resultats.Click, &valresu::les_resultats_Click);
    on(imprime.Click, &valresu::imprime_Click);
}

// Marking the list out of date makes the first activation fill it.
void valresu::Form_Load() { valresuajour() = outOfDate; }

void valresu::Form_Activate()
{
    if (valresuajour() == outOfDate)
        affenregistres();
}

void valresu::affenregistres()
{
    common::tradvalresu();
    ui::widenForTitle(*this, listWindowWidth);
    Left(7000);
    Height(3800);
    // The grid is refilled only while the window shows; the flag below is set up to date either
    // way.
    if (Visible()) {
        const auto& context = common::currentTournament();
        les_resultats.Move(10, les_resultats.Top(), 170, 200);
        startList(les_resultats, resultWindowInUse());
        les_resultats.ColWidth(0, 1035);
        les_resultats.ColWidth(1, 1080);
        // The score columns show the special words whole ("Abandon" and "Absent" must not
        // both read "Ab").
        for (const int column : {2, 3})
            for (const std::int16_t special : {-1, -2, -3})
                les_resultats.ColWidth(
                    column, std::max(les_resultats.ColWidth(column), les_resultats.cellWidthOf(scoreText(special))));
        // Where the printout of another round's list went is no news of this one.
        const std::int16_t round = chosenRound();
        // The previous tournament and round are compared before being overwritten, so the notice
        // is hidden only on a change.
        if (context.numconcours != concours_ || round != tour_)
            ui::HideNotice(*this);
        concours_ = context.numconcours;
        tour_ = round;
        const TeamCells teamCell(context.numconcours, tour_);
        for (const StoredGame& game : gamesRecordedOrByes(common::bdd(), context.numconcours, tour_)) {
            const int row = addGameRow(les_resultats, game);
            les_resultats.TextMatrix(row, 0, teamCell(game.equipe1));
            // A second team of 0 marks a bye, shown with message 42 instead of a team cell.
            les_resultats.TextMatrix(row, 1, game.equipe2 == 0 ? common::mes(42) : teamCell(game.equipe2));
            if (game.score1) {
                les_resultats.TextMatrix(row, 2, scoreText(*game.score1));
                // The second score is written only when a first score exists.
                if (game.score2)
                    les_resultats.TextMatrix(row, 3, scoreText(*game.score2));
            }
        }
        // The print button under the grid's right edge, once the grid has its width.
        fitListGrid(*this, les_resultats);
        imprime.Move(les_resultats.Left() + les_resultats.Width() - imprime.Width(),
                     les_resultats.Top() + les_resultats.Height() + 5);
        Detail.Top(imprime.Top());
        TOTAL.Top(imprime.Top());
        // The window grows to contain the button just moved below the grid.
        growToHold(imprime);
        les_resultats.Visible(true);
    }
    valresuajour() = upToDate;
}

void valresu::les_resultats_MouseDown(int Button, int Shift, double X, double Y)
{
    // The mouse-down decides whether the following Click may act; `noclick_` carries that between
    // the two events.
    noclick_ = pressLetsClickAct(les_resultats, Button);
}

void valresu::les_resultats_Click()
{
    // The row is read against `tour_`, the round the list was filled for, not the round chosen
    // now.
    const auto picked = pickRow(les_resultats, tour_);
    if (!picked || !noclick_ || picked->game.equipe2 == 0)
        return;  // a bye is not corrected
    showPicked(*picked, les_resultats, les_resultats.TextMatrix(picked->row, 2),
               les_resultats.TextMatrix(picked->row, 3));
    EResultats* window = picked->window;
    // Only the window in use records results.
    if (window->Visible())
        window->Score1.SetFocus();
}

void valresu::imprime_Click()
{
    // Anything but unchecked in the hidden TOTAL box prints nothing.
    if (TOTAL.Value() != ui::vbUnchecked)
        return;
    // A copy of the list as it stands, for the round it was filled for.
    printing::RecordedResultsSheet sheet;
    sheet.tour = tour_;
    // Every non-fixed row is copied with its four cell texts and the two team numbers from
    // `gameOfRow`.
    for (int row = les_resultats.FixedRows(); row < les_resultats.Rows(); ++row) {
        const ShownGame game = gameOfRow(les_resultats, row, tour_);
        sheet.rows.push_back({les_resultats.TextMatrix(row, 0), les_resultats.TextMatrix(row, 1),
                              les_resultats.TextMatrix(row, 2), les_resultats.TextMatrix(row, 3), game.equipe1,
                              game.equipe2});
    }
    const auto mode = Detail.Value() == ui::vbChecked ? printing::resultsWithPlayers : printing::resultsNumbersOnly;
    // The printout's status stays as a notice until a fill for another tournament or round hides
    // it.
    ui::ShowNotice(*this, printing::imprresultats(mode, sheet).statusText());
}

}  // namespace qv::results
