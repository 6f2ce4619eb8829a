/*
 * Tests the player list window listjo, which shows the known players not entered in the tournament
 * shown. From it the user copies a player into the entry window, searches by name, sorts by
 * right-click and deletes a range chosen by shift-clicks. The fixture's helpers build the exact
 * message texts the deletion shows, and each expected box is queued on boxes before the action
 * that raises it. ActivatingBoxes puts its own Dialogs in place to activate the list in the middle
 * of a deletion. playersNotEnteredIn and deletePlayerWithEntries are also tested directly against
 * the database.
 */
#include "TournamentTest.h"

#include "tournaments/Ejoueurs.h"
#include "tournaments/ListState.h"
#include "tournaments/PlayerLists.h"
#include "tournaments/listengag.h"
#include "tournaments/listjo.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"

#include <deque>
#include <optional>

using namespace qv;
using namespace qv::tournaments;
using namespace qv::ui;
using namespace qv::ui::testing;
using common::mes;

namespace {

const QString listTitle = QStringLiteral("Liste des joueurs et des équipes");
const QString rangeTitle = QStringLiteral("Suppression des joueurs et des équipes");

class listjoTest : public TournamentTest {
protected:
    // Makes the cell current first, since CellBackColor reads the current cell; the grid's Row and
    // Col stay moved afterwards.
    static Color backColor(FlexGrid& grid, int row, int col)
    {
        grid.Row(row);
        grid.Col(col);
        return grid.CellBackColor();
    }

    static QString playerQuestion(const QString& nom, const QString& licence, const QString& societe)
    {
        // Text of the question asked for each player: name, a space, then licence and club, with
        // CR LF breaks.
        return QStringLiteral("Vous allez supprimer de la liste des joueurs\r\n\r\n") + nom
               + QStringLiteral(" \r\nlicence : ") + licence + QStringLiteral("\r\nSociété : ") + societe;
    }

    static QString rangeQuestion(const QString& first, const QString& last)
    {
        // Text of the question asked once for the whole range, naming its first and last players.
        return QStringLiteral("Vous allez supprimer les joueurs de \r\n") + first + QStringLiteral("\r\n à \r\n")
               + last;
    }

    // The box shown when a deletion run ends, whatever the answers were.
    void expectEnd() { boxes.expectMsgBox(QStringLiteral("Suppression terminée"), vbOKOnly, listTitle); }
};

TEST_F(listjoTest, ListsOnceEachNamedPlayerNotEnteredInTheTournament)
{
    const auto o1 = addTournament();
    const auto o2 = addTournament();
    const auto current = addTournament();
    addEntry(current, 1, addPlayer(QStringLiteral("Ici seulement")));
    // Entered here and in another tournament; the entry here keeps the player out of the list.
    const auto both = addPlayer(QStringLiteral("Ici et ailleurs"));
    addEntry(current, 2, both);
    addEntry(o1, 1, both);
    // Entered in two other tournaments, yet the player is listed only once.
    const auto twice = addPlayer(QStringLiteral("Deux ailleurs"), QStringLiteral("7"), QStringLiteral("Club"), true);
    addEntry(o1, 2, twice);
    addEntry(o2, 1, twice);
    addPlayer(QStringLiteral("Nulle part"));
    // Per the expected column, "0005" is not listed while "0" is.
    addEntry(o1, 3, addPlayer(QStringLiteral("0005")));
    addPlayer(QStringLiteral("0"));
    // Two players with the same texts both appear, one row for each player number.
    addPlayer(QStringLiteral("Homonyme"), QStringLiteral("1"), QStringLiteral("A"));
    addPlayer(QStringLiteral("Homonyme"), QStringLiteral("1"), QStringLiteral("A"));

    auto& list = openBesideEntryWindow<listjo>();
    const auto& grid = list.Les_équipes;
    // Caption is message 124 and the current tournament, the third added, 000003.
    EXPECT_EQ(list.Caption(), mes(124) + " - " + mes(1) + " 000003");
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"0", "Deux ailleurs", "Homonyme", "Homonyme", "Nulle part"}));
    ASSERT_EQ(grid.Cols(), 4);
    // Headers are padded to 55, 10 and 25 characters.
    EXPECT_EQ(grid.TextMatrix(0, 0).size(), 55);
    EXPECT_EQ(grid.TextMatrix(0, 1).size(), 10);
    EXPECT_EQ(grid.TextMatrix(0, 2).size(), 25);
    EXPECT_EQ(grid.TextMatrix(2, 1), "7");
    EXPECT_EQ(grid.TextMatrix(2, 2), "Club");
    EXPECT_EQ(grid.TextMatrix(2, 3), "Tireur");
    EXPECT_EQ(grid.TextMatrix(1, 3), "Pointeur");
}

