/*
 * Checks how Ejoueurs stores, corrects and deletes entries and prints labels, and how saveEntry
 * writes a player with its entry in one step. The fixture seeds two tournaments, the second being
 * current, and a known player entered only in the first, so lookups meet a player from another
 * tournament. Tests fill the name, licence and club boxes and the shooter option, click Valider or
 * call its handler, and compare rows of Joueurs and Engages. The checks show that names and clubs
 * are matched whatever their letter case, apostrophes are stored as grave accents, and line breaks
 * become blanks.
 */
#include "TournamentTest.h"

#include "tournaments/Ejoueurs.h"
#include "tournaments/EntryStore.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "platform/print/PrintRecord.h"
#include "platform/print/Printer.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Notice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

using namespace qv;
using namespace qv::tournaments;
using namespace qv::ui;
using namespace qv::ui::testing;
using common::mes;

namespace {

// Warning text expected when the player or a namesake is already entered in the tournament.
const QString duplicate = QStringLiteral("Ce joueur ou un homonyme est dèjà enregistré pour ce concours");

class EntrySaveTest : public TournamentTest {
protected:
    void SetUp() override
    {
        // Tournament current is added last, so it has the highest number; the deletion test shows
        // the window opens on it.
        TournamentTest::SetUp();
        other = addTournament();
        current = addTournament();
        // The club is stored with a grave accent; a later test types it with an apostrophe and
        // still finds this player.
        known = addPlayer(QStringLiteral("DUPONT"), QStringLiteral("123"), QStringLiteral("Boule d`Or"));
        addEntry(other, 1, known);
    }

    static void fillEntry(Ejoueurs& w, const QString& nom, const QString& licence, const QString& club,
                          bool shooter = false)
    {
        w.NomJ(0).Text(nom);
        w.LicenceJ(0).Text(licence);
        w.Société.Text(club);
        // Option 0 marks a shooter, option 1 a non-shooter.
        w.Option1(shooter ? 0 : 1).Value(true);
    }

    // Leaving the number box for the name box is what loads the typed entry.
    static void load(Ejoueurs& w, const QString& number)
    {
        focus(w.Equipe);
        w.Equipe.Text(number);
        focus(w.NomJ(0));
    }

    int players() { return count("select count(*) from Joueurs"); }
    int entriesOf(std::int32_t concours)
    {
        return count(db::Sql("select count(*) from Engages where concours=") << concours);
    }
    // count returns the first column of the first row, here the player code of the entry.
    int playerOfEntry(int numengag)
    {
        return count(db::Sql("select codjoueur from Engages where concours=")
                     << current << " and numengag=" << numengag);
    }

