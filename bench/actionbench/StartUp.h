#pragma once
// The program's start-up, timed from outside: the program started in the bench's folder (a copy
// of the installed program beside the bench's database) until it is idle, its main window
// shown; the floor is a bare Qt window shown beside the same database opened with its key and
// the language's messages read (startfloor). Both run on the bench's own platform (offscreen
// unless another is set). The figures are those of the slowest run, each process's CPU time
// from its start, since the program must start within its target every time.

#include "Actions.h"

#include <QString>

namespace qv::bench {

// `installedProgram` is the program of the installation the bench copied its database from.
ActionFigures startUp(const QString& benchFolder, const QString& installedProgram, int runs);

}  // namespace qv::bench