// The list sorts the players itself: in the engine's order of names, then first names (a Null
// one first), then numbers, whatever the accents and letter case.
TEST_F(listjoTest, PlayersComeInTheEnginesOrderOfNamesFirstNamesAndNumbers)
{
    const auto concours = addTournament();
    const struct {
        const char* nom;
        std::optional<const char*> prenom;
    } players[] = {{"Gaël", "Éric"}, {"gael", std::nullopt}, {"GAEL", "eric"},  {"Gaël", ""},    {"Gael", "Abel"},
                   {"Gaël", "Éric"}, {"gaël", std::nullopt}, {"Zoé", "b"},      {"zoe", "B"},    {"Émile", "a"},
                   {"Emile", "A"},   {"ça Roule", "x"},      {"Ca roule", "x"}, {"Gaël", "éric"}};
    for (const auto& p : players) {
        const auto codeJ = addPlayer(QString::fromUtf8(p.nom));
        // Players without a first name skip this update and keep whatever addPlayer stored.
        if (p.prenom)
            bdd().Execute(db::Sql("update Joueurs set Prenom=? where codeJ=?"), {QString::fromUtf8(*p.prenom), codeJ});
    }
    // A player entered in the tournament must be missing from both orders.
    addEntry(concours, 1, addPlayer(QStringLiteral("Gaël")));

    std::vector<std::int32_t> engineOrder;
    // The engine's own order by Nom, Prenom and codeJ is the reference the list's sort must match.
    for (auto rs = bdd().OpenSnapshot(db::Sql("select codeJ from Joueurs where codeJ not in"
                                              " (select codjoueur from Engages) order by Nom, Prenom, codeJ"));
         !rs.EOF(); rs.MoveNext())
        engineOrder.push_back(rs[0].toInt());
    std::vector<std::int32_t> listed;
    for (const KnownPlayer& player : playersNotEnteredIn(bdd(), concours))
        listed.push_back(player.codeJ);
    EXPECT_EQ(listed, engineOrder);
    // All 14 players listed: none was dropped or merged by the sort.
    EXPECT_EQ(listed.size(), std::size(players));
}

TEST_F(listjoTest, FormedTeamsListThreeColumnsAndCopyNoRole)
{
    addTournament(0, QStringLiteral("2 - Triplette"));
    addPlayer(QStringLiteral("Les Bleus"), QStringLiteral("L"), QStringLiteral("Club"), true);
    auto& list = openBesideEntryWindow<listjo>();
    // Three columns: a draw of 0 drops the role column.
    EXPECT_EQ(list.Les_équipes.Cols(), 3);
    auto& entries = forms().get<Ejoueurs>();
    // Set before the copy; it stays set because a player copied for this draw brings no role.
    entries.Option1(1).Value(true);
    dblClickCell(list.Les_équipes, 1, 0);
    EXPECT_EQ(entries.NomJ(0).Text(), "Les Bleus");
    EXPECT_EQ(entries.LicenceJ(0).Text(), "L");
    EXPECT_EQ(entries.Société.Text(), "Club");
    EXPECT_TRUE(entries.Option1(1).Value());
}

