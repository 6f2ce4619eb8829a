// The draw window's actions: choosing a tournament, the draw button; and the import of a
// stored-draw file.

#include "ActionSupport.h"
#include "Actions.h"

#include "InsertFloor.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/TournamentCodes.h"
#include "common/TournamentRow.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/DrawEntries.h"
#include "draws/DrawMessages.h"
#include "draws/DrawnTournament.h"
#include "draws/StoredDrawTables.h"
#include "draws/StoredDrawText.h"
#include "draws/Tirages.h"
#include "draws/engine/DrawPlan.h"
#include "draws/engine/RandomSource.h"
#include "platform/db/InstallSettings.h"
#include "platform/ui/support/UserInput.h"

#include <QFile>

namespace qv::bench {

namespace {

using namespace ui::testing;

// Leftover players whose byes do not work out over the rounds bring a question at each
// activation of the draw window: Cancel goes on without the extra round, as a tournament
// without one does.
const BenchBoxes::Answer byesAnswer{draws::byesQuestion(), ui::vbCancel, QString()};

InsertFloor insertFloor(const QString& folder)
{
    return InsertFloor(folder + QStringLiteral("/melees.mde"), db::InstallSettings::read(folder).password);
}

// The engine's plan of the tournament's entries, as the floor of a draw computes it.
class FloorPlan {
public:
    FloorPlan(db::Database& db, const BenchCase& c)
        : entries_(draws::readTournamentEntries(db, c.toDraw)),
          input_(test::drawInputOf(db, entries_, drawSettingsOf(*c.style, benchRounds, pitchesOf(db, c.toDraw))))
    {}

    const std::vector<std::int64_t>& codeeng() const { return entries_.codeeng; }
    draws::DrawPlan plan() const
    {
        draws::SeededRandomSource random(1);
        draws::DrawPlan plan = draws::planDraw(input_, random);
        if (!plan.verdict.ok())
            throw std::runtime_error("the engine refuses the floor's draw");
        return plan;
    }

private:
    draws::TournamentEntries entries_;
    draws::DrawInput input_;
};

void checkDrawn(db::Database& db, std::int32_t concours)
{
    if (common::tournamentProgress(db, concours) != common::tiragetermine)
        throw std::runtime_error("the draw was not made");
}

}  // namespace

void Actions::openDrawWindow(std::int32_t concours)
{
    closeWorkWindows();
    common::chargeconcours(concours);
    main_.f_tirages_Click();
    settle([] { return ui::forms().isShown(QStringLiteral("Tirages")); });
}

ActionFigures Actions::chooseTournamentOfDraws(const BenchCase& c)
{
    const BenchBoxes::Answering answers(boxes_, {byesAnswer});
    openDrawWindow(c.concours);
    auto& w = window<draws::Tirages>();
    const Timed choose{[&] { key(w.listconcours, Qt::Key_Return); },
                       [&] {
                           focus(w.listconcours);
                           w.listconcours.Text(common::cadrezero(c.concours, 6));
                       },
                       [&] {
                           if (w.sizes().nbj != c.players())
                               throw std::runtime_error("the draw window does not count the entries");
                       }};
    const Timed floor{[&] {
        common::seekTournament(db_, c.concours);
        draws::countEntries(db_, c.concours);
    }};
    return {timed(choose, floor)};
}

// The floor: the engine's plan of the same entries, and its rows through bare statements.
ActionFigures Actions::draw(const BenchCase& c)
{
    const BenchBoxes::Answering answers(boxes_, {byesAnswer, {draws::redrawQuestion(), ui::vbYes, QString()}});
    openDrawWindow(c.toDraw);
    auto& w = window<draws::Tirages>();
    // Each run draws the tournament from no draw, as the floor writes its rows.
    const Timed drawn{[&] { w.Command1_Click(); }, [&] { common::deleteDraw(db_, c.toDraw); },
                      [&] { checkDrawn(db_, c.toDraw); }};
    const FloorPlan floorPlan(db_, c);
    InsertFloor floor = insertFloor(folder_);
    const Timed planned{[&] { floor.insertDraw(-c.toDraw, floorPlan.codeeng(), floorPlan.plan()); }, [] {},
                        [&] { floor.removeDraw(-c.toDraw); }};
    return {timed(drawn, planned)};
}

// The draw button on a tournament drawn already, "Oui" answered: the earlier draw is deleted
// as the new one is written; the floor deletes the rows of a draw as large in the same
// transaction as it writes its own.
ActionFigures Actions::redraw(const BenchCase& c)
{
    const BenchBoxes::Answering answers(boxes_, {byesAnswer, {draws::redrawQuestion(), ui::vbYes, QString()}});
    openDrawWindow(c.toDraw);
    auto& w = window<draws::Tirages>();
    if (common::tournamentProgress(db_, c.toDraw) != common::tiragetermine)
        w.Command1_Click();
    checkDrawn(db_, c.toDraw);
    const Timed drawn{[&] { w.Command1_Click(); }, [] {}, [&] { checkDrawn(db_, c.toDraw); }};
    const FloorPlan floorPlan(db_, c);
    InsertFloor floor = insertFloor(folder_);
    const Timed replaced{[&] { floor.replaceDraw(-c.toDraw, floorPlan.codeeng(), floorPlan.plan()); },
                         [&] { floor.insertDraw(-c.toDraw, floorPlan.codeeng(), floorPlan.plan()); },
                         [&] { floor.removeDraw(-c.toDraw); }};
    return {timed(drawn, replaced)};
}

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
    db_.Execute(db::Sql("delete from melee2 where njoueurs=?"), {players});
    if (draws::majmelee(db_, 2, path, players) != 0)
        throw std::runtime_error("the stored file does not import");
    const std::vector<draws::StoredRow> rows = draws::readStoredRows(db_, 2, players);
    InsertFloor floor = insertFloor(folder_);
    const Timed import{[&] {
                           if (draws::majmelee(db_, 2, path, players) != 0)
                               throw std::runtime_error("the stored file does not import");
                       },
                       [&] { db_.Execute(db::Sql("delete from melee2 where njoueurs=?"), {players}); }};
    const Timed inserts{[&] { floor.insertStoredRows(-players, rows); }, [] {},
                        [&] { floor.removeStoredRows(-players); }};
    return {timed(import, inserts)};
}

}  // namespace qv::bench