    std::int32_t other = 0, current = 0, known = 0;
};

TEST_F(EntrySaveTest, NewPlayerIsStoredTrimmedWithItsEntry)
{
    auto& w = showWindow<Ejoueurs>();
    fillEntry(w, QStringLiteral("  Durand Paul "), QStringLiteral("77"), QStringLiteral("Les Amis"), true);
    click(w.Okc);

    auto row = bdd().OpenSnapshot(db::Sql("select * from Joueurs j inner join Engages e on e.codjoueur=j.codeJ"
                                          " where e.concours=")
                                  << current);
    ASSERT_FALSE(row.EOF());
    // Leading and trailing blanks are trimmed from the name.
    EXPECT_EQ(row["Nom"].toText(), "Durand Paul");
    EXPECT_EQ(row["licence"].toText(), "77");
    EXPECT_EQ(row["societe"].toText(), "Les Amis");
    EXPECT_TRUE(row["tireur"].toBool());
    // First entry of the tournament: number 1.
    EXPECT_EQ(row["numengag"].toInt(), 1);

    EXPECT_EQ(w.Label7.Caption(), "1");
    // One shooter among the entries.
    EXPECT_EQ(w.Label8.Caption(), mes(120) + " / 1 tireur(s)");
    // The proposal moves to 1 + 1 = 2, while the list shows entry 1 with five characters.
    EXPECT_EQ(w.Equipe.Text(), "0002");
    EXPECT_EQ(w.Equipe.List(0), "00001");
    EXPECT_EQ(w.NomJ(0).Text(), "");
    EXPECT_TRUE(w.Option1(1).Value());
    // The boxes are emptied, the non-shooter option is back and the focus returns to the name box.
    EXPECT_EQ(forms().ActiveControl(), &w.NomJ(0));

    // The same player typed with blanks again is found, not made twice.
    load(w, QStringLiteral("1"));
    EXPECT_EQ(w.NomJ(0).Text(), "Durand Paul");
    fillEntry(w, QStringLiteral(" DURAND PAUL"), QStringLiteral("77"), QStringLiteral("les amis"));
    w.Okc_Click();
    // Two players: the known one and this one; the retyped name did not add a third.
    EXPECT_EQ(players(), 2);
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='DURAND PAUL' and societe='les amis'"), 1);
}

TEST_F(EntrySaveTest, KnownPlayerEntersWithoutChangingHisRow)
{
    auto& w = showWindow<Ejoueurs>();
    fillEntry(w, QStringLiteral("dupont"), QStringLiteral("123"), QStringLiteral("boule d'or"), true);
    w.Okc_Click();
    EXPECT_EQ(players(), 1);
    // The known player is reused for entry 1 rather than a new row being made.
    EXPECT_EQ(playerOfEntry(1), known);
    EXPECT_EQ(count(db::Sql("select tireur from Engages where concours=") << current), 1);
    auto player = bdd().OpenSnapshot(db::Sql("select * from Joueurs where codeJ=") << known);
    EXPECT_EQ(player["Nom"].toText(), "DUPONT");
    // The shooter flag goes on the entry; the player's own row keeps tireur false.
    EXPECT_FALSE(player["tireur"].toBool());
    EXPECT_EQ(w.NomJ(0).BackColor(), vbWhite);

    // Entered once: a second entry of the same player, in any letter case, is refused.
    fillEntry(w, QStringLiteral("Dupont"), QStringLiteral("123"), QStringLiteral("BOULE D'OR"));
    boxes.expectMsgBox(duplicate, vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    w.Okc_Click();
    EXPECT_EQ(entriesOf(current), 1);
    // The refused boxes keep what was typed, but the club's apostrophe now shows as a grave
    // accent.
    EXPECT_EQ(w.NomJ(0).Text(), "Dupont");
    EXPECT_EQ(w.Société.Text(), "BOULE D`OR");
    // The proposal stays at 0002 since nothing was stored.
    EXPECT_EQ(w.Equipe.Text(), "0002");
}

TEST_F(EntrySaveTest, AccentedCapitalsFindTheSamePlayer)
{
    const auto etienne = addPlayer(QStringLiteral("étienne"), QString(), QStringLiteral("Club"));
    auto& w = showWindow<Ejoueurs>();
    fillEntry(w, QStringLiteral("ÉTIENNE"), QString(), QStringLiteral("CLUB"));
    w.Okc_Click();
    // ÉTIENNE in capitals finds the player stored as étienne, so case matching covers accented
    // letters.
    EXPECT_EQ(playerOfEntry(1), etienne);
}

TEST_F(EntrySaveTest, CorrectionMakesANewPlayerAndRefusesASecondEntryOfOne)
{
    const auto martin = addPlayer(QStringLiteral("Martin"), QStringLiteral("1"), QStringLiteral("A"));
    const auto bernard = addPlayer(QStringLiteral("Bernard"), QStringLiteral("2"), QStringLiteral("B"));
    addEntry(current, 1, martin);
    addEntry(current, 2, bernard);
    auto& w = showWindow<Ejoueurs>();

    load(w, QStringLiteral("1"));
    w.Société.Text(QStringLiteral("Autre club"));
    w.Option1(0).Value(true);
    w.Okc_Click();
    const int corrected = playerOfEntry(1);
    // Changing the club of entry 1 points it at a new player instead of editing Martin's row.
    EXPECT_NE(corrected, martin);
    EXPECT_EQ(count(db::Sql("select count(*) from Joueurs where codeJ=") << martin), 1);  // the former stays
    EXPECT_EQ(count(db::Sql("select tireur from Engages where numengag=1 and concours=") << current), 1);
    // Two entries and the proposal 2 + 1 = 3; the delete button hides after the save.
    EXPECT_EQ(w.Label7.Caption(), "2");
    EXPECT_EQ(w.Equipe.Text(), "0003");
    EXPECT_FALSE(w.SupprimerC.Visible());

    // Entry 2 corrected into the player of entry 1: that would enter him twice.
    load(w, QStringLiteral("2"));
    fillEntry(w, QStringLiteral("Martin"), QStringLiteral("1"), QStringLiteral("Autre club"));
    boxes.expectMsgBox(duplicate, vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    w.Okc_Click();
    // Entry 2 still points at Bernard after the refusal.
    EXPECT_EQ(playerOfEntry(2), bernard);
}

TEST_F(EntrySaveTest, NamelessEntryGetsAnAnonymousPlayerSharedAcrossTournaments)
{
    for (int i = 1; i <= 4; ++i)
        addEntry(current, i, addPlayer(QStringLiteral("J%1").arg(i)));
    // An anonymous player named 0005 with licence L and club C exists, entered in the other
    // tournament.
    addEntry(other, 5, addPlayer(QStringLiteral("0005"), QStringLiteral("L"), QStringLiteral("C")));
    auto& w = showWindow<Ejoueurs>();
    // Entries 1 to 4 exist, so 5 is proposed.
    ASSERT_EQ(w.Equipe.Text(), "0005");
    fillEntry(w, QString(), QStringLiteral("L"), QStringLiteral("C"));
    w.Okc_Click();
    // The nameless entry 5 gets the player named after its number, 0005; the existing one with the
    // same licence and club is reused, so only one such row exists.
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='0005'"), 1);
    EXPECT_EQ(count(db::Sql("select count(*) from Engages e inner join Joueurs j on j.codeJ=e.codjoueur"
                            " where j.Nom='0005' and e.concours=")
                    << current),
              1);

    // Another licence: another anonymous player of the same name.
    fillEntry(w, QStringLiteral("   "), QStringLiteral("M"), QStringLiteral("C"));
    w.Okc_Click();
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='0006' and licence='M'"), 1);
}

TEST_F(EntrySaveTest, ApostrophesAreStoredAsGraveAccentsAndFoundAgain)
{
    auto& w = showWindow<Ejoueurs>();
    fillEntry(w, QStringLiteral("D'Artagnan"), QStringLiteral("l'1"), QStringLiteral("L'Union"));
    w.Okc_Click();
    // Name and club are stored with grave accents, while the licence keeps its apostrophe: l''1 is
    // the SQL spelling of l'1.
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='D`Artagnan' and licence='l''1' and societe='L`Union'"), 1);
    bdd().Execute(db::Sql("delete from Engages where concours=") << current);
    // activjoueurs is cleared before Form_Activate, after the entries were removed behind the
    // window's back.
    w.activjoueurs = 0;
    w.Form_Activate();
    fillEntry(w, QStringLiteral("d'artagnan"), QStringLiteral("l'1"), QStringLiteral("l'union"));
    w.Okc_Click();
    // The like pattern matches any character between d and artagnan; one row means the second save
    // found the stored player again.
    EXPECT_EQ(count("select count(*) from Joueurs where Nom like 'd%artagnan'"), 1);
}

// A line break or a tab pasted into a box is shown there as a blank and stored as one: the
// player's row in the lists and in palmares.csv stays one line.
TEST_F(EntrySaveTest, APastedLineBreakIsStoredAsABlank)
{
    auto& w = showWindow<Ejoueurs>();
    // The text goes through the clipboard and Ctrl+V, so it reaches the box by a real paste.
    const auto paste = [](TextBox& box, const QString& text) {
        focus(box);
        QGuiApplication::clipboard()->setText(text);
        key(box, Qt::Key_V, Qt::ControlModifier);
    };
    paste(w.NomJ(0), QStringLiteral("Durand\r\nPaul\r\n"));
    ASSERT_EQ(w.NomJ(0).Text(), QStringLiteral("Durand\r\nPaul\r\n")) << "the paste did not reach the box";
    paste(w.LicenceJ(0), QStringLiteral("77\t"));
    paste(w.Société, QStringLiteral("Les\nAmis"));
    click(w.Okc);
    // The name loses its trailing break and its inner break becomes one blank; the licence keeps
    // 77 with the tab turned into a trailing blank, and the club's line break becomes a blank.
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='Durand Paul' and licence='77 ' and societe='Les Amis'"),
              1);

    // Refused as a second entry of the same player: the boxes show what was looked up.
    fillEntry(w, QStringLiteral("durand\npaul"), QStringLiteral("77\r\n"), QStringLiteral("les\tamis"));
    boxes.expectMsgBox(duplicate, vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    w.Okc_Click();
    // After the refusal, each box shows its text with breaks and tabs turned into blanks.
    EXPECT_EQ(w.NomJ(0).Text(), QStringLiteral("durand paul"));
    EXPECT_EQ(w.LicenceJ(0).Text(), QStringLiteral("77 "));
    EXPECT_EQ(w.Société.Text(), QStringLiteral("les amis"));
    EXPECT_EQ(entriesOf(current), 1);
}

TEST_F(EntrySaveTest, TournamentDeletedMeanwhileStoresNothingAndRebuilds)
{
    auto& w = showWindow<Ejoueurs>();
    ASSERT_EQ(w.tournoi(), current);
    bdd().Execute(db::Sql("delete from Concours where concours=") << current);
    fillEntry(w, QStringLiteral("Tardif"), QString(), QString());
    w.Okc_Click();
    // The entry is not stored, and neither is its player.
    EXPECT_EQ(entriesOf(current), 0);
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='Tardif'"), 0);
    // The window falls back to the only tournament left.
    EXPECT_EQ(w.tournoi(), other);
}

TEST_F(EntrySaveTest, PlayerAndEntryAreWrittenTogetherOrNotAtAll)
{
    // A temporary trigger makes every insert into Engages fail.
    bdd().Execute("create temp trigger refuse_entry before insert on Engages begin select raise(abort, 'refus'); end");
    const EntryBoxes boxes{QStringLiteral("Orphelin"), QString(), QString(), false};
    EXPECT_THROW(saveEntry(bdd(), current, 1, boxes), db::DbError);
    // The player row inserted before the failing entry is not left behind.
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='Orphelin'"), 0);
}

// Entering the number box empties the entry; a refused number must not then correct the
// highest entry with those empty boxes.
TEST_F(EntrySaveTest, RefusedEntryNumberDropsTheClickOnValider)
{
    const auto martin = addPlayer(QStringLiteral("Martin"));
    addEntry(current, 1, martin);
    auto& w = showWindow<Ejoueurs>();
    focus(w.Equipe);
    // 9 is out of range with only entry 1 existing.
    w.Equipe.Text(QStringLiteral("9"));
    boxes.expectMsgBox(mes(81) + "\r\n" + mes(82), vbOKOnly, programTitle());
    click(w.Okc);
    EXPECT_EQ(playerOfEntry(1), martin);
    // Two players, the known one and Martin: the empty boxes created none.
    EXPECT_EQ(players(), 2);
}

TEST_F(EntrySaveTest, DeletionProposesTheHighestPlusOneAndFollowsTheShooters)
{
    for (int i = 1; i <= 4; ++i)
        addEntry(current, i, addPlayer(QStringLiteral("J%1").arg(i)), i >= 3);
    auto& w = showWindow<Ejoueurs>();
    ASSERT_EQ(w.Label8.Caption(), mes(122) + " / 2 " + mes(135));

    load(w, QStringLiteral("4"));
    EXPECT_TRUE(w.SupprimerC.Visible());
    // The entry is deleted at once, with no message box announced.
    click(w.SupprimerC);  // no question
    EXPECT_EQ(entriesOf(current), 3);
    EXPECT_EQ(w.Equipe.Text(), "0004");  // the highest freed comes back
    EXPECT_EQ(w.Label7.Caption(), "3");
    // One shooter left after deleting entry 4, a shooter.
    EXPECT_EQ(w.Label8.Caption(), mes(119) + " / 1 tireur(s)");
    EXPECT_FALSE(w.SupprimerC.Visible());
    EXPECT_FALSE(w.Option1(0).Value());
    // The list shrinks to the three entries left.
    EXPECT_EQ(w.Equipe.ListCount(), 3);

    load(w, QStringLiteral("2"));
    w.SupprimerC_Click();
    // With 1 and 3 left, the proposal is 3 + 1 = 4, not the freed 2.
    EXPECT_EQ(w.Equipe.Text(), "0004");  // the highest + 1
    EXPECT_EQ(w.Label8.Caption(), mes(119) + " / 1 tireur(s)");
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where numengag in (1, 3) and concours=") << current), 2);
    // Five players, the known one and J1 to J4: deleting entries removes no player.
    EXPECT_EQ(players(), 5);  // the players stay
}

TEST_F(EntrySaveTest, LabelRangeSelectsTheEntriesPrinted)
{
    for (int i = 1; i <= 6; ++i)
        addEntry(current, i, addPlayer(QStringLiteral("J%1").arg(i)), i == 2);
    auto& w = showWindow<Ejoueurs>();
    const QString prompt = QStringLiteral("Definissez les bornes \r\ndébut-fin pour imprimer les étiquettes");
    const QString title = QStringLiteral("Etiquettes");
    // A printed entry is three digits, prefixed with an asterisk and a blank for a shooter, as
    // entry 2 is.
    const QRegularExpression entryText(QStringLiteral("^(\\* )?\\d{3}$"));
    const auto printedEntries = [&] {
        QStringList printed;
        for (const auto& text : printouts.last().texts)
            if (entryText.match(text.text).hasMatch())
                printed << text.text;
        return printed.join(QLatin1Char(','));
    };
    const struct {
        QStringList answers;
        // A missing start reads as 1, a missing end as the highest, a third part is ignored, an
        // answer without a dash is asked again, and an empty answer prints nothing.
        const char* printed;  // nullptr: no printout at all
    } cases[] = {
        {{"3-5"}, "003,004,005"}, {{"-2"}, "001,* 002"}, {{"5-"}, "005,006"}, {{"-"}, "001,* 002,003,004,005,006"},
        {{"1-2-3"}, "001,* 002"}, {{"4", "4-4"}, "004"}, {{""}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.join(QLatin1Char('|')).toStdString());
        const int before = printouts.count();
        for (const QString& answer : c.answers)
            boxes.expectInputBox(prompt, title, answer);
        w.Etiquettes_Click();
        boxes.verify();
        // The last question proposes the range from the lowest to the highest entry, 1-6.
        EXPECT_EQ(boxes.shown().back().defaultText, "1-6");
        if (!c.printed) {
            EXPECT_EQ(printouts.count(), before);
            continue;
        }
        ASSERT_EQ(printouts.count(), before + 1);
        EXPECT_EQ(printedEntries(), c.printed);
    }
}

TEST_F(EntrySaveTest, LabelsArePrintedForTheTournamentShown)
{
    addEntry(current, 1, addPlayer(QStringLiteral("Ici")));
    addEntry(other, 2, addPlayer(QStringLiteral("Ailleurs")));
    auto& w = showWindow<Ejoueurs>();
    // The current tournament is changed after the window is shown, so the labels must still come
    // from the window's own tournament.
    common::currentTournament().numconcours = other;
    boxes.expectInputBox(QStringLiteral("Definissez les bornes \r\ndébut-fin pour imprimer les étiquettes"),
                         QStringLiteral("Etiquettes"), QStringLiteral("-"));
    w.Etiquettes_Click();
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_TRUE(printouts.last().find(QStringLiteral("001")).has_value()) << printouts.last().dump();
    EXPECT_FALSE(printouts.last().find(QStringLiteral("002")).has_value());
    // The window's notice shows the printer's last outcome.
    EXPECT_EQ(ui::NoticeText(w), print::Printer::lastOutcome().statusText());
    EXPECT_FALSE(ui::NoticeText(w).isEmpty());
}

}  // namespace
