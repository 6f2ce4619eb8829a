/*
 * Shows the current tournament's ranking. Form_Load reads the tournament's games and scoring mode,
 * builds the entries with rankingTotals and fills the grid. Form_Activate resets three selectors
 * to their defaults and ranks the entries. Four three-state selectors over the won, Pp, Pc and
 * difference columns give the criteria rankEntries applies on "Calculer". Each grid row keeps in
 * RowData the position of its entry in entries_, so after a right-click sort showValues still
 * finds each row's entry. Activation, completing and printing first close the window when the
 * current tournament is no longer the one it was loaded for.
 */
#include "results/Palmares.h"

#include "common/Bdd.h"
#include "common/GridColumns.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"
#include "results/EResultats.h"
#include "results/RankingGames.h"
#include "results/ranking/RankingCompletion.h"

namespace qv::results {

namespace {

const QString titleFirstLine = QStringLiteral("Classements du concours");
const QString lineBreak = QStringLiteral("\r\n");
// Side of each selector picture, also used to set it just left of its column's right edge.
constexpr double selectorSize = 230;

// The column each selector stands on.
constexpr int wonColumn = 3, ppColumn = 5, pcColumn = 6, difColumn = 7;

// The picture of a selector's state, in the program folder: critere0.png, critere1.png ...
QString selectorPicture(Criterion state)
{
    return common::ProgramFolder::file(QStringLiteral("critere%1.png").arg(static_cast<int>(state)));
}

Criterion stateOf(const ui::ControlArray<ui::PictureBox>& selector)
{
    // Only the picture of the current state is visible; its index is the state, and none visible
    // reads as Off.
    for (int k = 0; k < 3; ++k)
        if (selector(k).Visible())
            return static_cast<Criterion>(k);
    return Criterion::Off;
}

void show(ui::ControlArray<ui::PictureBox>& selector, Criterion state)
{
    // Exactly one picture ends up visible: the one whose index equals the state.
    for (int k = 0; k < 3; ++k)
        selector(k).Visible(k == static_cast<int>(state));
}

void advance(ui::ControlArray<ui::PictureBox>& selector, int Index)
{
    // The clicked picture is the visible one, so its index is the current state and nextCriterion
    // gives the state after it.
    show(selector, nextCriterion(static_cast<Criterion>(Index)));
}

common::SortKind sortKindOf(int column) { return column == 2 ? common::SortKind::Text : common::SortKind::Generic; }

}  // namespace

Palmares::Palmares() : Form("Palmares")
{
    designSize(8250, 5415);
    Caption(QStringLiteral("Podium"));
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    // Beside the result window and its lists, above it: a window manager that keeps a window's
    // side windows above its other windows (xfwm4) would otherwise cover the ranking with them.
    ownedBy(resultWindowInUse);

    TITRE(1).design(240, 0, 6735, 735);
    TITRE(1).Alignment(ui::vbCenter);
    TITRE(1).FontName(QStringLiteral("MS Sans Serif"));
    TITRE(1).FontSize(12);
    TITRE(1).FontBold(true);
    TITRE(1).Caption(designTitle);

    Résultats.design(240, 720, 7455, 3855);
    // The spaces after "Joueurs" widen that heading, and so the players' column, for names.
    Résultats.FormatString(QStringLiteral(">Clt   |<Joueurs") + QString(45, QLatin1Char(' '))
                           + QStringLiteral("|<Parties |<Gagnées     |<Perdues |< Pp       |<Pc       |<Dif.       "));
    Résultats.Rows(2);

    const auto designSelector = [](ui::ControlArray<ui::PictureBox>& selector) {
        for (int k = 0; k < 3; ++k) {
            selector(k).design(0, 0, selectorSize, selectorSize);
            selector(k).Picture(selectorPicture(static_cast<Criterion>(k)));
        }
        // All four start Off; Form_Activate then sets the defaults of three of them.
        show(selector, Criterion::Off);
    };
    designSelector(win);
    designSelector(pp);
    designSelector(pc);
    designSelector(ga);

    Command1.design(240, 4680, 855, 735);
    Command1.Caption(QStringLiteral("Completer"));
    trier.design(5160, 4680, 855, 612);
    trier.Caption(QStringLiteral("Calculer"));
    trier.ToolTipText(QStringLiteral("trier"));
    imprimer.design(6240, 4680, 732, 612);
    imprimer.Caption(QStringLiteral("Imprimer"));
    imprimer.ToolTipText(QStringLiteral("Imprimer"));

    on(win, &ui::PictureBox::Click, &Palmares::win_Click);
    on(pp, &ui::PictureBox::Click, &Palmares::pp_Click);
    on(pc, &ui::PictureBox::Click, &Palmares::pc_Click);
    on(ga, &ui::PictureBox::Click, &Palmares::ga_Click);
    on(trier.Click, &Palmares::trier_Click);
    on(Résultats.MouseDown, &Palmares::Résultats_MouseDown);
    on(Command1.Click, &Palmares::Command1_Click);
    on(imprimer.Click, &Palmares::imprimer_Click);
}

void Palmares::Form_Load()
{
    const auto& context = common::currentTournament();
    db::Database& bdd = common::bdd();
    concours_ = context.numconcours;
    modeparties_ = readModeparties(bdd, context.numconcours);
    // The heading of column 2 follows the scoring mode read just above.
    Résultats.TextMatrix(0, 2, modeparties_ ? QStringLiteral("Parties") : QStringLiteral("Points"));
    placeSelectors();

    const std::vector<GameSeen> games = readRankingGames(bdd, context.numconcours);
    bdd.OpenTable(QStringLiteral("tbclass")).Close();  // the ranking needs it in the database
    // Only the heading row is left before showRows rebuilds the body.
    Résultats.Rows(1);
    entries_ = rankingTotals(games, modeparties_);
    showRows();
    fitGrid();
    // With no games the title keeps its design text.
    if (games.empty())
        return;
    TITRE(1).Caption(titleFirstLine + lineBreak
                     + (resultsComplete(entries_, context.nbparties) ? QStringLiteral("(Résultats complets)")
                                                                     : QStringLiteral("(Résultats Partiels)")));
}

// Each selector on the right end of its column's heading.
void Palmares::placeSelectors()
{
    double x = Résultats.Left();
    for (int c = 0; c < Résultats.Cols(); ++c) {
        // After adding column c's width, x is that column's right edge: Left 240 and widths 500,
        // 2000, 900 and 900 put column 3's edge at 4540 and its selector at 4310.
        x += Résultats.ColWidth(c);
        ui::ControlArray<ui::PictureBox>* selector = c == wonColumn   ? &win
                                                     : c == ppColumn  ? &pp
                                                     : c == pcColumn  ? &pc
                                                     : c == difColumn ? &ga
                                                                      : nullptr;
        if (!selector)
            continue;
        for (int k = 0; k < 3; ++k) {
            (*selector)(k).Move(x - selectorSize, Résultats.Top() + 40);
            (*selector)(k).ZOrder(0);
        }
    }
}

// The grid as wide as its columns, with the scroll bar a long ranking needs, so that no
// column hides under it; the window as wide as the grid with its margin where the headings'
// font makes the columns wider than designed.
void Palmares::fitGrid()
{
    Résultats.Width(Résultats.widthForColumns());
    const double wanted = 2 * Résultats.Left() + Résultats.Width();
    // The window only grows, by the shortfall; it is never narrowed here.
    if (wanted > ScaleWidth())
        Width(Width() + wanted - ScaleWidth());
}

bool Palmares::closeIfAnotherTournament()
{
    // concours_ is the tournament Form_Load read the ranking for.
    if (concours_ == common::currentTournament().numconcours)
        return false;
    Unload();
    return true;
}

void closeRankingOfAnotherTournament()
{
    // Nothing happens when no ranking window is open.
    if (auto* ranking = dynamic_cast<Palmares*>(ui::forms().find(QStringLiteral("Palmares"))))
        ranking->closeIfAnotherTournament();
}

void Palmares::Form_Activate()
{
    if (closeIfAnotherTournament())
        return;
    // The difference selector keeps whatever state it had; the other three return to their
    // defaults at every activation.
    const RankingCriteria defaults;
    show(win, defaults.won);
    show(pp, defaults.pp);
    show(pc, defaults.pc);
    trier_Click();
}

RankingCriteria Palmares::criteria() const { return {stateOf(win), stateOf(pp), stateOf(pc), stateOf(ga)}; }

void Palmares::win_Click(int Index) { advance(win, Index); }
void Palmares::pp_Click(int Index) { advance(pp, Index); }
void Palmares::pc_Click(int Index) { advance(pc, Index); }
void Palmares::ga_Click(int Index) { advance(ga, Index); }

// "Calculer": the rows in ranking order, with their rank texts.
void Palmares::trier_Click()
{
    if (entries_.empty())
        return;
    rankEntries(entries_, criteria());
    showRows();
}

void Palmares::showRows()
{
    // Drawing is held off while every cell is rewritten, then restored once.
    Résultats.Redraw(false);
    Résultats.Rows(1 + static_cast<int>(entries_.size()));
    for (int row = 1; row < Résultats.Rows(); ++row) {
        const RankingEntry& entry = entries_[static_cast<std::size_t>(row - 1)];
        // Ties the row to its entry so that sorting the grid does not separate them.
        Résultats.RowData(row, row - 1);
        Résultats.TextMatrix(row, 0, entry.rank);
        Résultats.TextMatrix(row, 1, entry.text);
        showValues(row);
    }
    Résultats.Redraw(true);
}

void Palmares::showValues(int row)
{
    // Read through RowData, not the row number, because a right-click sort reorders the rows but
    // not entries_.
    const RankingEntry& entry = entries_.at(static_cast<std::size_t>(Résultats.RowData(row)));
    const std::int64_t values[] = {entry.column2, entry.won, entry.lost, entry.pp, entry.pc, entry.dif()};
    for (int i = 0; i < 6; ++i)
        Résultats.TextMatrix(row, 2 + i, QString::number(values[i]));
}

// A right click sorts the rows on the column under the pointer; the ranks move with them.
void Palmares::Résultats_MouseDown(int Button, int Shift, double X, double Y)
{
    // Pending events are handled before the button is tested.
    ui::DoEvents();
    if (Button != ui::vbRightButton)
        return;
    common::sortColumnUnderPointer(Résultats, sortKindOf);
}

// "Completer": the score and the number of games, then the missing games credited as won.
void Palmares::Command1_Click()
{
    if (closeIfAnotherTournament())
        return;
    const auto cancelled = [] { ui::MsgBox(QStringLiteral("Opération annulée"), ui::vbOKOnly, completionTitle); };
    CompletionScore score;
    // Asks again after each refused score, showing the refusal; only a readable score or an empty
    // answer leaves the loop.
    for (;;) {
        const QString answer = ui::InputBox(QStringLiteral("Indiquez le score a prendre en compte") + lineBreak
                                                + QStringLiteral("exemple 13-7"),
                                            completionTitle, QStringLiteral("13-7"));
        if (answer.isEmpty())
            return cancelled();
        const ScoreAnswer read = readCompletionScore(answer);
        if (read.score) {
            score = *read.score;
            break;
        }
        ui::MsgBox(read.refusal);
    }
    const QString gamesAnswer = ui::InputBox(QStringLiteral("Indiquez le nombre de parties "), completionTitle);
    if (gamesAnswer.isEmpty())
        return cancelled();
    // Completing rewrites the totals without ranking again; the ranks change only on the next
    // "Calculer".
    completeRanking(entries_, score, completionGames(gamesAnswer, common::currentTournament().nbparties), modeparties_);
    for (int row = 1; row < Résultats.Rows(); ++row)
        showValues(row);
    TITRE(1).Caption(titleFirstLine + lineBreak + completedStatus(gamesAnswer));
    Refresh();
}

printing::RankingSheet Palmares::sheet() const
{
    // A copy of the grid as it stands, in its current row order, under the title shown.
    printing::RankingSheet copy{TITRE(1).Caption(), {}};
    for (int row = 1; row < Résultats.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < Résultats.Cols(); ++col)
            cells << Résultats.TextMatrix(row, col);
        copy.rows.push_back(cells);
    }
    return copy;
}

void Palmares::imprimer_Click()
{
    // Nothing prints when the window has just closed; otherwise a notice tells where the printout
    // went.
    if (!closeIfAnotherTournament())
        ui::ShowNotice(*this, printing::imprpalmares(sheet()).statusText());
}

}  // namespace qv::results
