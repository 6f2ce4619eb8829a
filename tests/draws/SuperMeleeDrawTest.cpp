// The draw button on super-mêlée tournaments: rounds from the stored schedules or the formula,
// the byes step, a draw found impossible and a broken stored schedule, all on a database copy.

#include "DrawWindowTest.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawMessages.h"
#include "draws/Tirages.h"
#include "draws/engine/DrawVerdict.h"
#include "platform/ui/Forms.h"

#include <QFile>
#include <set>

namespace qv::draws {
namespace {

using db::Sql;
using ui::testing::click;
using namespace ui;

class SuperMeleeDrawTest : public DrawWindowTest {
protected:
    // Creates a super-mêlée tournament with the given number of rounds, pitches and type, adds its
    // entries, and returns its number; the type defaults to the one from a default
    // TournamentSettings.
    std::int32_t superMelee(int entries, std::int16_t nbparties, std::int16_t nbterrains,
                            const QString& type = test::TournamentSettings{}.type)
    {
        test::TournamentSettings settings;
        settings.tirage = common::tiragesuper;
        settings.type = type;
        settings.nbparties = nbparties;
        settings.nbterrains = nbterrains;
        const auto concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, entries);
        return concours;
    }

    // A round by draw codes, game after game in team-1 order: "1 9 v 5 13 (1), ...".
    QString roundText(std::int32_t concours, int tour)
    {
        QStringList games;
        // The draw codes of one team in one round, in rowid order, joined by spaces.
        const auto team = [&](std::int64_t equipe) {
            QStringList players;
            for (auto rs = bdd().OpenSnapshot(Sql("select joueur from Evolution where concours=? and tour=? and "
                                                  "equipe=? order by rowid"),
                                              {concours, tour, equipe});
                 !rs.EOF(); rs.MoveNext())
                players << rs["joueur"].toText();
            return players.join(u' ');
        };
        // One row per game, ordered by team 1; its pitch is the smallest terrain held by team 1's
        // Evolution rows in that round.
        for (auto rs = bdd().OpenSnapshot(Sql("select s.equipe_1, s.equipe_2, min(e.terrain) as terrain from scores s "
                                              "join Evolution e on e.concours=s.concours and e.tour=s.tour and "
                                              "e.equipe=s.equipe_1 where s.concours=? and s.tour=? "
                                              "group by s.equipe_1, s.equipe_2 order by s.equipe_1"),
                                          {concours, tour});
             !rs.EOF(); rs.MoveNext())
            games << QStringLiteral("%1 v %2 (%3)")
                         .arg(team(rs["equipe_1"].toLong()), team(rs["equipe_2"].toLong()), rs["terrain"].toText());
        return games.join(QStringLiteral(", "));
    }