TEST_F(listjoTest, DoubleClickCopiesThePlayerIntoTheEntryWindow)
{
    addTournament();
    for (int i = 1; i <= 30; ++i)
        addPlayer(QStringLiteral("Joueur %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("L%1").arg(i),
                  QStringLiteral("C"), i == 3);
    auto& list = openBesideEntryWindow<listjo>();
    auto& entries = forms().get<Ejoueurs>();
    entries.Equipe.Text(QStringLiteral("0001"));
    dblClickCell(list.Les_équipes, 3, 1);
    EXPECT_EQ(entries.NomJ(0).Text(), "Joueur 03");
    EXPECT_EQ(entries.LicenceJ(0).Text(), "L3");
    EXPECT_TRUE(entries.Option1(0).Value());
    EXPECT_EQ(entries.NomJ(0).BackColor(), RGB(224, 224, 224));
    // Copying a player keeps the team number typed before the copy.
    EXPECT_EQ(entries.Equipe.Text(), "0001");

    // The first visible row of that double-click comes back with each rebuild.
    list.Les_équipes.TopRow(10);
    // The double-click saves the first visible row in hautjoueurs.
    dblClickCell(list.Les_équipes, 12, 0);
    EXPECT_EQ(hautjoueurs(), 10);
    list.Les_équipes.TopRow(1);
    list.Form_Activate();
    EXPECT_EQ(list.Les_équipes.TopRow(), 10);

    // Saving finds that same player: no new one.
    const int players = count("select count(*) from Joueurs");
    entries.Okc_Click();
    EXPECT_EQ(count("select count(*) from Joueurs"), players);
    // Thirty players with one now entered leave 29 rows.
    EXPECT_EQ(gridColumn(list.Les_équipes, 0).size(), 29);  // refreshed: the player entered is gone
}

TEST_F(listjoTest, EmptyListAndNoSelectionAreRefused)
{
    addTournament();
    auto& list = openBesideEntryWindow<listjo>();
    boxes.expectMsgBox(QStringLiteral("Vous devez sélectionner un joueur"), vbOKOnly, listTitle);
    // A click on a list with no data row asks for a player.
    list.Les_équipes_Click();
    boxes.expectMsgBox(QStringLiteral("Pour supprimer un ou plusieurs joueurs, \r\nvous devez le ou les sélectionner"
                                      "\r\nTouche Maj. enfoncée + bouton gauche de la souris"),
                       vbOKOnly, listTitle);
    // The delete button asks for a selection when no range is anchored.
    list.Command1_Click();
}

TEST_F(listjoTest, SearchHighlightsTheFirstNameNotBelowTheText)
{
    addTournament();
    for (const char* nom : {"Albert", "dubois", "Durand", "Martin"})
        addPlayer(QString::fromUtf8(nom));
    auto& list = openBesideEntryWindow<listjo>();
    auto& grid = list.Les_équipes;
    // "du" highlights row 2, "dubois", the first name not below the text when case is ignored.
    // "dur" then moves the highlight to "Durand" and returns row 2 to the window background.
    list.recherche.Text(QStringLiteral("du"));
    EXPECT_EQ(backColor(grid, 2, 0), vbHighlight);
    list.recherche.Text(QStringLiteral("dur"));
    EXPECT_EQ(backColor(grid, 2, 0), vbWindowBackground);
    EXPECT_EQ(backColor(grid, 3, 0), vbHighlight);
    grid.Row(3);
    // Blank text highlights no row and clears the colour of the current one.
    list.recherche.Text(QStringLiteral("   "));
    EXPECT_EQ(backColor(grid, 3, 0), vbWindowBackground);
    for (int r = 1; r < grid.Rows(); ++r)
        EXPECT_NE(backColor(grid, r, 0), vbHighlight) << r;

    // Leaving the box returns the highlighted cell to its colours, also once the list is shorter.
    focus(list.recherche);
    list.recherche.Text(QStringLiteral("m"));
    ASSERT_EQ(backColor(grid, 4, 0), vbHighlight);
    grid.Row(1);
    focus(grid);
    EXPECT_EQ(backColor(grid, 4, 0), vbWindowBackground);
    // After the rebuild the list has three rows, so the row that was highlighted no longer exists.
    bdd().Execute("delete from Joueurs where Nom='Martin'");
    list.Form_Activate();
    focus(list.recherche);
    list.recherche.Text(QString());
    focus(grid);
}

TEST_F(listjoTest, SearchComparesAsTheNamesAreSorted)
{
    addTournament();
    for (const char* nom : {"Zoé", "Gaël", "ça Roule", "Émile", "Gaëtan", "Gael"})
        addPlayer(QString::fromUtf8(nom));
    auto& list = openBesideEntryWindow<listjo>();
    auto& grid = list.Les_équipes;
    // Accents are ignored for order: "ça Roule" sorts as "ca" and comes first, and "Gael" comes
    // before "Gaël".
    ASSERT_EQ(gridColumn(grid, 0), QStringList({"ça Roule", "Émile", "Gael", "Gaël", "Gaëtan", "Zoé"}));
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"Gaë", 4}, {"gaë", 4}, {"d", 2}, {"GAEL", 3}, {"Gaet", 5}, {"ca", 1}, {"zz", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        list.recherche.Text(QString::fromUtf8(c.typed));
        const int current = grid.Row();  // the next search clears the highlight of the current row
        for (int r = 1; r < grid.Rows(); ++r)
            EXPECT_EQ(backColor(grid, r, 0) == vbHighlight, r == c.row) << r;
        // Puts the row back so the next search clears the highlight it set.
        grid.Row(current);
    }
    // Sorted again by a right-click, the names are in the same order for the search.
    clickCell(grid, 1, 0, Qt::RightButton);
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"ça Roule", "Émile", "Gael", "Gaël", "Gaëtan", "Zoé"}));
    list.recherche.Text(QStringLiteral("Gaë"));
    EXPECT_EQ(backColor(grid, 4, 0), vbHighlight);
}

