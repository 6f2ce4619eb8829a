// The windows of the entry, draw and result areas on a real X display of 1280 x 800 with a
// window manager, as a person opens them: every window lies on the screen with its frame and
// holds its controls, no side window covers another or a box of the window it serves, the task
// bar lists none of the side windows, and the special words show whole in the score boxes.

#include "DesktopTest.h"

#include "draws/DrawMessages.h"
#include "draws/Grompus.h"
#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "draws/helpexempts.h"
#include "platform/ui/support/OnScreenBoxes.h"
#include "results/ResultStore.h"
#include "results/ResultTexts.h"
#include "results/ResultWindow.h"
#include "results/listequipe.h"
#include "results/manqres.h"
#include "results/valresu.h"
#include "support/rows/TournamentRows.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/listengag.h"
#include "tournaments/listjo.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWindow>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui::testing;

constexpr int kShowMs = 15000;  // a window to come up and the window manager to frame it

QString rectText(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString nameOf(const ui::Control& control)
{
    const QString name = control.Parent().Name() + QLatin1Char('.') + control.Name();
    return control.Index() < 0 ? name : name + QStringLiteral("(%1)").arg(control.Index());
}

std::vector<const ui::Control*> shownControls(const ui::Form& form)
{
    std::vector<const ui::Control*> shown;
    for (const ui::Control* control : form.Controls())
        if (control->widget() && control->HasPlace() && control->widget()->isVisibleTo(form.widget()))
            shown.push_back(control);
    return shown;
}

QRect onScreenRect(const ui::Control& control)
{
    const QWidget* widget = control.widget();
    return {xInnerOrigin(*widget->window()) + widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The window on the available screen with its frame, each shown control inside its inner area.
QStringList placeFaults(const ui::Form& form)
{
    QStringList faults;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = xFrame(*form.widget());
    if (!screen.contains(frame))
        faults << QStringLiteral("%1 at %2 off the screen %3").arg(form.Name(), rectText(frame), rectText(screen));
    const QRect inner = form.interior()->rect();
    for (const ui::Control* control : shownControls(form)) {
        const QRect place(control->widget()->mapTo(form.interior(), QPoint(0, 0)), control->widget()->size());
        if (!inner.contains(place))
            faults << QStringLiteral("%1 at %2 outside its window's inner area %3")
                          .arg(nameOf(*control), rectText(place), rectText(inner));
    }
    return faults;
}

// Each window placed whole; the side windows clear of one another and of the owner's boxes.
QStringList faultsOf(const ui::Form& owner, const std::vector<const ui::Form*>& sides)
{
    QStringList faults = placeFaults(owner);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const QRect frame = xFrame(*sides[i]->widget());
        faults << placeFaults(*sides[i]);
        for (std::size_t j = i + 1; j < sides.size(); ++j)
            if (frame.intersects(xFrame(*sides[j]->widget())))
                faults << sides[i]->Name() + QStringLiteral(" covers ") + sides[j]->Name();
        for (const ui::Control* control : shownControls(owner))
            if (frame.intersects(onScreenRect(*control)))
                faults << sides[i]->Name() + QStringLiteral(" covers ") + nameOf(*control);
    }
    return faults;
}

bool onScreen(const ui::Form* form)
{
    return form && form->Visible() && form->widget()->windowHandle() && form->widget()->windowHandle()->isExposed();
}

// The width a one-line box leaves its text, as the style lays it out (Qt keeps 2 pixels aside
// on each side of it).
int textRoom(const ui::TextBox& box)
{
    auto* line = static_cast<QLineEdit*>(box.widget());
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->rect();
    option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    return line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).width() - 4;
}

class DesktopPlacementTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        // The frames and the task-bar entries checked here are EWMH's: twm draws frames it
        // tells nobody of and keeps no task bar.
        for (const char* hint : {"_NET_FRAME_EXTENTS", "_NET_WM_STATE_SKIP_TASKBAR"})
            if (!windowManagerLists(hint))
                GTEST_SKIP() << "the window manager does not list " << hint;
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(&main()); }, kShowMs));
    }

    // Waits until the windows are on the screen and the window manager has framed them.
    static void shown(std::initializer_list<const char*> names)
    {
        const bool up = QTest::qWaitFor(
            [&] {
                return std::all_of(names.begin(), names.end(), [](const char* name) {
                    return onScreen(ui::forms().find(QString::fromLatin1(name)));
                });
            },
            kShowMs);
        ASSERT_TRUE(up) << "a window did not come up";
        windowManagerCaughtUp();
    }

    static const ui::Form& form(const char* name) { return *ui::forms().find(QString::fromLatin1(name)); }

    OnScreenBoxes onScreenBoxes;
};

