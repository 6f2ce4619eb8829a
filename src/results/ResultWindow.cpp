#include "ResultWindow.h"

#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentCodes.h"
#include "common/TournamentRow.h"
#include "common/captions/Captions.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/AfterHandlers.h"
#include "platform/vb/Texts.h"
#include "results/BoxNumbers.h"
#include "results/GameSearch.h"
#include "results/ResultLists.h"
#include "results/ResultStore.h"
#include "results/ResultTexts.h"
#include "results/RoundList.h"
#include "results/listequipe.h"

#include <limits>

namespace qv::results {

using common::bdd;
using common::cadrezero;
using common::currentTournament;

namespace {

void errorBox(const QString& text) { ui::MsgBox(text, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Erreur")); }

}  // namespace

ResultWindow::ResultWindow(common::ResultWindow rule) : EResultats(rule)
{
    on(listconcours.KeyDown, &ResultWindow::listconcours_KeyDown);
    on(listconcours.Click, &ResultWindow::listconcours_Click);
    on(listconcours.LostFocus, &ResultWindow::listconcours_LostFocus);
    on(Tour.KeyDown, &ResultWindow::Tour_KeyDown);
    on(Tour.LostFocus, &ResultWindow::Tour_LostFocus);
    on(hit.Click, &ResultWindow::hit_Click);
    on(manquants.Click, &ResultWindow::manquants_Click);
    on(VALIDATION.Click, &ResultWindow::VALIDATION_Click);
    on(valtir.Click, &ResultWindow::valtir_Click);
    on(Equipe1.KeyDown, &ResultWindow::Equipe1_KeyDown);
    on(Equipe1.DblClick, &ResultWindow::Equipe1_DblClick);
    on(Equipe2.DblClick, &ResultWindow::Equipe2_DblClick);
    on(prejoueur.Change, &ResultWindow::prejoueur_Change);
    on(Score1.KeyDown, &ResultWindow::Score1_KeyDown);
    on(Score2.KeyDown, &ResultWindow::Score2_KeyDown);
}

void ResultWindow::Form_Load()
{
    common::tradresultats(*this);
    auto& context = currentTournament();
    const auto highest = highestTournament(bdd());
    if (!highest) {
        leaveForTournamentWindow();
        return;
    }
    listconcours.Clear();
    // No tournament chosen yet, or the one chosen was deleted since: the highest one.
    if (context.numconcours == 0 || !common::tournamentProgress(bdd(), context.numconcours))
        context.numconcours = *highest;
    common::chargeconcours(context.numconcours);
    if (otherRule()) {
        handOver();
        return;
    }
    for (const std::int32_t number : tournamentNumbers(bdd()))
        listconcours.AddItem(cadrezero(number, 6));
    showTournamentLines();
    const std::int16_t maxt = highestRoundDrawn(bdd(), context.numconcours);
    listconcours.Text(cadrezero(context.numconcours, 6));
    Tour.Clear();
    Tour.Text(QString());
    if (context.avancement != common::tiragetermine) {
        refuseUndrawn();
        return;
    }
    listRounds(maxt);
    showGameBoxes();
    Label4.Caption(teamsHeader(context.typeconcours));
    Label8.Visible(context.nbparequipe != 1);
    prejoueur.Visible(context.nbparequipe != 1);
    refreshLists();
}

void ResultWindow::listconcours_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn)
        chooseTournament();
}

// A number picked in the list is chosen at once, as by Enter: the box never shows a
// tournament other than the one whose results are typed.
void ResultWindow::listconcours_Click() { chooseTournament(); }

void ResultWindow::chooseTournament()
{
    auto& context = currentTournament();
    const auto chosen = wholeNumber(listconcours.Text(), std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
    if (!chosen) {
        listconcours.Text(cadrezero(context.numconcours, 6));
        return;
    }
    common::chargeconcours(*chosen);  // a number of no tournament keeps the current one
    listconcours.Text(cadrezero(context.numconcours, 6));
    showTournamentLines();
    tour_P1.Caption(QString());
    Tour.Clear();
    Tour.Text(QString());
    if (context.avancement != common::tiragetermine) {
        hideResultLists();
        // The other window gives the refusal when it opens on this tournament.
        if (otherRule())
            handOver();
        else
            refuseUndrawn();
        return;
    }
    if (context.nbparties == 0) {
        errorBox(QStringLiteral("Vous devez indiquer le nombre de parties de ce concours"));
        leaveForTournamentWindow();
        return;
    }
    if (otherRule()) {
        handOver();
        return;
    }
    listRounds(context.nbparties);
    showGameBoxes();
    refreshLists();
}

void ResultWindow::listconcours_LostFocus() { listconcours.Text(cadrezero(currentTournament().numconcours, 6)); }

// Enter chooses the round under both rules: the games typed on after "round, Enter" go to the
// first team box, never into the round box.
void ResultWindow::Tour_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode != ui::vbKeyReturn)
        return;
    showCount();
    Refresh();
    refreshLists();
    clearGame();
}

