#include "Actions.h"

#include "BenchClock.h"
#include "InsertFloor.h"
#include "app/AreaNavigation.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/TournamentContext.h"
#include "draws/StoredDrawTables.h"
#include "draws/StoredDrawText.h"
#include "draws/TabParties.h"
#include "draws/TableOfGamesRows.h"
#include "platform/db/InstallSettings.h"
#include "platform/print/Printer.h"
#include "platform/print/QtPrinterBackend.h"
#include "platform/print/RecordingScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/support/UserInput.h"
#include "results/Palmares.h"
#include "results/RankingGames.h"
#include "results/ResultListGrid.h"
#include "results/ResultLists.h"
#include "results/ResultStore.h"
#include "results/ResultWindow.h"
#include "results/manqres.h"
#include "results/valresu.h"
#include "tournaments/EntryStore.h"
#include "tournaments/PlayerLists.h"
#include "tournaments/TournamentStore.h"
#include "tournaments/listjo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

namespace qv::bench {

namespace {

using namespace ui::testing;

constexpr std::int16_t lastRound = benchRounds;  // the round still without results

// Lets the windows run until the condition holds; a minute without it is a fault of the bench.
template <class Condition>
void settle(Condition&& holds)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        QCoreApplication::processEvents();
        if (clock.elapsed() > 60000)
            throw std::runtime_error("a window never got to where the action ends");
    }
    QCoreApplication::processEvents();
}

template <class T>
T& window()
{
    return ui::forms().get<T>();
}

results::ResultWindow& resultWindow()
{
    return static_cast<results::ResultWindow&>(
        ui::forms().get(common::windowName(common::ResultWindow::EResultats_treize)));
}

bool shown(const QString& name)
{
    const ui::Form* form = ui::forms().find(name);
    return form && form->Visible();
}

bool listsRefilled()
{
    return results::manqresajour() == results::upToDate && results::valresuajour() == results::upToDate;
}

bool formedTeams(const BenchCase& c) { return c.style->nbparequipe == 1; }

ActionFigures figures(const BestTimes& best) { return {best.ms, best.floorMs}; }

// The entry numbers of a round's formed teams, in one read: what the lists' team cells need.
void readRoundEntries(db::Database& db, std::int32_t concours)
{
    auto rs = db.OpenSnapshot(db::Sql("select e.equipe, g.numengag from Evolution e cross join Engages g"
                                      " where g.concours=e.concours and g.codtirage=e.joueur"
                                      " and e.concours=? and e.tour=?"),
                              {concours, lastRound});
    while (!rs.EOF())
        rs.MoveNext();
}

// What both lists read for the last round.
void readLists(db::Database& db, const BenchCase& c)
{
    results::gamesWithoutResult(db, c.concours, lastRound);
    results::gamesRecordedOrByes(db, c.concours, lastRound);
    if (formedTeams(c))
        readRoundEntries(db, c.concours);
}

void resetScore(db::Database& db, std::int32_t concours, std::int32_t equipe1)
{
    db.Execute(db::Sql("update scores set score_1=null, score_2=null where concours=? and tour=? and equipe_1=?"),
               {concours, lastRound, equipe1});
}

std::optional<std::int16_t> storedScore(db::Database& db, std::int32_t concours, std::int32_t equipe1)
{
    const auto game = results::gameWithFirstTeam(db, concours, lastRound, equipe1);
    return game ? game->score1 : std::nullopt;
}

}  // namespace

Actions::Actions(app::Roruri& main, const QString& folder, int runs)
    : main_(main), db_(common::bdd()), folder_(folder), runs_(runs)
{}

void Actions::closeWorkWindows()
{
    for (const app::Area area : {app::Area::Resultats, app::Area::Equipes})
        app::closeWindows(app::windowsClosedBy(area));
    app::closeWindow(app::resultWindowInUse());
    QCoreApplication::processEvents();
}

// ---- the result window

void Actions::prepareResultWindow(const BenchCase& c)
{
    closeWorkWindows();
    common::chargeconcours(c.concours);
    results::manqresajour() = results::outOfDate;
    results::valresuajour() = results::outOfDate;
}

void Actions::clickResults()
{
    main_.f_resultats_Click();
    settle(listsRefilled);
}

void Actions::openResultWindow(const BenchCase& c)
{
    prepareResultWindow(c);
    clickResults();
}

ActionFigures Actions::openResults(const BenchCase& c)
{
    const Timed open{[&] { clickResults(); }, [&] { prepareResultWindow(c); }};
    const Timed floor{[&] {
        results::highestTournament(db_);
        results::tournamentNumbers(db_);
        results::highestRoundDrawn(db_, c.concours);
        for (std::int16_t tour = 1; tour <= benchRounds; ++tour)
            results::missingResultCount(db_, c.concours, tour);
        readLists(db_, c);
    }};
    return figures(bestInTurn(runs_, open, floor));
}