TEST_F(DesktopPlacementTest, TheEntryAreaAndItsTwoListsLieSideBySide)
{
    test::TournamentSettings settings;
    const std::int32_t concours = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours, 12);
    test::addKnownPlayers(bdd(), 40);
    click(main().f_joueurs);
    shown({"Ejoueurs", "listjo", "listengag"});
    const QStringList faults = faultsOf(form("Ejoueurs"), {&form("listjo"), &form("listengag")});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* list : {"listjo", "listengag"})
        EXPECT_TRUE(xHasState(*form(list).widget(), "_NET_WM_STATE_SKIP_TASKBAR")) << list << " has a task-bar entry";
    EXPECT_FALSE(xHasState(*form("Ejoueurs").widget(), "_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(DesktopPlacementTest, TheDrawWindowItsByesWindowsAndTheTableOfGamesLieOnTheScreen)
{
    test::TournamentSettings settings;  // ten players in doublettes: two left over, whose byes
    settings.nbparties = 3;             // three rounds cannot share out
    const std::int32_t concours = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours, 10);
    onScreenBoxes.expect(draws::byesQuestion(), [](QDialog& box) { xClickButton(box, QStringLiteral("Oui")); });
    click(main().f_tirages);
    onScreenBoxes.verify();
    shown({"Tirages", "Grompus", "helpexempts"});
    QStringList faults = faultsOf(form("Tirages"), {&form("Grompus"), &form("helpexempts")});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    auto& tirages = ui::forms().get<draws::Tirages>();
    // Back in the draw window the question comes again, at the press: the draw is the next click.
    onScreenBoxes.expect(draws::byesQuestion(), [](QDialog& box) { xKeys(box, QStringLiteral("Escape")); });
    click(tirages.Command1);
    onScreenBoxes.verify();
    click(tirages.Command1);
    ASSERT_EQ(count(Sql("select avancement from Concours where concours=") << concours), 3);
    click(tirages.hit);
    shown({"TabParties"});
    faults = placeFaults(form("TabParties"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(DesktopPlacementTest, TheResultWindowItsListsAndATeamLieSideBySideWithTheSpecialWordsWhole)
{
    test::TournamentSettings settings;
    const std::int32_t concours = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours, 16);
    click(main().f_tirages);
    click(ui::forms().get<draws::Tirages>().Command1);
    ui::forms().Unload<draws::Tirages>();
    const QList<results::StoredGame> games = results::gamesWithoutResult(bdd(), concours, 1);
    ASSERT_GE(games.size(), 4);
    const std::int16_t specials[] = {-1, -2, -3};  // "Forfait", "Absent", "Abandon"
    for (int i = 0; i < 3; ++i)
        bdd().Execute(Sql("update scores set score_1=?, score_2=13 where concours=? and tour=1 and equipe_1=?"),
                      {specials[i], concours, games[i].equipe1});

    click(main().f_resultats);
    shown({"EResultats_treize", "manqres", "valresu"});
    auto& w = dynamic_cast<results::ResultWindow&>(ui::forms().get(QStringLiteral("EResultats_treize")));
    focus(w.Equipe1);
    type(w.Equipe1, QString::number(games[3].equipe1));
    key(w.Equipe1, Qt::Key_Return);
    dblClick(w.Equipe1);
    shown({"EResultats_treize", "manqres", "valresu", "listequipe"});
    const QStringList faults = faultsOf(w, {&form("manqres"), &form("valresu"), &form("listequipe")});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* side : {"manqres", "valresu", "listequipe"})
        EXPECT_TRUE(xHasState(*form(side).widget(), "_NET_WM_STATE_SKIP_TASKBAR")) << side << " has a task-bar entry";

    // Each special word called up from the recorded list, selected in its box: whole there.
    auto& recorded = ui::forms().get<results::valresu>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.les_resultats.Rows() == 4; }, kShowMs));
    for (int row = 1; row <= 3; ++row) {
        const QString word = recorded.les_resultats.TextMatrix(row, 2);
        SCOPED_TRACE(word.toStdString());
        clickCell(recorded.les_resultats, row, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Score1.Text() == word; }, kShowMs));
        EXPECT_EQ(w.Score1.SelText(), word);
        const int needed = w.Score1.widget()->fontMetrics().horizontalAdvance(word);
        EXPECT_LE(needed, textRoom(w.Score1))
            << "the box shows " << textRoom(w.Score1) << " of its " << needed << " px";
    }
    EXPECT_EQ(w.Score2.widget()->width(), w.Score1.widget()->width());
}

}  // namespace
}  // namespace qv::e2e
