// The program's boxes on a real X display with a window manager, answered with real keys and
// clicks through the X server: the maintenance commands, the draw's redraw question and the
// refusals of the tournament and entry windows, after which the keyboard is back in the box
// refused. A box that takes no input fails the test.

#include "DesktopTest.h"

#include "common/Messages.h"
#include "draws/DrawMessages.h"
#include "draws/Tirages.h"
#include "platform/ui/support/OnScreenBoxes.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

#include <QDialog>
#include <QTest>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui::testing;

// Timeout, in milliseconds, for a keystroke sent through the X server to show up in the program.
constexpr int kTypedMs = 15000;  // keys sent through the X server to reach the box

// Builds an answer that sends the named keys to the box through X. The pointer is captured as is,
// so it must outlive the box; the callers pass string literals.
OnScreenBoxes::Answer keys(const char* names)
{
    return [names](QDialog& box) { xKeys(box, QString::fromLatin1(names)); };
}

// Builds an answer that clicks, through X, the box button bearing this text.
OnScreenBoxes::Answer clickOn(const char* button)
{
    return [button](QDialog& box) { xClickButton(box, QString::fromUtf8(button)); };
}

// Each test calls onScreen.expect, one link per box in the order the boxes come, before the action
// that raises them, and verify after it.
class DesktopBoxesTest : public DesktopTest {
protected:
    // Creates the first tournament, whose box shows message 95 with the number 000001 and is
    // answered with Return, then registers entries Joueur1, Joueur2 and so on with numbers from
    // 100.
    void makeTournamentWithEntries(int entries)
    {
        click(main().f_concours);
        onScreen.expect(common::mes(95) + QStringLiteral("000001"), keys("Return"));
        createTournament(ui::forms().get<tournaments::Econcours>(), {});
        onScreen.verify();
        click(main().f_joueurs);
        auto& ejoueurs = ui::forms().get<tournaments::Ejoueurs>();
        for (int i = 0; i < entries; ++i)
            registerEntry(ejoueurs, {QStringLiteral("Joueur%1").arg(i + 1), QString::number(100 + i)});
    }

    OnScreenBoxes onScreen;
};

// With no backup, restoring is refused. Saving then creates myTmpDB.mde, Escape on the restore
// question cancels it, and Oui restores and leaves the Roruri window shown.
TEST_F(DesktopBoxesTest, BackupAndRestoreAnsweredWithKeysAndClicks)
{
    onScreen.expect(QStringLiteral("Il n'existe aucune sauvegarde valide"), clickOn("OK"));
    chooseMenu(QStringLiteral("Restaurer la dernière sauvegarde"));
    onScreen.verify();

    onScreen.expect(QStringLiteral("Opération terminée"), keys("Return"));
    chooseMenu(QStringLiteral("&Sauvegarder-Réparer"));
    onScreen.verify();
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("myTmpDB.mde"))));

    onScreen.expect(restoreQuestion, keys("Escape")).expect(QStringLiteral("Opération annulée"), keys("alt+F4"));
    chooseMenu(QStringLiteral("Restaurer la dernière sauvegarde"));
    onScreen.verify();

    onScreen.expect(restoreQuestion, clickOn("Oui"))
        .expect(QStringLiteral("Opération terminée avec succes"), clickOn("OK"));
    chooseMenu(QStringLiteral("Restaurer la dernière sauvegarde"));
    onScreen.verify();
    EXPECT_TRUE(ui::forms().isShown(QStringLiteral("Roruri")));
}

