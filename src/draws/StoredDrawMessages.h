#pragma once
// The texts of the boxes of a stored draw ("Mon tirage") and of its import.

#include "draws/engine/StoredDrawFile.h"

#include <QString>

namespace qv::draws {

// Asked when a round of the stored draw is missing: Yes abandons, No looks for the import file.
QString storedDrawQuestion(int nbj, int nbparties, int nbparequipe);

// After that search: the round `tour` is still missing (or there was no file).
QString noStoredDrawUpdate(int nbj, int nbparties, int nbparequipe, int tour);

// The import file was refused (a line that is not a stored row, or rounds for nbj entries that
// no draw could use): nothing was imported.
QString badStoredDrawFile(const QString& fileName, const StoredFileRefusal& refusal, int nbj);

}  // namespace qv::draws