TEST_F(listjoTest, RightClickSortsAndOffersTheSearchOnlyForAscendingNames)
{
    addTournament();
    addPlayer(QStringLiteral("Bravo"), QStringLiteral("2"), QStringLiteral("x"));
    addPlayer(QStringLiteral("Alpha"), QStringLiteral("10"), QStringLiteral("Y"));
    addPlayer(QStringLiteral("Charlie"), QStringLiteral("1"), QStringLiteral("z"));
    auto& list = openBesideEntryWindow<listjo>();
    auto& grid = list.Les_équipes;

    // A descending sort of the names hides the search box and its label.
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Charlie", "Bravo", "Alpha"}));
    EXPECT_FALSE(list.recherche.Visible());
    EXPECT_FALSE(list.Labrech.Visible());
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Alpha", "Bravo", "Charlie"}));
    EXPECT_TRUE(list.recherche.Visible());

    // With a search text, the column clicked is still the one sorted; the box is then emptied.
    list.recherche.Text(QStringLiteral("b"));
    // Licences 2, 10 and 1 compare generically: order 2 is descending, 10, 2, 1, which keeps the
    // names Alpha, Bravo, Charlie.
    clickCell(grid, 1, 1, Qt::RightButton);  // generic: 2 after 1
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(common::ordretri(), 2);
    // Order 1, ascending, gives 1, 2, 10, which is Charlie, Bravo, Alpha. Since names are no
    // longer ascending, the box is emptied and hidden.
    clickCell(grid, 1, 1, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Charlie", "Bravo", "Alpha"}));  // 1, 2, 10
    EXPECT_EQ(list.recherche.Text(), "");
    EXPECT_FALSE(list.recherche.Visible());

    // Clubs x, Y and z descending, ignoring case, give z, Y, x, which is Charlie, Alpha, Bravo.
    clickCell(grid, 1, 2, Qt::RightButton);  // text: descending ignoring case
    EXPECT_EQ(common::ordretri(), 6);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Charlie", "Alpha", "Bravo"}));

    // A rebuild restores name order but leaves the box as it is.
    list.Form_Activate();
    // The names are back in order, but the search box stays hidden.
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Alpha", "Bravo", "Charlie"}));
    EXPECT_FALSE(list.recherche.Visible());
}

TEST_F(listjoTest, ShiftClicksSelectARangeAndNoClearsIt)
{
    addTournament();
    for (int i = 1; i <= 9; ++i)
        addPlayer(QStringLiteral("Joueur %1").arg(i));
    auto& list = openBesideEntryWindow<listjo>();
    auto& grid = list.Les_équipes;
    // A shift-click colours its row cyan across every column; the other rows stay white.
    clickCell(grid, 8, 0, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(backColor(grid, 8, 2), vbCyan);
    EXPECT_EQ(backColor(grid, 7, 0), vbWhite);
    // The second anchor fills rows 3 to 8, whichever anchor is the higher.
    clickCell(grid, 3, 1, Qt::LeftButton, Qt::ShiftModifier);
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(backColor(grid, r, 0), r >= 3 && r <= 8 ? vbCyan : vbWhite) << r;

    // Answering No deletes nothing and clears the cyan.
    boxes.expectMsgBox(rangeQuestion("Joueur 3", "Joueur 8"), vbYesNo, rangeTitle, vbNo);
    click(list.Command1);
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(backColor(grid, r, 1), vbWhite) << r;
    EXPECT_EQ(count("select count(*) from Joueurs"), 9);

    // The anchors are gone: the button asks for a selection again.
    boxes.expectMsgBox(QStringLiteral("Pour supprimer un ou plusieurs joueurs, \r\nvous devez le ou les sélectionner"
                                      "\r\nTouche Maj. enfoncée + bouton gauche de la souris"),
                       vbOKOnly, listTitle);
    click(list.Command1);

    // A click without Shift clears the anchors too; a single anchor reaches back to row 1.
    clickCell(grid, 2, 0, Qt::LeftButton, Qt::ShiftModifier);
    // A plain click, without Shift.
    clickCell(grid, 5, 0);
    boxes.expectMsgBox(QStringLiteral("Pour supprimer un ou plusieurs joueurs, \r\nvous devez le ou les sélectionner"
                                      "\r\nTouche Maj. enfoncée + bouton gauche de la souris"),
                       vbOKOnly, listTitle);
    list.Command1_Click();
    // A single anchor on row 3 gives the range from row 1 to row 3.
    clickCell(grid, 3, 0, Qt::LeftButton, Qt::ShiftModifier);
    boxes.expectMsgBox(rangeQuestion("Joueur 1", "Joueur 3"), vbYesNo, rangeTitle, vbNo);
    list.Command1_Click();
}

TEST_F(listjoTest, DeletionAsksForEachPlayerAndHisEntriesEverywhere)
{
    // Index 0 is unused, so numbers[i] is tournament i; the current tournament is then number 13.
    std::int32_t numbers[13] = {};
    for (int i = 1; i <= 12; ++i)
        numbers[i] = addTournament();
    const auto current = addTournament();
    const auto abel = addPlayer(QStringLiteral("Abel"), QStringLiteral("1"), QStringLiteral("A"));
    addEntry(numbers[3], 1, abel);
    addEntry(numbers[12], 4, abel);
    const auto bruno = addPlayer(QStringLiteral("Bruno"), QStringLiteral("2"), QStringLiteral("B"));
    addEntry(numbers[5], 1, bruno);
    addPlayer(QStringLiteral("Cyril"), QStringLiteral("3"), QStringLiteral("C"));
    addPlayer(QStringLiteral("Denis"), QStringLiteral("4"), QStringLiteral("D"));
    // This player is entered in the current tournament, so it is not listed.
    addEntry(current, 1, addPlayer(QStringLiteral("Entré"), QString(), QString()));
    auto& list = openBesideEntryWindow<listjo>();
    // The entry list is also shown during the deletion.
    forms().get<listengag>().Show();
    auto& grid = list.Les_équipes;
    ASSERT_EQ(gridColumn(grid, 0), QStringList({"Abel", "Bruno", "Cyril", "Denis"}));

    clickCell(grid, 1, 0, Qt::LeftButton, Qt::ShiftModifier);
    clickCell(grid, 3, 0, Qt::LeftButton, Qt::ShiftModifier);
    boxes.expectMsgBox(rangeQuestion("Abel", "Cyril"), vbYesNo, rangeTitle, vbYes);
    boxes.expectMsgBox(playerQuestion("Abel", "1", "A"), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    // Lists each tournament number padded to six digits, each followed by a comma and a space.
    boxes.expectMsgBox(QStringLiteral("ce joueur est engagé dans le(s) concours n° 000003, 000012, \r\n"
                                      "Vous allez également supprimer son engagement "),
                       vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    boxes.expectMsgBox(playerQuestion("Bruno", "2", "B"), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    boxes.expectMsgBox(QStringLiteral("ce joueur est engagé dans le(s) concours n° 000005, \r\n"
                                      "Vous allez également supprimer son engagement "),
                       vbYesNo + vbQuestion, QStringLiteral("Attention"), vbNo);
    boxes.expectMsgBox(QStringLiteral("Suppression annulée"), vbOKOnly + vbInformation,
                       QStringLiteral("Gestion des joueurs"));
    boxes.expectMsgBox(playerQuestion("Cyril", "3", "C"), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbNo);
    // Answering No for Cyril ends the range; the closing box follows.
    expectEnd();
    click(list.Command1);

    EXPECT_EQ(count(db::Sql("select count(*) from Joueurs where codeJ=") << abel), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where codjoueur=") << abel), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where codjoueur=") << bruno), 1);
    EXPECT_EQ(count("select count(*) from Joueurs where Nom='Cyril'"), 1);
    // The grid is rebuilt after the run, so Abel's row is gone.
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"Bruno", "Cyril", "Denis"}));  // rebuilt
    EXPECT_EQ(forms().get<Ejoueurs>().Label7.Caption(), "1");
}

