// "doublons.csv" after a draw: the repeated pairings of the tournament just drawn only, and an
// earlier file kept whole when the new one cannot be made.

#include "TournamentRows.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawEntries.h"
#include "draws/DrawWriter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace qv::draws {
namespace {

using db::Sql;

class DoublonsFileTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    db::Database bdd = folder.openDatabase();
    QString path = folder.file(QString::fromUtf8(doublonsFileName));

    // Six formed teams over four rounds: the fourth round repeats the first.
    std::int32_t drawnFormedTeams()
    {
        test::TournamentSettings settings;
        settings.tirage = 0;
        settings.type = QStringLiteral("3 - Tête à tête");
        settings.nbterrains = 10;
        const auto concours = test::addTournament(bdd, settings);
        test::addEntries(bdd, concours, 6);
        DrawInput input;
        const auto entries = readTournamentEntries(bdd, concours);
        input.entries = entries.entries;
        input.tirage = DrawStyle::tirageequipes;
        input.nbparties = 4;
        input.nbterrains = 10;
        SeededRandomSource random(5);
        writeDraw(bdd, concours, entries, planDraw(input, random), [](const QString&) {});
        return concours;
    }

    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

TEST_F(DoublonsFileTest, ListsTheRepeatedOpponentsOfTheTournamentJustDrawn)
{
    const auto earlier = drawnFormedTeams();
    const auto concours = drawnFormedTeams();
    ASSERT_NE(earlier, concours);

    ecritdoublons(bdd, concours, path);

    EXPECT_EQ(fileBytes(), QByteArray("Tour -> ;004;  001; C ;004\r\n"
                                      "Tour -> ;004;  002; C ;005\r\n"
                                      "Tour -> ;004;  003; C ;006\r\n"));
}

TEST_F(DoublonsFileTest, NoRepeatGivesAnEmptyFileInPlaceOfTheEarlierOne)
{
    test::TournamentSettings settings;
    settings.tirage = 0;
    settings.type = QStringLiteral("3 - Tête à tête");
    const auto concours = test::addTournament(bdd, settings);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien\r\n");
    }
    ecritdoublons(bdd, concours, path);
    EXPECT_EQ(fileBytes(), QByteArray());
}

TEST_F(DoublonsFileTest, AFailureKeepsTheEarlierFileWhole)
{
    const auto concours = drawnFormedTeams();
    ecritdoublons(bdd, concours, path);
    const QByteArray before = fileBytes();

    bdd.Execute(Sql("drop view \"Doublons_opposés\""));
    EXPECT_ANY_THROW(ecritdoublons(bdd, concours, path));
    EXPECT_EQ(fileBytes(), before);

    EXPECT_ANY_THROW(ecritdoublons(bdd, concours, folder.file(QStringLiteral("absent/doublons.csv"))));
}

}  // namespace
}  // namespace qv::draws
