// The results area walked from the main window: a tournament not drawn yet is refused, a
// drawn one opens at its first round with both lists beside it, a game is called up by team,
// by player and by a click in a list, and a tournament by points switches windows.

#include "ProgramTest.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "draws/Tirages.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "results/ResultTexts.h"
#include "results/ResultWindow.h"
#include "results/manqres.h"
#include "results/valresu.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

#include <QCoreApplication>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui;
using namespace ui::testing;

class ResultsWalkTest : public ProgramTest {
protected:
    results::ResultWindow& shown(const char* name)
    {
        QCoreApplication::processEvents();  // a hand-over opens the other window next
        auto* w = dynamic_cast<results::ResultWindow*>(forms().find(QString::fromUtf8(name)));
        if (!w || !w->Visible())
            throw std::runtime_error(std::string(name) + " is not shown");
        return *w;
    }

    QStringList shownWindows()
    {
        QStringList names;
        for (const Form* form : forms().loaded())
            if (form->Visible())
                names << form->Name();
        names.sort();
        return names;
    }

    void choose(results::ResultWindow& w, const QString& number)
    {
        focus(w.listconcours);
        w.listconcours.Text(number);
        key(w.listconcours, Qt::Key_Return);
    }

    void search(results::ResultWindow& w, const QString& text)
    {
        focus(w.Equipe1);
        w.Equipe1.Text(text);
        key(w.Equipe1, Qt::Key_Return);
    }
};

TEST_F(ResultsWalkTest, FromTheResultsButtonToAGameByTeamByPlayerAndByAClick)
{
    // 1. Two drawn tournaments, the second by points, and a third not drawn yet.
    boxes.expectMsgBox(common::mes(95) + QStringLiteral("000001"), vbOKOnly, programTitle());
    drawnTournamentOfEight({}, QStringLiteral("Premier"));
    boxes.verify();
    NewTournament byPoints;
    byPoints.wonAtThirteen = false;
    drawnTournamentOfEight(byPoints, QStringLiteral("Second"));
    click(main().f_concours);
    createTournament(forms().get<tournaments::Econcours>(), {});
    ASSERT_EQ(count(Sql("select count(*) from Concours where avancement=3")), 2);

    // 2. Résultats on the current tournament, not drawn: refused, no list.
    boxes.expectMsgBox(QStringLiteral("Le tirage du concours 000003 n'a pas été fait"), vbOKOnly + vbExclamation,
                       QStringLiteral("Erreur"));
    click(main().f_resultats);
    boxes.verify();
    auto& treize = shown("EResultats_treize");
    EXPECT_EQ(shownWindows(), (QStringList{"EResultats_treize", "Roruri"}));
    EXPECT_EQ(treize.Tour.Text(), QString());

    // 3. The first tournament: its first round, both lists beside the window.
    choose(treize, QStringLiteral("1"));
    EXPECT_EQ(shownWindows(), (QStringList{"EResultats_treize", "Roruri", "manqres", "valresu"}));
    EXPECT_EQ(treize.listconcours.Text(), QStringLiteral("000001"));
    EXPECT_EQ(treize.Tour.Text(), QStringLiteral("001"));
    EXPECT_EQ(treize.tour_P1.Caption(), results::countLine(2));
    auto& missing = forms().get<results::manqres>();
    ASSERT_EQ(missing.les_resultats.Rows(), 3);

    // 4. A game by its first team's number, then by a player of its second team.
    auto game =
        bdd().OpenSnapshot(Sql("select equipe_1, equipe_2 from scores where concours=1 and tour=1 order by equipe_1"));
    const QString one = game["equipe_1"].toText(), two = game["equipe_2"].toText();
    search(treize, one);
    EXPECT_EQ(treize.Equipe2.Text(), two);
    EXPECT_EQ(forms().ActiveControl(), &treize.Score1);
    treize.clearGame();
    auto player = bdd().OpenSnapshot(Sql("select e.numengag from Engages e inner join Evolution v on"
                                         " v.joueur=e.codtirage and v.concours=e.concours"
                                         " where e.concours=1 and v.tour=1 and v.equipe=?"),
                                     {two.toInt()});
    focus(treize.prejoueur);
    type(treize.prejoueur, QStringLiteral("J"));
    search(treize, QStringLiteral("J") + player["numengag"].toText());
    EXPECT_EQ(treize.Equipe1.Text(), one);
    EXPECT_EQ(treize.Equipe2.Text(), two);

    // 5. A click in the missing list; a result recorded shows in the recorded list.
    treize.clearGame();
    clickCell(missing.les_resultats, 2, 0);
    EXPECT_EQ(treize.Equipe1.Text(), missing.les_resultats.TextMatrix(2, 0));
    EXPECT_FALSE(treize.Equipe1.Text().isEmpty());
    bdd().Execute(Sql("update scores set score_1=13, score_2=7 where concours=1 and tour=1 and equipe_1=?"),
                  {one.toInt()});
    click(treize.VALIDATION);
    auto& recorded = forms().get<results::valresu>();
    ASSERT_EQ(recorded.les_resultats.Rows(), 2);
    clickCell(recorded.les_resultats, 1, 0);
    EXPECT_EQ(treize.Equipe1.Text(), one);
    EXPECT_EQ(treize.Score1.Text(), QStringLiteral("13"));
    EXPECT_EQ(treize.Score2.Text(), QStringLiteral("7"));

    // 6. The tournament by points: its own window takes over.
    choose(treize, QStringLiteral("2"));
    auto& vespor = shown("EResultats_vespor");
    EXPECT_EQ(shownWindows(), (QStringList{"EResultats_vespor", "Roruri", "manqres", "valresu"}));
    EXPECT_EQ(vespor.listconcours.Text(), QStringLiteral("000002"));
    EXPECT_EQ(vespor.Tour.Text(), QStringLiteral("001"));
    EXPECT_EQ(common::currentTournament().fresultats, common::ResultWindow::EResultats_vespor);

    // 7. Another area closes the result window and its lists.
    click(main().f_concours);
    EXPECT_EQ(shownWindows(), (QStringList{"Econcours", "Roruri"}));
}

}  // namespace
}  // namespace qv::e2e
