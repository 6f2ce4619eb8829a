#pragma once
// What the lists of missing and recorded results share: the headings, the team cells, the
// game each row stands for, the right-click sort, and the game a click puts into the result
// window in use.

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "results/ResultStore.h"
#include "results/ShownGame.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

class EResultats;

// The list windows' designed width (twips).
constexpr double listWindowWidth = 3200;

// After a fill: the grid as wide as its columns (with the scroll bar of a long list), never
// narrower than placed, and the window wide enough to hold it beside its left margin.
void fitListGrid(ui::Form& list, ui::FlexGrid& grid);

// Empties the grid down to its heading row and writes the headings; the result window's
// team header follows the same discipline.
void startList(ui::FlexGrid& grid, EResultats* resultWindow);

// A team as the lists show it: its number, or for formed teams its entry number (empty when
// that entry was deleted since the draw). The entry numbers of the round are read once, when
// a fill starts.
class TeamCells {
public:
    TeamCells(std::int32_t concours, std::int16_t tour);
    QString operator()(std::int32_t team) const;

private:
    bool formedTeams_;
    QHash<std::int32_t, std::int32_t> entries_;
};

// A game row added at the bottom, made current; it remembers the game as stored.
int addGameRow(ui::FlexGrid& grid, const StoredGame& game);
ShownGame gameOfRow(const ui::FlexGrid& grid, int row, std::int16_t tour);

// The right press: the game rows sorted by number on the team column under the pointer
// (column 0, or 1 for every column after it).
void sortOnPressedColumn(ui::FlexGrid& grid);

// A press on the list: the right button sorts, and the click that ends it must do nothing.
// Gives whether that click acts.
bool pressLetsClickAct(ui::FlexGrid& grid, int button);

// The game a click on a list picks: the row where the grid's selection ends, made current,
// in the result window in use.
struct PickedRow {
    EResultats* window;
    int row;
    ShownGame game;
};

// None when no result window is open, or when the list holds no game: the result window's team
// boxes are then emptied and it shows no game.
std::optional<PickedRow> pickRow(ui::FlexGrid& grid, std::int16_t tour);

// The picked game into the result window: the row's two team cells, the scores given.
void showPicked(const PickedRow& picked, const ui::FlexGrid& grid, const QString& score1, const QString& score2);

}  // namespace qv::results
