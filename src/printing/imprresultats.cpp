/*
 * Prints the recorded results of one round under a PageFrame: one row per game with both teams and
 * the score. In one mode the teams are their numbers alone. In the players mode each team number
 * has its players' lines beside it in small type. ResultsPrintout reads every player line of the
 * round once in its constructor, keyed by team. printTeam draws a team's lines downward and then
 * returns to where it started, so the next column stays on the row. Any other mode value prints
 * nothing.
 */
#include "printing/imprresultats.h"

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/print/Printer.h"
#include "platform/ui/Busy.h"
#include "platform/ui/PacedEvents.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Texts.h"
#include "printing/CurrentTournamentLines.h"
#include "printing/PageFrame.h"

#include <QHash>

namespace qv::printing {

using common::cadrezero;
using db::Sql;
using print::EndsLine;
using print::Printer;
using print::StaysOnLine;

namespace {

// Each team's player lines in the round, in the order they were drawn: the entry number, and
// the name unless the player was entered without one. One read for the round: a read per team
// made the printout cost twice its painting.
QHash<std::int32_t, QStringList> playerLinesOfRound(std::int32_t concours, std::int16_t tour)
{
    QHash<std::int32_t, QStringList> lines;
    // The query joins each drawn player of the round to its entry through the draw code. The left
    // join keeps entries that have no player record, and the ordering keeps each team's players in
    // draw order.
    auto rs = common::bdd().OpenSnapshot(Sql("select e.equipe, g.numengag, j.Nom, j.Prenom from Evolution e"
                                             " cross join Engages g left join Joueurs j on j.codeJ=g.codjoueur"
                                             " where g.concours=e.concours and g.codtirage=e.joueur"
                                             " and e.concours=? and e.tour=? and +e.joueur>0"
                                             " order by e.equipe, e.rowid"),
                                         {concours, tour});
    for (; !rs.EOF(); rs.MoveNext()) {
        // A null name or first name becomes empty text, so the number is still printed.
        const QString nom = rs["Nom"].isNull() ? QString() : rs["Nom"].toText();
        const QString prenom = rs["Prenom"].isNull() ? QString() : rs["Prenom"].toText();
        const QString name = common::isAnonymousPlayerName(nom) ? QString() : vb::Trim(prenom + u' ' + nom);
        // Example: entry 7 with first name P and name N gives "007 P N ".
        lines[static_cast<std::int32_t>(rs["equipe"].toLong())]
            << cadrezero(rs["numengag"].toLong(), 3) + u' ' + name + u' ';
    }
    return lines;
}

class ResultsPrintout {
public:
    ResultsPrintout(Printer& printer, std::int16_t mode, const RecordedResultsSheet& sheet)
        : printer_(printer), frame_(printer, currentTournamentLines()), mode_(mode), sheet_(sheet)
    {
        // Read only in the players mode; otherwise players_ stays empty.
        if (mode == resultsWithPlayers)
            players_ = playerLinesOfRound(common::currentTournament().numconcours, sheet.tour);
        header_.titles.push_back({QStringLiteral("RESULTATS ENREGISTRES"), 2500});
        header_.subtitle = QStringLiteral("Tour N° ") + cadrezero(sheet.tour, 3);
        header_.gap = 100;
        header_.headings = [this](Printer& p) { headings(p); };
    }

    void print()
    {
        Printer& p = printer_;
        frame_.entetepage(header_);
        if (mode_ == resultsWithPlayers) {
            // The extra 150 twips apply only to the first page; later pages start their rows right
            // after the headings.
            p.setCurrentY(p.CurrentY() + 150);
            p.setFontSize(20);
        }
        const std::size_t count = sheet_.rows.size();
        for (std::size_t i = 0; i < count; ++i) {
            events_.DoEvents();
            printRow(sheet_.rows[i]);
            // No page of headings alone after the last row.
            if (i + 1 < count && frame_.pageBreakDue())
                frame_.entetepage(header_);
        }
        frame_.finish();
    }

private:
    // The page width is split in three: the two teams and the result each start 500 twips into
    // their third in the headings and 1000 twips in the rows.
    double third() const { return printer_.Width() / 3.0; }

