/*
 * Checks the entry window Ejoueurs against a database seeded through TournamentTest: what it shows
 * when built, how its number box loads, proposes or refuses an entry number, how database failures
 * are reported, and which tournament it works on. Each test seeds tournaments, players and
 * entries, shows the window, then drives it with focus changes, typed text and keys, checking
 * captions, box contents and the focused control. A message box a step must raise is announced to
 * boxes before the step and checked with boxes.verify() after it, so an unexpected or missing box
 * fails the test.
 */
#include "TournamentTest.h"

#include "tournaments/Ejoueurs.h"

#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"

#include <functional>

using namespace qv;
using namespace qv::tournaments;
using namespace qv::ui;
using namespace qv::ui::testing;
using common::mes;

namespace {

// Adds a seeded tournament of eleven entries and helpers that type an entry number as a user would
// and read the focused control.
class EjoueursTest : public TournamentTest {
protected:
    // Entries 1 to 12 of a new tournament, entry 5 deleted; entry 7 a shooter.
    std::int32_t twelveEntries()
    {
        const auto n = addTournament();
        // Player i is named "Joueur i" with licence "Li" and club "Club", which the tests read
        // back after loading entry i.
        for (int i = 1; i <= 12; ++i)
            if (i != 5)
                addEntry(
                    n, i,
                    addPlayer(QStringLiteral("Joueur %1").arg(i), QStringLiteral("L%1").arg(i), QStringLiteral("Club")),
                    i == 7);
        return n;
    }

    // Enters the number box first, since entering it empties the entry, then leaves it for the
    // licence box; leaving is what loads the entry or raises the range refusal.
    static void typeEntryNumber(Ejoueurs& w, const QString& number)
    {
        focus(w.Equipe);
        w.Equipe.Text(number);
        focus(w.LicenceJ(0));
    }

