#pragma once
// The organiser's evening on a real X display: tournaments drawn through the draw window, the
// result window opened by the main window's button as a person clicks it, games typed wherever
// the keyboard is, and where the keyboard is for the X server and for the program.

#include "DesktopTest.h"

#include "draws/DrawnTournament.h"
#include "draws/Tirages.h"
#include "results/ResultStore.h"
#include "results/ResultWindow.h"
#include "results/manqres.h"
#include "results/valresu.h"
#include "support/rows/TournamentRows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <optional>
#include <stdexcept>

namespace qv::e2e {

constexpr int kShowMs = 15000;   // a window to come up, the window manager to give it the focus
constexpr int kStoreMs = 15000;  // a typed result to reach the database

// The score typed for a game: the loser's, from its first team's number.
inline int scoreFor(std::int32_t equipe1) { return static_cast<int>(equipe1 * 5 % 13); }

class DesktopResultsTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(main()); }, kShowMs));
        // The last test's windows gone from the screen too: a window manager slow to take them
        // away would catch the first click where they stood.
        windowManagerCaughtUp();
    }

    // A tournament drawn through the draw window, which is then closed.
    std::int32_t drawn(const test::TournamentSettings& settings, int players)
    {
        const std::int32_t concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, players);
        ui::testing::click(main().f_tirages);
        // On screen before it goes: a window manager slow to put it there would show it after.
        auto& tirages = ui::forms().get<draws::Tirages>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(tirages); }, kShowMs));
        ui::testing::click(tirages.Command1);
        ui::forms().Unload<draws::Tirages>();
        EXPECT_EQ(count(db::Sql("select avancement from Concours where concours=") << concours), 3);
        return concours;
    }

    // The main window's Résultats button clicked as a person does; the result window (the
    // current tournament's) on screen with the keyboard, and its two lists.
    results::ResultWindow& openResults(const QString& name = QStringLiteral("EResultats_treize"))
    {
        // The person sees the button once the draw window no longer lies over it.
        QWidget& button = *main().f_resultats.widget();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::widgetAt(button.mapToGlobal(button.rect().center())) == &button; }, kShowMs))
            << "the Résultats button is not to be seen";
        XHand().click(button).run();
        results::ResultWindow* w = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                w = dynamic_cast<results::ResultWindow*>(ui::forms().find(name));
                auto* missing = ui::forms().find<results::manqres>();
                auto* recorded = ui::forms().find<results::valresu>();
                return w && onScreen(*w) && missing && onScreen(*missing) && recorded && onScreen(*recorded);
            },
            kShowMs);
        if (!shown)
            throw std::runtime_error("the result window and its lists did not come up");
        // The person types once the window is there with the keyboard.
        const unsigned long id = w->widget()->winId();
        if (!QTest::qWaitFor([&] { return xFocusedWindow() == id; }, kShowMs))
            throw std::runtime_error("the result window did not take the keyboard");
        windowManagerCaughtUp();
        return *w;
    }

    // The window named so, once it is on screen with the keyboard; nullptr when it did not come up so.
    static ui::Form* upWithKeyboard(const QString& name)
    {
        ui::Form* window = nullptr;
        const bool up = QTest::qWaitFor(
            [&] {
                window = ui::forms().find(name);
                return window && onScreen(*window) && xFocusedWindow() == window->widget()->winId();
            },
            kShowMs);
        return up ? window : nullptr;
    }

    results::manqres& missingList() { return ui::forms().get<results::manqres>(); }
    results::valresu& recordedList() { return ui::forms().get<results::valresu>(); }

    int missingResults(std::int32_t concours, int tour) { return results::missingResultCount(bdd(), concours, tour); }
    std::optional<results::StoredGame> stored(std::int32_t concours, int tour, std::int32_t equipe1)
    {
        return results::gameWithFirstTeam(bdd(), concours, static_cast<std::int16_t>(tour), equipe1);
    }

    // A game of the 13-point rule typed as a person does, wherever the keyboard is: its first
    // team, Enter, the loser's score, Enter.
    static void typeGameAtThirteen(std::int32_t equipe1)
    {
        XHand()
            .type(QString::number(equipe1))
            .key(QStringLiteral("Return"))
            .type(QString::number(scoreFor(equipe1)))
            .key(QStringLiteral("Return"))
            .run();
    }

    // The game typed by typeGameAtThirteen reaches the database.
    bool storedAsTyped(std::int32_t concours, std::int32_t equipe1)
    {
        return QTest::qWaitFor(
            [&] {
                const auto now = stored(concours, 1, equipe1);
                return now && now->score1 == scoreFor(equipe1) && now->score2 == 13;
            },
            kStoreMs);
    }

    // A click in a list's cell, then keys, in one gesture of the hand.
    static XHand& clickCell(XHand& hand, ui::FlexGrid& grid, int row, int col)
    {
        const auto* view = static_cast<QAbstractScrollArea*>(grid.widget());
        return hand.click(*view->viewport(), grid.cellRect(row, col).center());
    }

    // A spot of the window where no control is, and no other window covers it.
    static QPoint emptySpot(ui::Form& window)
    {
        QWidget* inside = window.interior();
        for (int y = inside->height() - 8; y > 0; y -= 8)
            for (int x = 8; x < inside->width(); x += 8)
                if (!inside->childAt(x, y) && QApplication::widgetAt(inside->mapToGlobal(QPoint(x, y))) == inside)
                    return {x, y};
        ADD_FAILURE() << "no empty spot in " << window.Name().toStdString();
        return {};
    }

    // Where the keyboard is, for the X server and for the program, once the program has taken
    // what the window manager and the hand did.
    void expectKeyboardIn(const ui::Form& window, const ui::Control& box)
    {
        const unsigned long id = window.widget()->winId();
        (void)QTest::qWaitFor(
            [&] {
                return xFocusedWindow() == id && ui::forms().ActiveControl() == &box
                       && QApplication::focusWidget() == box.widget();
            },
            kShowMs);  // each checked below
        EXPECT_EQ(xFocusedWindow(), id) << "the X focus is not on " << window.Name().toStdString();
        EXPECT_EQ(ui::forms().ActiveControl(), &box);
        EXPECT_EQ(QApplication::focusWidget(), box.widget());
    }
};

}  // namespace qv::e2e
