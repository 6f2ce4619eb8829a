#pragma once
// How the printed table of games reads the lines of the table-of-games list.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv::printing {

enum class TableLineKind {
    RoundTitle,  // its first non-blank character is "T"
    Pitch,       // a pitch line, a game marker ">" or the end marker
    Separator,   // the run of "_" between two rounds
    TwoColumns,  // anything else, an empty line too
};

TableLineKind tableLineKind(const QString& line);

// A two-column line: its first 30 characters and what follows them, both trimmed.
struct TableColumns {
    QString left;
    QString right;
};
TableColumns tableColumns(const QString& line);

// A line of the table with what must stay on one page with it. A unit is a pitch line with
// the game that follows it, a game of its own (one that shares the pitch line of the game
// before), a bye line, or the byes heading with the first bye. `unitLines` is the number of
// lines of the unit on its first line, 0 on the lines that continue a unit.
struct TableLine {
    TableLineKind kind = TableLineKind::TwoColumns;
    int unitLines = 0;
};

std::vector<TableLine> readTableLines(const QStringList& lines);

}  // namespace qv::printing
