// Every window opened from the main window and closed again, cycle after cycle, on a drawn
// tournament: once all are closed, nothing of them stays behind, neither in the registry,
// nor as Qt widgets or objects, nor as pixmaps their style painted.

// QPixmapCache::totalUsed(), which Qt declares for its tests only.
#define Q_TEST_QPIXMAPCACHE

#include "ProgramTest.h"

#include "app/AreaNavigation.h"
#include "draws/DrawnTournament.h"
#include "platform/ui/support/PendingEvents.h"
#include "results/ResultWindow.h"
#include "support/rows/TournamentRows.h"
#include "tournaments/Econcours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmapCache>
#include <QSet>
#include <QWidget>

namespace qv::e2e {
namespace {

using namespace ui;
using namespace ui::testing;

class WindowCyclesTest : public ProgramTest {
protected:
    // What the windows of a cycle may leave behind, counted once they are all closed.
    struct Left {
        QStringList loaded;
        qsizetype widgets = 0;
        qsizetype applicationChildren = 0;
        int cachedPixmapsKB = 0;  // the style's pixmaps are named after each window's own palettes
        bool operator==(const Left&) const = default;
    };

    Left left()
    {
        Left counted;
        for (const Form* form : forms().loaded())
            counted.loaded << form->Name();
        counted.widgets = QApplication::allWidgets().size();
        counted.applicationChildren = qApp->children().size();
        counted.cachedPixmapsKB = QPixmapCache::totalUsed();
        return counted;
    }

    // Lets the windows run and deletes what they closed, noting every window open meanwhile.
    void settle()
    {
        noteOpened();
        letPendingEventsRun();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        noteOpened();
    }
    void noteOpened()
    {
        for (const Form* form : forms().loaded())
            opened.insert(form->Name());
    }
    QSet<QString> opened;

    results::ResultWindow& resultWindow()
    {
        auto* w = dynamic_cast<results::ResultWindow*>(forms().find(app::resultWindowInUse()));
        if (!w)
            throw std::runtime_error("the result window is not open");
        return *w;
    }

    // Each area button, then the result window's table of games, ranking and team, the
    // about and language windows; every window painted, then all closed.
    void cycle()
    {
        click(main().f_concours);
        click(forms().get<tournaments::Econcours>().Command1);  // the list of tournaments
        settle();
        for (PictureButton* area : {&main().f_joueurs, &main().f_tirages, &main().f_resultats}) {
            click(*area);
            settle();
        }
        click(resultWindow().hit);
        settle();
        click(main().f_resultats);
        settle();
        click(resultWindow().valtir);
        settle();
        resultWindow().Equipe1.Text(QStringLiteral("1"));
        dblClick(resultWindow().Equipe1);
        settle();
        click(main().f_accueil);
        main().traduction_Click();
        settle();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->repaint();
        app::closeEveryWindowBut(QStringLiteral("Roruri"));
        settle();
    }
};

TEST_F(WindowCyclesTest, EveryWindowOpenedAndClosedAgainLeavesNothingBehind)
{
    {
        db::Transaction seeding(bdd());
        test::TournamentSettings settings;
        settings.nbparties = 4;
        const std::int32_t concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, 42);
        ASSERT_TRUE(test::drawTournament(bdd(), concours, {settings.tirage, 2, settings.nbparties, 0}));
        bdd().Execute(db::Sql("update scores set score_1=13, score_2=7 where tour<4"));
        test::addKnownPlayers(bdd(), 30);
        seeding.commit();
    }
    cycle();  // the first cycle makes what Qt keeps for good (fonts, translations, the style)
    QStringList names(opened.begin(), opened.end());
    names.sort();
    EXPECT_EQ(names.join(u' '),
              QStringLiteral("Accueil EResultats_treize Econcours Ejoueurs Grompus Listco Palmares Roruri "
                             "TabParties Tirages langues listengag listequipe listjo manqres valresu"));
    const Left afterFirst = left();
    EXPECT_EQ(afterFirst.loaded, QStringList{QStringLiteral("Roruri")});
    EXPECT_EQ(afterFirst.cachedPixmapsKB, 0) << "Qt keeps the name of every pixmap it caches for good";
    for (int more = 0; more < 3; ++more) {
        cycle();
        EXPECT_EQ(left(), afterFirst) << "after cycle " << more + 2;
    }
}

}  // namespace
}  // namespace qv::e2e