    QString doublonsPath() const { return folder.file(QString::fromUtf8(doublonsFileName)); }
};

TEST_F(SuperMeleeDrawTest, WithoutStoredSchedulesTheFormulaDrawsEveryRound)
{
    // Emptying usys_t2 removes every stored schedule before the draw.
    bdd().Execute(Sql("delete from usys_t2"));
    const auto concours = superMelee(16, 2, 3);
    auto& w = shown(concours);
    click(w.Command1);

    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    // Rounds by draw codes, as the teams are composed from them.
    EXPECT_EQ(roundText(concours, 1), "1 9 v 5 13 (1), 2 10 v 6 14 (2), 3 11 v 7 15 (3), 4 12 v 8 16 (-4)");
    EXPECT_EQ(roundText(concours, 2), "1 11 v 6 16 (-4), 2 12 v 7 13 (2), 3 9 v 8 14 (3), 4 10 v 5 15 (1)");
    // Sixteen players split into teams of two with nobody left over, so no bye row is written.
    EXPECT_EQ(bdd().OpenSnapshot(Sql("select count(*) from tabexempts where concours=?"), {concours})[0].toLong(), 0);
    EXPECT_TRUE(QFile::exists(doublonsPath()));
}

TEST_F(SuperMeleeDrawTest, ThirteenDoublettesWithoutShooterOverFourRoundsSitOutInTurn)
{
    // Thirteen players on two pitches: each round twelve play and one sits out.
    const auto concours = superMelee(13, 4, 2);
    auto& w = shown(concours);
    click(w.Command1);

    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    EXPECT_EQ(bdd().OpenSnapshot(Sql("select avancement from Concours where concours=?"), {concours})[0].toLong(),
              common::tiragetermine);
    std::set<std::int64_t> out;
    for (int tour = 1; tour <= 4; ++tour) {
        auto byes =
            bdd().OpenSnapshot(Sql("select exempt from tabexempts where concours=? and tour=?"), {concours, tour});
        ASSERT_FALSE(byes.EOF()) << tour;
        // insert returns false for a code already in the set, so a second bye for the same player
        // fails here.
        EXPECT_TRUE(out.insert(byes["exempt"].toLong()).second) << "nobody sits out twice";
        // A player on a bye has no Evolution row in that round.
        EXPECT_EQ(bdd()
                      .OpenSnapshot(Sql("select count(*) from Evolution where concours=? and tour=? and joueur=?"),
                                    {concours, tour, byes["exempt"].toLong()})[0]
                      .toLong(),
                  0);
        EXPECT_EQ(bdd()
                      .OpenSnapshot(Sql("select count(distinct joueur) from Evolution where concours=? and tour=?"),
                                    {concours, tour})[0]
                      .toLong(),
                  12);
    }
    EXPECT_TRUE(out.count(13)) << "the leftover code sits out round 1";
}

// Twenty-seven triplettes without a shooter over four rounds of the installed schedules: the
// three leftover players play rounds 2 to 4 and meet nobody a second time.
TEST_F(SuperMeleeDrawTest, TheByesMakeNobodyMeetAgainWhereTheSchedulesLeaveRoom)
{
    const auto concours = superMelee(27, 4, 0, QStringLiteral("2 - Triplette"));
    auto& w = shown(concours);
    click(w.Command1);

    ASSERT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    // Twenty-seven players in triplettes leave three over in each of the four rounds: 3 × 4 = 12
    // bye rows.
    EXPECT_EQ(bdd().OpenSnapshot(Sql("select count(*) from tabexempts where concours=?"), {concours})[0].toLong(), 12);
    // An empty doublons list means no two players met twice.
    EXPECT_EQ(doublonsLines(bdd(), concours), QStringList());
}

// With the extra round: the four players who sat out over the four rounds play round 5, as
// teams 1 and 2, and their byes are marked.
TEST_F(SuperMeleeDrawTest, TheExtraRoundGathersThePlayersWhoSatOut)
{
    test::TournamentSettings settings;
    settings.tirage = common::tiragesuper;
    settings.tourComplementaire = 1;
    const auto concours = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours, 13);
    auto& w = shown(concours);
    click(w.Command1);

    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    std::set<std::int64_t> out;
    // aparié = 1 marks the byes whose players were gathered into the extra round.
    for (auto rs = bdd().OpenSnapshot(Sql("select exempt from tabexempts where aparié=1 and concours=?"), {concours});
         !rs.EOF(); rs.MoveNext())
        out.insert(rs["exempt"].toLong());
    std::set<std::int64_t> round5;
    for (auto rs = bdd().OpenSnapshot(Sql("select joueur from Evolution where tour=5 and concours=?"), {concours});
         !rs.EOF(); rs.MoveNext())
        round5.insert(rs["joueur"].toLong());
    EXPECT_EQ(out.size(), 4u);
    // Round 5 holds exactly the players of those four byes, no one else.
    EXPECT_EQ(round5, out);
    auto game =
        bdd().OpenSnapshot(Sql("select equipe_1, equipe_2 from scores where tour=5 and concours=?"), {concours});
    ASSERT_FALSE(game.EOF());
    EXPECT_EQ(game["equipe_1"].toLong(), 1);
    EXPECT_EQ(game["equipe_2"].toLong(), 2);
}

