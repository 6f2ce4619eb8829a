#pragma once
// The user's actions, each timed through the program's own windows (offscreen) as the best
// of several runs, beside the SQL it needs run alone (its floor).

#include "BenchData.h"
#include "platform/db/Database.h"
#include "platform/print/PrintRecord.h"

#include <QString>
#include <optional>

namespace qv::app {
class Roruri;
}

namespace qv::bench {

struct ActionFigures {
    double ms = 0;
    double floorMs = 0;  // 0: the action needs no SQL
    int pages = 0;       // a printout: both figures are per page
};

class Actions {
public:
    Actions(app::Roruri& main, const QString& folder, int runs);

    // On the result window of the tournament, opened by the main window's Résultats button.
    ActionFigures openResults(const BenchCase& c);
    ActionFigures storeScore(const BenchCase& c);  // Enter in Score1 until both lists are refilled
    ActionFigures findGame(const BenchCase& c);    // Enter on a team typed in Equipe1
    ActionFigures openRanking(const BenchCase& c);
    // The ranking printed with palmares.csv; nullopt when a default printer exists, since
    // the bench prints only into PDF files of its own folder.
    std::optional<ActionFigures> printRanking(const BenchCase& c);
    ActionFigures openTableOfGames(const BenchCase& c);

    // The entry window with its two lists, opened by the main window's Equipes button.
    ActionFigures openEntries(const BenchCase& c);
    ActionFigures refillKnownPlayers(const BenchCase& c);  // as the entry window refreshes it
    ActionFigures searchKnownPlayer(const BenchCase& c);   // a name typed into the search box

    // A stored-draw file for that many doublette players imported into a full melee2.
    ActionFigures importStoredDraw(int players);

private:
    void closeWorkWindows();
    void prepareResultWindow(const BenchCase& c);  // closed, with the tournament chosen
    void clickResults();                           // the main window's button, the lists refilled
    void openResultWindow(const BenchCase& c);
    void prepareEntryWindow(const BenchCase& c);
    static bool entryWindowShown();
    void clickEntries();  // the main window's button, the entry window and its lists shown
    void openEntryWindow(const BenchCase& c);

    app::Roruri& main_;
    db::Database& db_;
    QString folder_;
    int runs_;
};

// The recorded pages painted by Qt alone into a PDF file: what the same pages cost Qt itself.
void paintPages(const print::PrintRecord& record, const QString& path);

}  // namespace qv::bench