    // The range refusal text: two message lines joined by CR LF.
    QString rangeMessage() const { return mes(81) + QStringLiteral("\r\n") + mes(82); }
    // Compared by address with the window's boxes.
    Control* focused() { return forms().ActiveControl(); }
};

TEST_F(EjoueursTest, BuildShowsTheTournamentItsCountsAndTheProposal)
{
    const auto n = twelveEntries();
    auto& w = showWindow<Ejoueurs>();
    EXPECT_EQ(w.tournoi(), n);
    EXPECT_EQ(common::currentTournament().numconcours, n);
    // The reference box shows the tournament number padded to six digits.
    EXPECT_EQ(w.référence.Text(), "000001");
    EXPECT_EQ(w.Caption(), "Enregistrement des joueurs");
    EXPECT_EQ(w.Lieuc.Caption(), "Lieu 1");
    EXPECT_EQ(w.datec.Caption(), "01/07/2030");
    EXPECT_EQ(w.typec.Caption(), "4xMélée Doub");
    // Eleven entries: twelve added, entry 5 skipped.
    EXPECT_EQ(w.Label7.Caption(), "11");
    // Entry 7 is the only shooter, hence the count of one.
    EXPECT_EQ(w.Label8.Caption(), mes(122) + " / 1 " + mes(135));
    // The proposal is the highest number plus one, 12 + 1 = 13, padded to four digits, even though
    // 5 is free.
    EXPECT_EQ(w.Equipe.Text(), "0013");
    EXPECT_EQ(w.Equipe.ListCount(), 11);
    // The list holds the eleven entries in order, so index 4 is 0006: 0001, 0002, 0003, 0004, then
    // 0006 since 5 is missing.
    EXPECT_EQ(w.Equipe.List(4), "0006");
    EXPECT_TRUE(w.Option1(0).Visible());
    EXPECT_FALSE(w.SupprimerC.Visible());
    EXPECT_EQ(focused(), &w.NomJ(0));
}

TEST_F(EjoueursTest, TournamentWithoutEntriesProposesFiveCharacterOne)
{
    addTournament(0, QStringLiteral("3 - Tête à tête"));
    auto& w = showWindow<Ejoueurs>();
    // With no entry the proposal is written with five characters.
    EXPECT_EQ(w.Equipe.Text(), "00001");
    EXPECT_EQ(w.Equipe.ListCount(), 0);
    EXPECT_EQ(w.Label7.Caption(), "0");
    EXPECT_EQ(w.Label8.Caption(), mes(121) + " / 0 " + mes(135));
    EXPECT_EQ(w.Caption(), "Enregistrement des équipes");
    EXPECT_FALSE(w.Option1(0).Visible());
    EXPECT_FALSE(w.Option1(1).Visible());
    EXPECT_EQ(w.typec.Caption(), "4xEquipe Tête");

    typeEntryNumber(w, QStringLiteral("40"));
    // With no entry, 40 is not refused with a message: the box falls back to 0001, now in four
    // characters.
    EXPECT_EQ(w.Equipe.Text(), "0001");
    // No entry yet, but a number no entry number can hold is still out of range.
    boxes.expectMsgBox(rangeMessage(), vbOKOnly, programTitle());
    // 99999999999 is beyond what a 32-bit integer holds; the test name and the expected box show
    // it is treated as out of range.
    typeEntryNumber(w, QStringLiteral("99999999999"));
    boxes.verify();
    EXPECT_EQ(w.Equipe.Text(), "0001");
    EXPECT_EQ(focused(), &w.Equipe);
}

TEST_F(EjoueursTest, EntryNumberIsLoadedProposedOrRefused)
{
    twelveEntries();
    auto& w = showWindow<Ejoueurs>();
    // Each case gives the typed text, whether the range box is expected, the number box afterwards
    // and the name box afterwards.
    const struct {
        const char* typed;
        bool refused;
        const char* shown;
        const char* name;  // the name box afterwards
    } cases[] = {
        {"5", false, "0013", ""},  // freed below the highest: the proposal
        {"7", false, "0007", "Joueur 7"}, {"0007", false, "0007", "Joueur 7"},
        {"2", false, "0002", "Joueur 2"}, {"13", false, "0013", ""},
        {"14", true, "0012", ""},         {"0", true, "0012", ""},
        {"abc", true, "0012", ""},        {"99999999999", true, "0012", ""},  // too large: as out of range
        {"32768", true, "0012", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Only refusals announce the range box; an accepted number must raise none.
        if (c.refused)
            boxes.expectMsgBox(rangeMessage(), vbOKOnly, programTitle());
        typeEntryNumber(w, QString::fromUtf8(c.typed));
        boxes.verify();
        EXPECT_EQ(w.Equipe.Text(), c.shown);
        EXPECT_EQ(w.NomJ(0).Text(), c.name);
        // An accepted number ends with the focus on the club box, a refused one sends it back to
        // the number box.
        EXPECT_EQ(focused(), c.refused ? static_cast<Control*>(&w.Equipe) : &w.Société);
        if (c.refused) {
            focus(w.LicenceJ(0));  // leaving the box then loads the highest entry
            EXPECT_EQ(w.NomJ(0).Text(), "Joueur 12");
        }
    }
    typeEntryNumber(w, QStringLiteral("7"));
    // Loading entry 7 fills licence, club and the shooter option, and shows the delete button.
    EXPECT_EQ(w.LicenceJ(0).Text(), "L7");
    EXPECT_EQ(w.Société.Text(), "Club");
    EXPECT_TRUE(w.Option1(0).Value());
    EXPECT_TRUE(w.SupprimerC.Visible());

    // Entering the box empties the entry and hides the delete button.
    focus(w.Equipe);
    EXPECT_EQ(w.NomJ(0).Text(), "");
    EXPECT_FALSE(w.SupprimerC.Visible());
    // The non-shooter option is selected again once the entry is emptied.
    EXPECT_TRUE(w.Option1(1).Value());

    // Enter loads, then moves to the name box.
    w.Equipe.Text(QStringLiteral("3"));
    // Return is sent without leaving the box, so the load here comes from the key alone.
    key(w.Equipe, Qt::Key_Return);
    EXPECT_EQ(w.NomJ(0).Text(), "Joueur 3");
    EXPECT_EQ(focused(), &w.NomJ(0));
}

TEST_F(EjoueursTest, ValiderWithATypedNumberTooLargeIsTheRefusalOfTheNumberBox)
{
    twelveEntries();
    auto& w = showWindow<Ejoueurs>();
    for (const char* typed : {"99999999999", "32768"}) {
        SCOPED_TRACE(typed);
        // Valider clicked with the number typed and the box not left yet.
        w.Equipe.Text(QString::fromUtf8(typed));
        w.NomJ(0).Text(QStringLiteral("Nouveau"));
        boxes.expectMsgBox(rangeMessage(), vbOKOnly, programTitle());
        w.Okc_Click();
        boxes.verify();
        // The count stays at eleven: nothing was stored for the refused number.
        EXPECT_EQ(count("select count(*) from Engages"), 11);
        // The box falls back to 0012, the highest entry, as for a refusal on leaving the box.
        EXPECT_EQ(w.Equipe.Text(), "0012");
        EXPECT_EQ(focused(), &w.Equipe);
    }
}

TEST_F(EjoueursTest, AnonymousEntryLoadsWithAnEmptyName)
{
    const auto n = addTournament();
    // The player of entry 1 is named 0001, its entry number padded to four digits, and loads with
    // an empty name while its licence still shows.
    addEntry(n, 1, addPlayer(QStringLiteral("0001"), QStringLiteral("L"), QStringLiteral("C")));
    addEntry(n, 2, addPlayer(QStringLiteral("0"), QStringLiteral("L"), QStringLiteral("C")));
    auto& w = showWindow<Ejoueurs>();
    typeEntryNumber(w, QStringLiteral("1"));
    EXPECT_EQ(w.NomJ(0).Text(), "");
    EXPECT_EQ(w.LicenceJ(0).Text(), "L");
    typeEntryNumber(w, QStringLiteral("2"));
    // The player named 0 of entry 2 keeps the name as stored.
    EXPECT_EQ(w.NomJ(0).Text(), "0");
}

// A database failure in the middle of a load is reported, and the window still loads the
// entries typed after it, as it still chooses a tournament after a failed choice.
TEST_F(EjoueursTest, AFailureWhileAnEntryLoadsOrATournamentIsChosenLeavesTheWindowWorking)
{
    const auto n = twelveEntries();
    auto& w = showWindow<Ejoueurs>();
    // The table is out of the way while the action runs.
    const auto failing = [&]<std::size_t N>(const char(&table)[N], const std::function<void()>& action) {
        SCOPED_TRACE(table);
        bdd().Execute(db::Sql("alter table ") << table << " rename to Absente");
        boxes.expectMsgBox(QStringLiteral("Erreur de la base de données :\r\nno such table: %1").arg(table),
                           vbOKOnly + vbCritical, QStringLiteral("Erreur"));
        action();
        boxes.verify();
        bdd().Execute(db::Sql("alter table Absente rename to ") << table);
    };

    failing("Joueurs", [&] { typeEntryNumber(w, QStringLiteral("7")); });
    typeEntryNumber(w, QStringLiteral("2"));
    // After the failed load, the next typed number loads normally.
    EXPECT_EQ(w.NomJ(0).Text(), "Joueur 2");

    failing("Concours", [&] {
        w.référence.Text(common::cadrezero(n, 6));
        key(w.référence, Qt::Key_Return);
    });
    // Entry 13 is added after the failed choice; choosing the tournament again must count it, 11 +
    // 1 = 12.
    addEntry(n, 13, addPlayer(QStringLiteral("Nouveau")));
    key(w.référence, Qt::Key_Return);
    EXPECT_EQ(w.Label7.Caption(), "12");
}

TEST_F(EjoueursTest, ActivationRebuildsNothingUntilTheTournamentIsChosenAgain)
{
    const auto first = twelveEntries();
    const auto second = addTournament(2, QStringLiteral("2 - Triplette"));
    common::currentTournament().numconcours = first;
    auto& w = showWindow<Ejoueurs>();
    EXPECT_EQ(w.Label7.Caption(), "11");
    addEntry(first, 13, addPlayer(QStringLiteral("Nouveau")));
    // Activating again does not recount: the new entry 13 stays out of the caption until the
    // tournament is chosen again.
    w.Form_Activate();
    EXPECT_EQ(w.Label7.Caption(), "11");

    // Choosing another tournament rebuilds for it and shows every control again.
    focus(w.référence);
    // Entering the reference box hides the number box and shows the reference box with its label.
    EXPECT_FALSE(w.Equipe.Visible());
    EXPECT_TRUE(w.référence.Visible());
    EXPECT_TRUE(w.Lréférence.Visible());
    w.référence.Text(common::cadrezero(second, 6));
    key(w.référence, Qt::Key_Return);
    EXPECT_EQ(w.tournoi(), second);
    EXPECT_EQ(common::currentTournament().numconcours, second);
    // The second tournament has no entries.
    EXPECT_EQ(w.Label7.Caption(), "0");
    EXPECT_EQ(w.typec.Caption(), "4xSuper mélée Trip");
    EXPECT_TRUE(w.Equipe.Visible());
    // After the rebuild the number box and the delete button are visible again.
    EXPECT_TRUE(w.SupprimerC.Visible());

    EXPECT_EQ(focused(), &w.NomJ(0));

    // Choosing rebuilds even for the same tournament.
    w.référence.Text(common::cadrezero(first, 6));
    key(w.référence, Qt::Key_Return);
    // Rechoosing the first tournament counts the entry 13 added earlier: twelve.
    EXPECT_EQ(w.Label7.Caption(), "12");
    addEntry(first, 14, addPlayer(QStringLiteral("Encore")));
    focus(w.référence);
    key(w.référence, Qt::Key_Return);
    // Entry 14 is counted even though the same tournament was chosen again.
    EXPECT_EQ(w.Label7.Caption(), "13");
}

TEST_F(EjoueursTest, ACurrentTournamentThatNoLongerExistsGivesTheHighest)
{
    addTournament();
    const auto highest = addTournament();
    // Number 99 names no tournament.
    common::currentTournament().numconcours = 99;
    auto& w = showWindow<Ejoueurs>();
    EXPECT_EQ(w.tournoi(), highest);
    EXPECT_EQ(common::currentTournament().numconcours, highest);
    // The highest is loaded, made current and shown padded to six digits.
    EXPECT_EQ(w.référence.Text(), common::cadrezero(highest, 6));
}

TEST_F(EjoueursTest, WorksOnItsOwnTournamentWhateverIsMadeCurrentElsewhere)
{
    const auto other = addTournament();
    addEntry(other, 1, addPlayer(QStringLiteral("Ailleurs")));
    const auto shown = addTournament();
    addEntry(shown, 1, addPlayer(QStringLiteral("Ici")));
    auto& w = showWindow<Ejoueurs>();
    ASSERT_EQ(w.tournoi(), shown);
    // Changes the current tournament behind the window's back.
    common::chargeconcours(other);  // another window loads another tournament
    typeEntryNumber(w, QStringLiteral("1"));
    // The window still reads entry 1 of the tournament it shows.
    EXPECT_EQ(w.NomJ(0).Text(), "Ici");
}

TEST_F(EjoueursTest, NoTournamentClosesTheWindowAndOpensTheTournamentWindow)
{
    // With no tournament at all, showing the entry window unloads it and shows the tournament
    // window instead.
    forms().Show(QStringLiteral("Ejoueurs"));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Ejoueurs")));
    EXPECT_TRUE(forms().isShown(QStringLiteral("Econcours")));
}

}  // namespace
