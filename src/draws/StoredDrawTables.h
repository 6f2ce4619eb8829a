#pragma once
// The stored draws of "Mon tirage": the tables `melee2` and `melee3` (teams of two and of
// three) and their import files "melee_2.csv" and "melee_3.csv" in the program folder.

#include "draws/engine/StoredDrawFile.h"
#include "draws/engine/StoredRounds.h"
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace qv::draws {

QString storedDrawFileName(int nbparequipe);

// The stored rows for nbj entries, in the order they were stored.
std::vector<StoredRow> readStoredRows(db::Database& db, int nbparequipe, int nbj);

// What `majmelee` did: the line refused and why (nothing changed), or the rounds for nbj it
// stored, ascending (none when the file has no line for nbj).
struct StoredDrawImportReport {
    StoredFileRefusal refusal;
    std::vector<int> rounds;
};

// `majmelee`: the whole file is checked before anything changes, read as a stream (only its
// lines for nbj entries are kept): every line must be a stored row, and the rounds for nbj
// must be rounds the draw can use. Then those rounds replace the stored ones, in one
// transaction. Returns the number of the file's line refused (nothing changed), or 0 once
// imported; `report`, when given, says more.
int majmelee(db::Database& db, int nbparequipe, const QString& path, int nbj, StoredDrawImportReport* report = nullptr);

}  // namespace qv::draws