ActionFigures Actions::storeScore(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    auto& missing = window<results::manqres>();
    const results::ShownGame game = results::gameOfRow(missing.les_resultats, 1, lastRound);
    const QString typed = missing.les_resultats.TextMatrix(1, 0);
    const auto undo = [&] { resetScore(db_, c.concours, game.equipe1); };
    const Timed store{[&] {
                          key(w.Score1, Qt::Key_Return);
                          settle(listsRefilled);
                      },
                      [&] {
                          clickCell(missing.les_resultats, 1, 0);
                          focus(w.Score1);
                          w.Score1.Text(QStringLiteral("7"));
                      },
                      [&] {
                          if (storedScore(db_, c.concours, game.equipe1) != 7)
                              throw std::runtime_error("the score was not stored");
                          undo();
                          results::refreshResultLists();
                          settle(listsRefilled);
                      }};
    const Timed floor{[&] {
                          if (formedTeams(c)) {
                              const auto code = results::drawCodeOfEntry(db_, c.concours, typed.toInt());
                              results::teamOfPlayer(db_, c.concours, lastRound, code.value_or(0));
                          }
                          results::gameWithFirstTeam(db_, c.concours, lastRound, game.equipe1);
                          results::writeScores(db_, c.concours, lastRound, game.equipe1, 7, 13);
                          results::missingResultCount(db_, c.concours, lastRound);
                          readLists(db_, c);
                      },
                      [] {}, undo};
    return figures(bestInTurn(runs_, store, floor));
}

ActionFigures Actions::findGame(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    auto& missing = window<results::manqres>();
    const QString typed = missing.les_resultats.TextMatrix(1, 0);
    const results::ShownGame game = results::gameOfRow(missing.les_resultats, 1, lastRound);
    const Timed find{[&] { key(w.Equipe1, Qt::Key_Return); },
                     [&] {
                         w.clearGame();
                         focus(w.Equipe1);
                         w.Equipe1.Text(typed);
                     },
                     [&] {
                         if (w.Equipe2.Text().isEmpty())
                             throw std::runtime_error("the game was not found");
                     }};
    const Timed floor{[&] {
        if (formedTeams(c))
            results::drawCodeOfEntry(db_, c.concours, typed.toInt());
        results::gameWithFirstTeam(db_, c.concours, lastRound, game.equipe1);
        if (formedTeams(c))
            results::entryOfDrawCode(db_, c.concours, game.equipe2);
    }};
    return figures(bestInTurn(runs_, find, floor));
}

ActionFigures Actions::openRanking(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    const Timed rank{[&] { w.valtir_Click(); }, [] {},
                     [&] {
                         if (window<results::Palmares>().Résultats.Rows() - 1 != c.entries)
                             throw std::runtime_error("the ranking does not list every entry");
                     }};
    return figures(bestInTurn(runs_, rank, Timed{[&] { results::readRankingGames(db_, c.concours); }}));
}

std::optional<ActionFigures> Actions::printRanking(const BenchCase& c)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return std::nullopt;
    openResultWindow(c);
    resultWindow().valtir_Click();
    auto& palmares = window<results::Palmares>();
    print::PrintRecord pages;
    {
        print::RecordingScope recording;
        palmares.imprimer_Click();
        pages = recording.last();
    }
    const Timed print{[&] { palmares.imprimer_Click(); }, [] {},
                      [&] {
                          const print::PrintOutcome printed = print::Printer::lastOutcome();
                          if (printed.kind != print::PrintOutcome::Kind::PdfFile)
                              throw std::runtime_error("the ranking was not printed into a PDF file");
                          QFile::remove(printed.where);
                      }};
    const QString painted = folder_ + QStringLiteral("/painted.pdf");
    const Timed paint{[&] { paintPages(pages, painted); }, [] {}, [&] { QFile::remove(painted); }};
    ActionFigures f = figures(bestInTurn(runs_, print, paint));
    f.pages = std::max(1, pages.pages);
    f.ms /= f.pages;
    f.floorMs /= f.pages;
    return f;
}

ActionFigures Actions::openTableOfGames(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    const auto filled = [] {
        return shown(QStringLiteral("TabParties")) && window<draws::TabParties>().tableau.ListCount() > 0;
    };
    const Timed open{[&] {
                         w.hit_Click();
                         settle(filled);
                     },
                     [] { ui::forms().Unload(QStringLiteral("TabParties")); }};
    const auto& context = common::currentTournament();
    const Timed floor{[&] { draws::readTableOfGames(db_, c.concours, context.nbterrains, context.nbparequipe); }};
    return figures(bestInTurn(runs_, open, floor));
}

// ---- the entry window

void Actions::prepareEntryWindow(const BenchCase& c)
{
    closeWorkWindows();
    common::chargeconcours(c.concours);
}

bool Actions::entryWindowShown()
{
    return shown(QStringLiteral("Ejoueurs")) && shown(QStringLiteral("listjo")) && shown(QStringLiteral("listengag"));
}

