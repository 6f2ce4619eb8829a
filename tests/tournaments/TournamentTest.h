#pragma once
// A test of the tournament and entry windows on a real database copy, with the windows
// registered and today fixed. Rows are written straight into the database.

#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forms.h"
#include "platform/vb/Clock.h"
#include "support/windows/ConnectedWindowTest.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qv::tournaments {

class TournamentTest : public test::ConnectedWindowTest {
protected:
    void SetUp() override;

    // A tournament row; the number the database gave it.
    std::int32_t addTournament(std::int16_t tirage = 1, const QString& type = QStringLiteral("1 - Doublette"),
                               std::int16_t avancement = 0, QDate date = QDate(2030, 7, 1));
    std::int32_t addPlayer(const QString& nom, const QString& licence = QString(), const QString& societe = QString(),
                           bool tireur = false);
    void addEntry(std::int32_t concours, int numengag, std::int32_t codeJ, bool tireur = false);
    // A few draw rows (Evolution, scores, tabexempts) of the tournament.
    void addDrawRows(std::int32_t concours);
    int count(const db::Sql& sql);  // the first column of the first row

    // A window made and shown, as a button that opens it does.
    template <class Window>
    Window& showWindow()
    {
        auto& window = ui::forms().get<Window>();
        window.Show();
        return window;
    }

    // The entry window shown on its tournament, then one of its lists beside it.
    template <class List>
    List& openBesideEntryWindow()
    {
        ui::forms().Show(QStringLiteral("Ejoueurs"));
        return showWindow<List>();
    }
    static QStringList gridColumn(const ui::FlexGrid& grid, int col);  // the data rows' cells

    static QDate today() { return QDate(2030, 6, 15); }

private:
    vb::TodayOverride fixedToday{today()};
};

}  // namespace qv::tournaments
