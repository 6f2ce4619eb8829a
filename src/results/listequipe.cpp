/*
 * Shows one team's members for the chosen round in a three-column grid: entry number, name, and
 * Tireur or Pointeur. showTeamComposition sets numequipe and then fetches the window from the
 * registry, and Form_Load reads that number through teamMembers. The window unloads when it loses
 * focus or is deactivated, so each opening starts fresh.
 */
#include "listequipe.h"

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/captions/FixedWidth.h"
#include "common/helpers/AnonymousPlayer.h"
#include "platform/ui/Forms.h"
#include "results/BoxNumbers.h"
#include "results/EResultats.h"
#include "results/ResultStore.h"

#include <algorithm>

namespace qv::results {

namespace {

const QString formName = QStringLiteral("listequipe");

}  // namespace

std::int16_t& numequipe()
{
    // One team number shared by every opening; it is zero until a double-click sets it.
    static std::int16_t team = 0;
    return team;
}

listequipe::listequipe() : Form(formName)
{
    designSize(4236, 1776);
    Caption(QStringLiteral("Composition de l'équipe"));
    BorderStyle(ui::vbFixedToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    ownedBy(resultWindowInUse);
    ScaleMode(ui::vbPixels);
    Les_équipes.FixedCols(0);
}

void listequipe::Form_Load()
{
    common::initri();
    Width(4236);
    Height(1776);
    auto& grid = Les_équipes;
    // Row 0 is the header row; each member adds one row below it.
    grid.Rows(1);
    grid.Cols(3);
    grid.Move(10, 0, 327, 82);
    // The grid is wider than the window on most screens: widen the window to hold it.
    const double needed = (grid.Left() * 2 + grid.Width()) * TwipsPerUnitX();
    const double inner = ScaleWidth() * TwipsPerUnitX();
    if (needed > inner)
        Width(Width() + needed - inner);
    // Headers padded to fixed widths set the column widths, and the "<" after each bar left-aligns
    // the name and role columns; the third header is blank.
    grid.FormatString(common::fixedWidth(QStringLiteral("Engag.N°"), 10) + QStringLiteral("|<")
                      + common::fixedWidth(common::mes(19) + QStringLiteral("-") + common::mes(20), 40)
                      + QStringLiteral("|<") + QString(30, QLatin1Char(' ')));
    const auto& context = common::currentTournament();
    for (const TeamMember& member : teamMembers(common::bdd(), context.numconcours, chosenRound(), numequipe())) {
        const int row = grid.Rows();
        grid.Rows(row + 1);
        grid.TextMatrix(row, 0, QString::number(member.numengag));
        // An anonymous player's name cell stays blank; any other shows nom and prenom joined by a
        // space.
        grid.TextMatrix(row, 1,
                        common::isAnonymousPlayerName(member.nom) ? QString()
                                                                  : member.nom + QStringLiteral(" ") + member.prenom);
        grid.TextMatrix(row, 2, member.tireur ? QStringLiteral("Tireur") : QStringLiteral("Pointeur"));
    }
}

void listequipe::Form_LostFocus() { Unload(); }

void listequipe::Form_Deactivate() { Unload(); }

void showTeamComposition(const QString& boxText)
{
    // When nbparequipe is 1, nothing opens.
    if (common::currentTournament().nbparequipe == 1)
        return;
    // The box text must be a whole number from 1 to highestTeamNumber; anything else, an empty box
    // included, opens nothing.
    const auto team = wholeNumber(boxText, 1, highestTeamNumber);
    if (!team)
        return;
    // The old window is unloaded first, so the get below builds a new one whose Form_Load reads
    // the new team number.
    ui::forms().Unload(formName);
    numequipe() = static_cast<std::int16_t>(*team);
    ui::Form& window = ui::forms().get(formName);
    window.Caption(QStringLiteral("Composition de l'équipe N° ") + boxText);
    window.Show();
}

}  // namespace qv::results