void Actions::clickEntries()
{
    main_.f_joueurs_Click();
    settle(entryWindowShown);
}

void Actions::openEntryWindow(const BenchCase& c)
{
    prepareEntryWindow(c);
    clickEntries();
}

ActionFigures Actions::openEntries(const BenchCase& c)
{
    const Timed open{[&] { clickEntries(); }, [&] { prepareEntryWindow(c); }};
    const Timed floor{[&] {
        tournaments::tournamentNumbers(db_);
        tournaments::tournamentEntries(db_, c.concours);
        tournaments::playersNotEnteredIn(db_, c.concours);
        tournaments::entriesWithPlayers(db_, c.concours);
    }};
    return figures(bestInTurn(runs_, open, floor));
}

ActionFigures Actions::refillKnownPlayers(const BenchCase& c)
{
    openEntryWindow(c);
    auto& players = window<tournaments::listjo>();
    return figures(bestInTurn(runs_, Timed{[&] { players.Form_Activate(); }},
                              Timed{[&] { tournaments::playersNotEnteredIn(db_, c.concours); }}));
}

ActionFigures Actions::searchKnownPlayer(const BenchCase& c)
{
    openEntryWindow(c);
    auto& players = window<tournaments::listjo>();
    const QStringList typed = {QStringLiteral("Mor"), QStringLiteral("Dup"), QStringLiteral("Vin"),
                               QStringLiteral("Lam"), QStringLiteral("Gir")};
    int next = 0;
    focus(players.recherche);
    return figures(bestInTurn(runs_, Timed{[&] { players.recherche.Text(typed[next++ % typed.size()]); },
                                           [&] { players.recherche.Text(QString()); }}));
}

// ---- stored draws

ActionFigures Actions::importStoredDraw(int players)
{
    closeWorkWindows();
    const QString path = folder_ + QStringLiteral("/stored.csv");
    const auto writeFile = [&](int nbj) {
        const std::string text = test::storedDrawText(nbj, 2, benchRounds);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
            throw std::runtime_error("cannot write the stored file");
    };
    // A full table: a large stored draw is there already.
    constexpr int heldPlayers = 4096;
    if (draws::readStoredRows(db_, 2, heldPlayers).empty()) {
        writeFile(heldPlayers);
        if (draws::majmelee(db_, 2, path, heldPlayers) != 0)
            throw std::runtime_error("the held stored file does not import");
    }
    // The rows the floor inserts are those the import leaves.
    writeFile(players);
    if (draws::majmelee(db_, 2, path, players) != 0)
        throw std::runtime_error("the stored file does not import");
    const std::vector<draws::StoredRow> rows = draws::readStoredRows(db_, 2, players);
    InsertFloor floor(folder_ + QStringLiteral("/melees.mde"), db::InstallSettings::read(folder_).password);
    const Timed import{[&] {
                           if (draws::majmelee(db_, 2, path, players) != 0)
                               throw std::runtime_error("the stored file does not import");
                       },
                       [&] { db_.Execute(db::Sql("delete from melee2 where njoueurs=?"), {players}); }};
    // The floor times its own inserts, without the removal of its rows that follows them.
    double insertsMs = 1e18;
    ActionFigures f = figures(bestInTurn(
        runs_, import, Timed{[&] { insertsMs = std::min(insertsMs, floor.timeStoredRows(-players, rows)); }}));
    f.floorMs = insertsMs;
    return f;
}

// ---- Qt's own painting of the recorded pages

void paintPages(const print::PrintRecord& record, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&printer);
    const double dots = printer.resolution() / 1440.0;
    auto device = [&](double value, print::ScaleUnit unit) { return print::toTwips(value, unit) * dots; };
    std::optional<print::PrinterFont> current;
    double ascent = 0;
    auto text = record.texts.begin();
    auto line = record.lines.begin();
    for (int page = 1; page <= record.pages; ++page) {
        if (page > 1)
            printer.newPage();
        for (; text != record.texts.end() && text->page == page; ++text) {
            if (!current || current->name != text->font.name || current->size != text->font.size
                || current->bold != text->font.bold || current->italic != text->font.italic) {
                current = text->font;
                QFont font(print::QtPrinterBackend::servedFamily(text->font.name));
                font.setPointSizeF(text->font.size);
                font.setBold(text->font.bold);
                font.setItalic(text->font.italic);
                painter.setFont(QFont(font, &printer));
                ascent = QFontMetricsF(painter.font(), &printer).ascent();
            }
            painter.drawText(QPointF(device(text->x, text->unit), device(text->y, text->unit) + ascent), text->text);
        }
        for (; line != record.lines.end() && line->page == page; ++line)
            painter.drawLine(QLineF(device(line->x1, line->unit), device(line->y1, line->unit),
                                    device(line->x2, line->unit), device(line->y2, line->unit)));
    }
    painter.end();
}

}  // namespace qv::bench