void ResultWindow::Tour_LostFocus()
{
    showCount();
    // Only a new round refills the lists: a click in a list that took the focus from here
    // must find the rows it was aimed at.
    if (listedRound_ != roundOf(Tour.Text()))
        refreshLists();
}

void ResultWindow::hit_Click() { ui::forms().Show(QStringLiteral("TabParties")); }

void ResultWindow::manquants_Click()
{
    manqresajour() = outOfDate;
    ui::forms().Show(QStringLiteral("manqres"));
}

void ResultWindow::VALIDATION_Click()
{
    valresuajour() = outOfDate;
    ui::forms().Show(QStringLiteral("valresu"));
}

// The ranking is closed and loaded again, so that it always counts the results as they stand.
void ResultWindow::valtir_Click()
{
    const QString palmares = QStringLiteral("Palmares");
    ui::forms().Unload(palmares);
    ui::DoEvents();
    ui::forms().get(palmares);
    ui::DoEvents();
    ui::forms().Show(palmares);
    ui::DoEvents();
}

void ResultWindow::Form_GotFocus() { ui::forms().Hide(QStringLiteral("valresu")); }

void ResultWindow::Form_Unload(int& Cancel) { closeResultLists(); }

void ResultWindow::Equipe1_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode != ui::vbKeyReturn)
        return;
    const auto& context = currentTournament();
    SearchRequest request;
    request.concours = context.numconcours;
    request.tour = chosenRound();
    request.nbparequipe = context.nbparequipe;
    // A prefix left in the box counts only while the box is shown (never for formed teams).
    request.prejoueur = prejoueur.Visible() ? prejoueur.Text() : QString();
    request.boxes = {Equipe1.Text(), Equipe2.Text(), Score1.Text(), Score2.Text()};
    const SearchResult found = findGame(bdd(), request);
    Equipe1.Text(found.boxes.equipe1);
    Equipe2.Text(found.boxes.equipe2);
    Score1.Text(found.boxes.score1);
    Score2.Text(found.boxes.score2);
    if (!found.gameKept)
        shownGame(found.game);
    if (found.focus == SearchFocus::Score1)
        Score1.SetFocus();
    else
        Equipe1.SetFocus();
}

void ResultWindow::Equipe1_DblClick() { showTeamComposition(Equipe1.Text()); }

void ResultWindow::Equipe2_DblClick() { showTeamComposition(Equipe2.Text()); }

void ResultWindow::prejoueur_Change()
{
    // One character: the last one typed replaces the prefix.
    if (prejoueur.Text().size() >= 2)
        prejoueur.Text(vb::Right(prejoueur.Text(), 1));
}

void ResultWindow::Score1_KeyDown(int& KeyCode, int Shift) { scoreKeyDown(ScoreBox::Score1, KeyCode); }

void ResultWindow::Score2_KeyDown(int& KeyCode, int Shift) { scoreKeyDown(ScoreBox::Score2, KeyCode); }

void ResultWindow::scoreKeyDown(ScoreBox box, int& KeyCode)
{
    const ui::TextBox& own = box == ScoreBox::Score1 ? Score1 : Score2;
    const GameBoxes boxes{Equipe1.Text(), Equipe2.Text(), Score1.Text(), Score2.Text()};
    const ScoreOutcome outcome = scoreKey({rule(), box, KeyCode, own.SelLength() > 0, boxes, specialWords()});
    // Only changed texts are set, so that the caret stays where the user is typing.
    const auto set = [](ui::TextBox& textBox, const QString& text) {
        if (textBox.Text() != text)
            textBox.Text(text);
    };
    set(Equipe1, outcome.boxes.equipe1);
    set(Equipe2, outcome.boxes.equipe2);
    set(Score1, outcome.boxes.score1);
    set(Score2, outcome.boxes.score2);
    if (outcome.boxes == GameBoxes{})
        shownGame(std::nullopt);
    if (outcome.noGameMessage) {
        KeyCode = 0;
        ui::MsgBox(QStringLiteral("Sélectionnez une rencontre"));
        return;
    }
    if (outcome.focus == ScoreFocus::Score1)
        Score1.SetFocus();
    if (outcome.focus == ScoreFocus::Score2)
        Score2.SetFocus();
    if (outcome.store)
        storeScores(*outcome.store);
}

