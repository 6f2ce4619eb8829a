// "doublons.csv" after a draw: the repeated pairings of the tournament just drawn only, and an
// earlier file kept whole when the new one cannot be made.

#include "draws/DoublonsFile.h"
#include "draws/DrawEntries.h"
#include "draws/DrawWriter.h"
#include "platform/db/Files.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"
#include "support/rows/TournamentRows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace qv::draws {
namespace {

using db::Sql;

// Each test gets a fresh temporary program folder and a database opened in it. bdd and path are
// both built from folder, so folder must stay declared first.
class DoublonsFileTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    db::Database bdd = folder.openDatabase();
    QString path = folder.file(QString::fromUtf8(doublonsFileName));

    // A tournament of these settings, its entries registered, drawn with this seed.
    std::int32_t drawn(const test::TournamentSettings& settings, int entries, DrawStyle style, int nbparequipe,
                       std::uint64_t seed)
    {
        // Adds the tournament, registers its entries and reads them back as the draw will see
        // them, then fills the engine input from the settings.
        const auto concours = test::addTournament(bdd, settings);
        test::addEntries(bdd, concours, entries);
        DrawInput input;
        const auto read = readTournamentEntries(bdd, concours);
        input.entries = read.entries;
        input.tirage = style;
        input.nbparequipe = nbparequipe;
        input.nbparties = settings.nbparties;
        input.nbterrains = settings.nbterrains;
        // A fixed seed, so the tests below can spell out the exact rows and file bytes this draw
        // gives.
        SeededRandomSource random(seed);
        // The status callback throws its texts away.
        writeDraw(bdd, concours, read, planDraw(input, random), [](const QString&) {});
        return concours;
    }

    // Six formed teams over four rounds: the fourth round repeats the first.
    std::int32_t drawnFormedTeams()
    {
        test::TournamentSettings settings = test::formedTeams();
        // Ten pitches, more than the three games six teams play each round.
        settings.nbterrains = 10;
        return drawn(settings, 6, DrawStyle::tirageequipes, 1, 5);
    }

    // Twelve doublette players over seven rounds: teams and opponents repeat on either side.
    std::int32_t drawnMelee()
    {
        test::TournamentSettings settings;
        settings.nbparties = 7;
        return drawn(settings, 12, DrawStyle::tiragemelee, 2, 11);
    }

    // Joins the first three columns of each row as integers with spaces. For example a repeated
    // pairing of round 3 between players 5 and 12 gives "3 5 12".
    QStringList rows(const db::Sql& sql)
    {
        QStringList found;
        for (auto rs = bdd.OpenSnapshot(sql); !rs.EOF(); rs.MoveNext())
            found << QStringLiteral("%1 %2 %3").arg(rs[0].toInt()).arg(rs[1].toInt()).arg(rs[2].toInt());
        return found;
    }

