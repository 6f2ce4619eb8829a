#pragma once
// The user's actions, each timed through the program's own windows (offscreen) as the best
// of several runs, beside the SQL it needs run alone (its floor). A printout is timed whole
// beside Qt's own painting of the same pages.

#include "BenchBoxes.h"
#include "BenchClock.h"
#include "BenchData.h"
#include "platform/db/Database.h"
#include "platform/print/PrintRecord.h"

#include <QString>
#include <functional>
#include <optional>

namespace qv::app {
class Roruri;
}

namespace qv::bench {

struct ActionFigures {
    BestTimes times;
    int pages = 0;         // of a printout
    bool slowest = false;  // the figures of the slowest run, not of the best
};

class Actions {
public:
    Actions(app::Roruri& main, BenchBoxes& boxes, const QString& folder, int runs);

    // On the result window of the tournament, opened by the main window's Résultats button.
    ActionFigures openResults(const BenchCase& c);
    ActionFigures chooseTournamentOfResults(const BenchCase& c);  // its number typed, Enter
    ActionFigures chooseRound(const BenchCase& c);                // a round typed, Enter
    ActionFigures storeScore(const BenchCase& c);                 // Enter in a score box, lists refilled
    ActionFigures correctScore(const BenchCase& c);  // a recorded game clicked in its list, a new score, Enter
    ActionFigures findGame(const BenchCase& c);      // Enter on a team typed in Equipe1
    ActionFigures openRanking(const BenchCase& c);
    ActionFigures completeRanking(const BenchCase& c);  // "Completer", both questions answered
    ActionFigures openTableOfGames(const BenchCase& c);
    // The printouts go into PDF files of the bench's folder: nullopt when a default printer
    // exists. The ranking is printed with palmares.csv, the recorded results with the names.
    std::optional<ActionFigures> printRanking(const BenchCase& c);
    std::optional<ActionFigures> printTableOfGames(const BenchCase& c);
    std::optional<ActionFigures> printResults(const BenchCase& c);

    // The entry window with its two lists, opened by the main window's Equipes button.
    ActionFigures openEntries(const BenchCase& c);
    ActionFigures chooseTournamentOfEntries(const BenchCase& c);  // its number typed, Enter
    ActionFigures saveEntry(const BenchCase& c);                  // a new entry's save button
    ActionFigures refillKnownPlayers(const BenchCase& c);         // as the entry window refreshes it
    ActionFigures searchKnownPlayer(const BenchCase& c);          // a name typed into the search box
    std::optional<ActionFigures> printEntries(const BenchCase& c);
    std::optional<ActionFigures> printLabels(const BenchCase& c);  // the range proposed, accepted

    // The draw window, opened by the main window's Tirages button.
    ActionFigures chooseTournamentOfDraws(const BenchCase& c);  // its number typed, Enter
    ActionFigures draw(const BenchCase& c);                     // the draw button on the tournament to draw
    ActionFigures redraw(const BenchCase& c);                   // the same once drawn, "Oui" to the question

    // A stored-draw file for that many doublette players imported into a full melee2.
    ActionFigures importStoredDraw(int players);

    // The tournament window, opened by the main window's Concours button.
    ActionFigures openTournaments(const BenchCase& c);
    ActionFigures saveTournament(const BenchCase& c);  // chosen there, dated today, "Valider", its draw kept

    // The maintenance menu on the whole database: "Sauvegarder-Réparer", then the restore of
    // that backup, both confirmed.
    ActionFigures backUp();
    ActionFigures restore();

private:
    // The best runs of the action and of its floor in turn; each run of the action starts once
    // every event left pending before it (paints, queued calls) has run, so that it counts only
    // what the action itself causes.
    BestTimes timed(const Timed& action, const std::optional<Timed>& floor = std::nullopt) const;
    void closeWorkWindows();
    void prepareResultWindow(const BenchCase& c);  // closed, with the tournament chosen
    void clickResults();                           // the main window's button, the lists refilled
    void openResultWindow(const BenchCase& c);
    void showRound(std::int16_t tour);  // typed in the round box, the lists refilled
    void prepareEntryWindow(const BenchCase& c);
    void clickEntries();  // the main window's button, the entry window and its lists shown
    void openEntryWindow(const BenchCase& c);
    void openDrawWindow(std::int32_t concours);
    void openRanking();
    void openTournamentWindow();
    // A printout timed whole against Qt's painting of the same pages; `print` prints once.
    std::optional<ActionFigures> printedWhole(const std::function<void()>& print);

    app::Roruri& main_;
    BenchBoxes& boxes_;
    db::Database& db_;
    QString folder_;
    int runs_;
};

// The recorded pages painted by Qt alone into a PDF file: what the same pages cost Qt itself.
void paintPages(const print::PrintRecord& record, const QString& path);

}  // namespace qv::bench
