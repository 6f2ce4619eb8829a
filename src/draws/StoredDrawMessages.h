#pragma once
// The texts of the boxes of a stored draw ("Mon tirage") and of its import.

#include "draws/engine/StoredDrawFile.h"

#include <QString>
#include <vector>

namespace qv::draws {

// Asked when a round of the stored draw is missing: Yes abandons, No looks for the import file.
QString storedDrawQuestion(int nbj, int nbparties, int nbparequipe);

// After that search, round `tour` is still missing: the import file is not in the folder...
QString noStoredDrawFile(int nbj, int nbparties, int nbparequipe, const QString& fileName, const QString& folder);

// ... or it was imported, its rounds for nbj (`imported`, ascending; none when it had no line
// for nbj) kept in the stored draws, without that round.
QString storedDrawStillMissing(int nbj, int nbparties, int nbparequipe, const QString& fileName,
                               const std::vector<int>& imported, int tour);

// The import file was refused (a line that is not a stored row, or rounds for nbj entries that
// no draw could use): nothing was imported.
QString badStoredDrawFile(const QString& fileName, const StoredFileRefusal& refusal, int nbj);

}  // namespace qv::draws