    // A missing file reads as "(none)", so it cannot be taken for the empty file another test
    // expects.
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

TEST_F(DoublonsFileTest, ListsTheRepeatedOpponentsOfTheTournamentJustDrawn)
{
    // Both tournaments have the same shape and seed, so the earlier one holds the same repeats. A
    // file of only three lines therefore shows that the earlier tournament's rows are left out.
    const auto earlier = drawnFormedTeams();
    const auto concours = drawnFormedTeams();
    ASSERT_NE(earlier, concours);

    ecritdoublons(bdd, concours, path);

    // Each line holds the round, the first team, C for a repeated opponent and the second team,
    // numbers padded to three digits and ended by CRLF.
    EXPECT_EQ(fileBytes(), QByteArray("Tour -> ;004;  001; C ;004\r\n"
                                      "Tour -> ;004;  002; C ;005\r\n"
                                      "Tour -> ;004;  003; C ;006\r\n"));
}

// The opponents' view finds a player's earlier games by player; its rows are those of the
// plain reading that walks every earlier game.
TEST_F(DoublonsFileTest, RepeatedOpponentsAreThoseOfEveryEarlierGameOnEitherSide)
{
    // A first tournament is drawn so that the database holds rows the view has to ignore.
    drawnMelee();
    const auto concours = drawnMelee();
    // The views and numconcours_courant() both read the current tournament.
    bdd.SetCurrentTournament(concours);
    // Lists each game's two players on opposite sides who already met, either way round, in an
    // earlier round of the same tournament.
    const QStringList plain =
        rows(Sql("SELECT DISTINCT s.tour, e1.joueur, e2.joueur FROM scores AS s"
                 " JOIN Evolution AS e1 ON e1.concours = s.concours AND e1.tour = s.tour AND e1.equipe = s.equipe_1"
                 " JOIN Evolution AS e2 ON e2.concours = s.concours AND e2.tour = s.tour AND e2.equipe = s.equipe_2"
                 " WHERE s.concours = numconcours_courant() AND EXISTS ("
                 "  SELECT 1 FROM scores AS p"
                 "  JOIN Evolution AS f1 ON f1.concours = p.concours AND f1.tour = p.tour AND f1.equipe = p.equipe_1"
                 "  JOIN Evolution AS f2 ON f2.concours = p.concours AND f2.tour = p.tour AND f2.equipe = p.equipe_2"
                 "  WHERE p.concours = s.concours AND p.tour < s.tour"
                 "   AND ((f1.joueur = e1.joueur AND f2.joueur = e2.joueur) OR (f1.joueur = e2.joueur AND f2.joueur = "
                 "e1.joueur)))"
                 " ORDER BY s.tour, e1.joueur, e2.joueur"));
    // More than five rows, so the two lists cannot match just by both being empty.
    ASSERT_GT(plain.size(), 5);
    EXPECT_EQ(rows(Sql("select * from [Doublons_opposés]")), plain);
}

// The file is worked out from the rows in memory; it holds the views' rows, in their order.
TEST_F(DoublonsFileTest, TheFileHoldsTheRowsOfBothViews)
{
    drawnMelee();
    const auto concours = drawnMelee();
    bdd.SetCurrentTournament(concours);
    QStringList fromViews;
    // A marks repeated partners and C repeated opponents. The partners come first, as in the
    // expected lines.
    const std::pair<QStringList, const char*> views[] = {{rows(Sql("select * from [Doublons_Associés]")), "A"},
                                                         {rows(Sql("select * from [Doublons_opposés]")), "C"}};
    for (const auto& [viewRows, mark] : views)
        for (const QString& row : viewRows) {
            const QStringList n = row.split(u' ');
            // For example the row "3 5 12" under C becomes "Tour -> ;003;  005; C ;012".
            fromViews << QStringLiteral("Tour -> ;%1;  %2; %3 ;%4")
                             .arg(n[0].toInt(), 3, 10, QChar(u'0'))
                             .arg(n[1].toInt(), 3, 10, QChar(u'0'))
                             .arg(QString::fromLatin1(mark))
                             .arg(n[2].toInt(), 3, 10, QChar(u'0'));
        }
    ASSERT_GT(fromViews.filter(QStringLiteral("; A ;")).size(), 2);
    ASSERT_GT(fromViews.filter(QStringLiteral("; C ;")).size(), 2);
    EXPECT_EQ(doublonsLines(bdd, concours), fromViews);
}

TEST_F(DoublonsFileTest, NoRepeatGivesAnEmptyFileInPlaceOfTheEarlierOne)
{
    // The tournament is never drawn, so it has no repeats at all.
    test::TournamentSettings settings = test::formedTeams();
    const auto concours = test::addTournament(bdd, settings);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien\r\n");
    }
    ecritdoublons(bdd, concours, path);
    // The old "ancien" text is gone. An empty file takes its place rather than no file.
    EXPECT_EQ(fileBytes(), QByteArray());
}

TEST_F(DoublonsFileTest, AFailureKeepsTheEarlierFileWhole)
{
    const auto concours = drawnFormedTeams();
    ecritdoublons(bdd, concours, path);
    const QByteArray before = fileBytes();

    ASSERT_GT(before.size(), 2);
    {
        // Writes are capped at half the earlier file's size, so the new file fails part-way
        // through. The cap lasts only until the end of this block.
        test::FileSizeLimit diskFillsUp(before.size() / 2);
        EXPECT_THROW(ecritdoublons(bdd, concours, path), db::FileError);
    }
    EXPECT_EQ(fileBytes(), before);
    // No partial or temporary copy is left beside the file, hidden files included.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*doublons*")}, QDir::Files | QDir::Hidden),
              QStringList{"doublons.csv"});

    // With scores gone the reading itself fails, and the file is still left as it was.
    bdd.Execute(Sql("drop table scores"));
    EXPECT_ANY_THROW(ecritdoublons(bdd, concours, path));
    EXPECT_EQ(fileBytes(), before);

    // The folder "absent" does not exist, so the file cannot be opened and the call throws.
    EXPECT_ANY_THROW(ecritdoublons(bdd, concours, folder.file(QStringLiteral("absent/doublons.csv"))));
}

}  // namespace
}  // namespace qv::draws