// The first team the game boxes name in the round: the team number typed, or for formed
// teams the team of the entry number typed.
std::optional<std::int32_t> ResultWindow::firstTeamTyped(std::int16_t tour) const
{
    const auto& context = currentTournament();
    const auto typed = wholeNumber(Equipe1.Text(), 1, highestTeamNumber);
    if (!typed || context.nbparequipe >= 2)
        return typed;
    const auto code = drawCodeOfEntry(bdd(), context.numconcours, *typed);
    if (!code)
        return std::nullopt;
    return teamOfPlayer(bdd(), context.numconcours, tour, *code);
}

// The scores go only to the game the boxes were filled with: boxes changed since, or a
// round box that names another round, store nothing and keep their texts.
void ResultWindow::storeScores(const ScoreOutcome::Scores& scores)
{
    const auto& context = currentTournament();
    const std::int16_t tour = roundOf(Tour.Text());
    const auto team = firstTeamTyped(tour);
    const auto& shown = shownGame();
    if (!team || !shown || shown->tour != tour || shown->equipe1 != *team)
        return;
    if (!gameWithFirstTeam(bdd(), context.numconcours, tour, *team))
        return;
    writeScores(bdd(), context.numconcours, tour, *team, scores.score1, scores.score2);
    showCount();
    Refresh();
    refreshLists();
    clearGame();
}

bool ResultWindow::otherRule() const { return currentTournament().fresultats != rule(); }

// The window of the tournament's rule takes over: this one goes (with its lists), then the
// other opens afresh on the same tournament, once this handler is over.
void ResultWindow::handOver()
{
    const QString next = common::windowName(currentTournament().fresultats);
    ui::forms().Unload(Name());
    ui::afterHandlers([next] {
        ui::forms().Unload(next);
        ui::forms().Show(next);
    });
}

void ResultWindow::leaveForTournamentWindow()
{
    Hide();
    ui::forms().Show(QStringLiteral("Econcours"));
    ui::forms().Unload(Name());
}

void ResultWindow::showTournamentLines()
{
    const auto& context = currentTournament();
    datet.Caption(common::displayDate(context.dateconcours));
    lieut.Caption(context.lieu);
    typet.Caption(vb::Mid(context.typeconcours, 4));
}

void ResultWindow::refuseUndrawn()
{
    listedRound_ = roundOf(Tour.Text());  // no list to show until another round is typed
    errorBox(QStringLiteral("Le tirage du concours ") + listconcours.Text() + QStringLiteral(" n'a pas été fait"));
}

void ResultWindow::listRounds(std::int16_t highest)
{
    const std::int32_t concours = currentTournament().numconcours;
    const RoundList rounds =
        roundList(highest, [&](std::int16_t tour) { return missingResultCount(bdd(), concours, tour); });
    Tour.Clear();
    for (const QString& item : rounds.items)
        Tour.AddItem(item);
    Tour.Text(rounds.shown);
    showCount();
}

void ResultWindow::showCount()
{
    tour_P1.Caption(countLine(missingResultCount(bdd(), currentTournament().numconcours, roundOf(Tour.Text()))));
}

void ResultWindow::showGameBoxes()
{
    for (ui::Label* label : {&tour_c, &tour_c1, &Label3})
        label->Caption(QString());
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&Equipe1, &Equipe2, &Score1, &Score2, &valtir, &Label4})
        control->Visible(true);
    clearGame();
}

// The lists refill beside the window, and the keyboard is back in the first team box for the
// next game (also when the window opens: it takes the focus there once shown).
void ResultWindow::refreshLists()
{
    listedRound_ = roundOf(Tour.Text());
    refreshResultLists();
    Equipe1.SetFocus();
}

}  // namespace qv::results