// Answering Non keeps the one tournament, while alt+o on the same question deletes it.
TEST_F(DesktopBoxesTest, DeleteAllAnsweredWithKeysAndClicks)
{
    makeTournamentWithEntries(1);
    onScreen.expect(deleteAllQuestion, clickOn("Non")).expect(QStringLiteral("opération annulée"), keys("Return"));
    chooseMenu(QStringLiteral("Effacer tous les concours"));
    onScreen.verify();
    EXPECT_EQ(count(Sql("select count(*) from Concours")), 1);

    onScreen.expect(deleteAllQuestion, keys("alt+o"))
        .expect(QStringLiteral("Opération terminée avec succes"), clickOn("OK"));
    chooseMenu(QStringLiteral("Effacer tous les concours"));
    onScreen.verify();
    EXPECT_EQ(count(Sql("select count(*) from Concours")), 0);
}

// Each refusal must return the keyboard to the box refused: the following keystrokes go to no
// particular control, and the waits prove they landed there.
TEST_F(DesktopBoxesTest, RefusalsOfTheTournamentAndEntryWindowsAndTheRedrawQuestion)
{
    click(main().f_concours);
    auto& econcours = ui::forms().get<tournaments::Econcours>();
    onScreen.expect(QStringLiteral("Vous devez indiquer le nombre de parties"), keys("Return"));
    createTournament(econcours, {QStringLiteral("20/06/2030"), QStringLiteral("1 - Doublette"), QString()});
    onScreen.verify();
    EXPECT_EQ(count(Sql("select count(*) from Concours")), 0);
    // After each refusal the keyboard is back in the box refused: the correction goes there.
    XHand().type(QStringLiteral("4")).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return econcours.parties.Text() == QStringLiteral("4"); }, kTypedMs));
    type(econcours.terrains, QStringLiteral("-5"));
    onScreen.expect(
        QStringLiteral("Le nombre de terrains doit être compris entre 0 et 32767 (0 : terrains non numérotés)"),
        keys("Return"));
    click(econcours.ok);
    onScreen.verify();
    EXPECT_EQ(count(Sql("select count(*) from Concours")), 0);
    // Two BackSpaces erase the refused -5 before 6 is typed.
    XHand().key(QStringLiteral("BackSpace")).key(QStringLiteral("BackSpace")).type(QStringLiteral("6")).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return econcours.terrains.Text() == QStringLiteral("6"); }, kTypedMs));
    onScreen.expect(common::mes(95) + QStringLiteral("000001"), clickOn("OK"));
    click(econcours.ok);
    onScreen.verify();
    ASSERT_EQ(count(Sql("select count(*) from Concours")), 1);
    EXPECT_EQ(count(Sql("select nbterrains from Concours")), 6);

    click(main().f_joueurs);
    auto& ejoueurs = ui::forms().get<tournaments::Ejoueurs>();
    // Eight entries, then a repeat of Joueur1 with number 100 is refused and the count stays 8.
    for (int i = 0; i < 8; ++i)
        registerEntry(ejoueurs, {QStringLiteral("Joueur%1").arg(i + 1), QString::number(100 + i)});
    onScreen.expect(QStringLiteral("Ce joueur ou un homonyme est dèjà enregistré pour ce concours"), clickOn("OK"));
    registerEntry(ejoueurs, {QStringLiteral("Joueur1"), QStringLiteral("100")});
    onScreen.verify();
    ASSERT_EQ(count(Sql("select count(*) from Engages")), 8);

    click(main().f_tirages);
    auto& tirages = ui::forms().get<draws::Tirages>();
    // The first click draws; later clicks ask the redraw question, which Escape leaves unanswered
    // and Oui answers by drawing again.
    click(tirages.Command1);
    ASSERT_EQ(tirages.Text1.Text(), QStringLiteral("Tirage Terminé"));
    onScreen.expect(draws::redrawQuestion(), keys("Escape"));
    click(tirages.Command1);
    onScreen.verify();
    onScreen.expect(draws::redrawQuestion(), clickOn("Oui"));
    click(tirages.Command1);
    onScreen.verify();
    EXPECT_EQ(tirages.Text1.Text(), QStringLiteral("Tirage Terminé"));
}

}  // namespace
}  // namespace qv::e2e