    void headings(Printer& p)
    {
        p.setCurrentX(500);
        p.Print(QStringLiteral("Equipe 1"), StaysOnLine);
        p.setCurrentX(third() + 500);
        p.Print(QStringLiteral("Equipe 2"), StaysOnLine);
        p.setCurrentX(2 * third() + 500);
        p.Print(QStringLiteral("Résultats"), EndsLine);
        p.Line(400, p.CurrentY(), p.Width() - 500, p.CurrentY());
        p.setCurrentY(p.CurrentY() + 150);
    }

    void printRow(const RecordedResultRow& row)
    {
        Printer& p = printer_;
        p.setFontBold(false);
        // The players mode takes a smaller lead before the row and adds 100 twips after it.
        p.setCurrentY(p.CurrentY() + (mode_ == resultsWithPlayers ? 280 : 320));
        p.setCurrentX(1000);
        printTeam(row.team1, row.equipe1);
        p.setCurrentX(third() + 1000);
        // An equipe2 of 0 marks a row with no second team; its cell is printed cut to 10
        // characters, even in the players mode.
        if (row.equipe2 == 0)
            p.Print(vb::PadRight(vb::Left(row.team2, 10), 10), StaysOnLine);
        else
            printTeam(row.team2, row.equipe2);
        p.setCurrentX(2 * third() + 1000);
        // Example: scores "7" and "13" give "07-13".
        const QString result = cadrezero(static_cast<std::int64_t>(vb::Val(row.score1)), 2) + u'-'
                               + cadrezero(static_cast<std::int64_t>(vb::Val(row.score2)), 2);
        p.Print(vb::PadRight(vb::Left(result, 5), 5), StaysOnLine);
        // The parts of the row stay on one line until this empty Print ends it.
        p.Print(QString(), EndsLine);
        if (mode_ == resultsWithPlayers)
            p.setCurrentY(p.CurrentY() + 100);
        p.Line(400, p.CurrentY(), p.Width() - 500, p.CurrentY());
    }

    void printTeam(const QString& cell, std::int32_t team)
    {
        Printer& p = printer_;
        if (mode_ != resultsWithPlayers) {
            p.Print(vb::PadRight(vb::Left(cell, 10), 10), StaysOnLine);
            return;
        }
        // The team cell is read as a number and padded to three digits. The players' lines then
        // print at 8 points from the X right after it.
        p.Print(cadrezero(static_cast<std::int64_t>(vb::Val(cell)), 3) + u' ', StaysOnLine);
        const double x = p.CurrentX();
        const double y = p.CurrentY();
        p.setFontSize(8);
        // A team missing from players_ gets an empty list and prints no player line.
        for (const QString& line : players_.value(team)) {
            p.setCurrentX(x);
            p.Print(line, EndsLine);
        }
        // The position goes back to the start of the row, so the next column and the score print
        // on the row's line and not below the player lines.
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.setFontSize(20);
    }

    Printer& printer_;
    ui::PacedEvents events_;
    PageFrame frame_;
    std::int16_t mode_;
    const RecordedResultsSheet& sheet_;
    PageHeader header_;
    QHash<std::int32_t, QStringList> players_;  // by team, with the players' names
};

}  // namespace

print::PrintOutcome imprresultats(std::int16_t mode, const RecordedResultsSheet& sheet)
{
    // An unknown mode returns a default outcome before the busy cursor or a printer is opened.
    if (mode != resultsNumbersOnly && mode != resultsWithPlayers)
        return {};
    ui::BusyScope busy;
    Printer printer = Printer::forReport(QStringLiteral("Résultats enregistrés"));
    ResultsPrintout(printer, mode, sheet).print();
    return printer.outcome();
}

}  // namespace qv::printing
