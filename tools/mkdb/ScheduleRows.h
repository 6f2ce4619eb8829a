#pragma once
// The stored super-mêlée schedules: data/usys_t2.tsv and usys_t3.tsv hold them in decimal, as
// the schedule generator writes them (columns G, t, partie, then the codes by round-table
// column); they are packed into the tables usys_t2 and usys_t3 through bound values only,
// since the packed text holds control characters, quotes and backslashes.

#include "ReferenceRows.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace qv::mkdb {

// Packs and adds every game of `file` to usys_t2 (teams of two) or usys_t3 (of three).
void loadSchedules(db::Database& db, int nbparequipe, const TsvFile& file);

// The problems of the stored schedules: a key not of four characters, a key whose games are
// not exactly its number of games numbered 1 on, or whose round breaks a schedule's rules.
QStringList checkSchedules(db::Database& db);

}  // namespace qv::mkdb