TEST_F(listjoTest, DeletionTakesThePlayerOfTheRowNotAnotherWithTheSameTexts)
{
    const auto current = addTournament();
    const auto entered = addPlayer(QStringLiteral("Durand"), QStringLiteral("9"), QStringLiteral("Club"));
    addEntry(current, 1, entered);
    // Same texts as the entered player but in other case; only this one is listed, so the deletion
    // must go by its number.
    const auto listed = addPlayer(QStringLiteral("DURAND"), QStringLiteral("9"), QStringLiteral("club"));
    auto& list = openBesideEntryWindow<listjo>();
    ASSERT_EQ(gridColumn(list.Les_équipes, 0), QStringList({"DURAND"}));
    clickCell(list.Les_équipes, 1, 0, Qt::LeftButton, Qt::ShiftModifier);
    boxes.expectMsgBox(playerQuestion("DURAND", "9", "club"), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    expectEnd();
    list.Command1_Click();
    EXPECT_EQ(count(db::Sql("select count(*) from Joueurs where codeJ=") << listed), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from Joueurs where codeJ=") << entered), 1);
    // The entered player's entry in the current tournament is still there.
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where concours=") << current), 1);
}

// Boxes that activate the list while one of them is up, as a window coming forward would.
class ActivatingBoxes final : public Dialogs {
public:
    // Puts itself in place through setDialogs and keeps the previous dialogs to restore in the
    // destructor, so it belongs inside a scope.
    ActivatingBoxes(std::deque<int> answers, int activatingBox)
        : answers_(std::move(answers)), activatingBox_(activatingBox), previous_(setDialogs(this))
    {}
    ~ActivatingBoxes() override { setDialogs(previous_); }
    int msgBox(const QString&, int, const QString&) override
    {
        // The box at zero-based index activatingBox_ first activates listjo; every box then takes
        // the next answer in order.
        if (shown_++ == activatingBox_)
            forms().get<listjo>().Form_Activate();
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // Input boxes are not expected here; each returns an empty string.
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }

private:
    std::deque<int> answers_;
    int activatingBox_;
    Dialogs* previous_;
    int shown_ = 0;
};

TEST_F(listjoTest, AnActivationDuringTheDeletionRebuildsNothing)
{
    addTournament();
    addPlayer(QStringLiteral("Abel"));
    addPlayer(QStringLiteral("Bruno"));
    auto& list = openBesideEntryWindow<listjo>();
    clickCell(list.Les_équipes, 1, 0, Qt::LeftButton, Qt::ShiftModifier);
    clickCell(list.Les_équipes, 2, 0, Qt::LeftButton, Qt::ShiftModifier);
    {
        // Range yes, Abel yes, Bruno yes (the list comes forward, Abel deleted already), the end.
        ActivatingBoxes answers({vbYes, vbYes, vbYes, vbOK}, 2);
        list.Command1_Click();
    }
    EXPECT_EQ(count("select count(*) from Joueurs"), 0);
    // Both players are deleted and the final rebuild leaves only the header row.
    EXPECT_EQ(list.Les_équipes.Rows(), 1);
}

TEST_F(listjoTest, FailedDeletionKeepsThePlayerAndHisEntries)
{
    const auto other = addTournament();
    addTournament();
    const auto abel = addPlayer(QStringLiteral("Abel"));
    addEntry(other, 1, abel);
    // A temporary trigger that aborts every delete on Joueurs.
    bdd().Execute("create temp trigger keep_players before delete on Joueurs begin select raise(abort, 'refus'); end");
    EXPECT_THROW(deletePlayerWithEntries(bdd(), abel), db::DbError);
    // After the throw, Abel's entry in the other tournament is still there.
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where codjoueur=") << abel), 1);
}

}  // namespace