TEST_F(SuperMeleeDrawTest, ADrawFoundImpossibleKeepsTheEarlierDraw)
{
    // Eleven doublettes without shooter: three sit out each round, and over four rounds the
    // eight others cannot cover rounds 2 to 4. The counts refuse nothing without shooters.
    const auto concours = superMelee(11, 1, 0);
    // The first draw, with one round, succeeds; rounds are then raised to 4 directly in the
    // database.
    auto& w = shown(concours);
    click(w.Command1);
    ASSERT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    // The doublons file from the first draw is removed, so its absence afterwards shows the failed
    // draw wrote none.
    QFile::remove(doublonsPath());
    bdd().Execute(Sql("update Concours set nbparties=4 where concours=?"), {concours});
    // Unloading the window makes shown build a fresh one that reads the four rounds.
    forms().Unload(QStringLiteral("Tirages"));
    const QString before = test::drawDump(bdd(), concours);
    auto& again = shown(concours);

    // Two boxes are expected: the redraw question, answered Yes, and then the critical refusal
    // naming the missing pointer's bye.
    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    boxes.expectMsgBox(refusalMessage(DrawVerdict::failed(Failure::NoByeForPointer)), vbOKOnly + vbCritical,
                       programTitle());
    click(again.Command1);

    EXPECT_EQ(again.Text1.Text(), QStringLiteral("Echec du tirage"));
    // The failed draw leaves the earlier draw as it was in the database.
    EXPECT_EQ(test::drawDump(bdd(), concours), before);
    EXPECT_FALSE(QFile::exists(doublonsPath()));
}

TEST(SuperMeleeByesFailure, TellsWhoToDesignateForAShooterOrAPointer)
{
    // The shooter message ends "engagés" with no space before its CRLF; the pointer message has
    // one, and both texts are expected exactly.
    EXPECT_EQ(refusalMessage(DrawVerdict::failed(Failure::NoByeForShooter)),
              QStringLiteral("Tirage impossible,\r\nVous devez désigner un tireur parmi les pointeurs engagés\r\n"
                             "ou inscrire de nouveaux joueurs"));
    EXPECT_EQ(refusalMessage(DrawVerdict::failed(Failure::NoByeForPointer)),
              QStringLiteral("Tirage impossible,\r\nVous devez désigner un pointeur parmi les tireurs engagés \r\n"
                             "ou inscrire de nouveaux joueurs"));
}

TEST_F(SuperMeleeDrawTest, ABrokenStoredScheduleIsToldBeforeAnythingChanges)
{
    // A first draw of three rounds for sixteen players gives a drawn state to compare against.
    const auto concours = superMelee(16, 3, 0);
    auto& w = shown(concours);
    click(w.Command1);
    const QString before = test::drawDump(bdd(), concours);
    // Key (4 games, round 2) loses its last game.
    bdd().Execute(Sql("delete from usys_t2 where cle=? and partie=4"), {QString::fromLatin1("\x12\x14\x12\x12")});

    // Only this box is expected on the second click, with no redraw question before it; the broken
    // schedule is reported as "3 parties au lieu de 4".
    boxes.expectMsgBox(
        QStringLiteral("Tirage impossible,\r\nle programme de super mêlée enregistré pour 4 parties, "
                       "tour 2, est faux :\r\n3 parties au lieu de 4\r\nLe tirage précédent est conservé."),
        vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    click(w.Command1);

    EXPECT_EQ(test::drawDump(bdd(), concours), before);
}

TEST_F(SuperMeleeDrawTest, ASuperMeleeOfAnotherTeamSizeIsRefused)
{
    test::TournamentSettings settings;
    settings.tirage = common::tiragesuper;
    // A super mêlée of the tête-à-tête type is refused as a bad team size.
    settings.type = QStringLiteral("3 - Tête à tête");
    const auto concours = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours, 8);
    auto& w = shown(concours);

    boxes.expectMsgBox(refusalMessage(DrawVerdict::refused(Refusal::BadTeamSize)), vbOKOnly + vbExclamation,
                       QStringLiteral("Attention"));
    click(w.Command1);

    // The refusal writes no Evolution row for the tournament.
    EXPECT_EQ(bdd().OpenSnapshot(Sql("select count(*) from Evolution where concours=?"), {concours})[0].toLong(), 0);
}

}  // namespace
}  // namespace qv::draws
