#pragma once
// The rules of the entry window that need no window and no database.

#include <QString>
#include <optional>

namespace qv::tournaments {

// The format line of the entry window ("4xMélée Doub"): the number of games, "x", and the
// discipline label shortened after the format word.
QString formatLine(const QString& typeconcours, int tirage, int nbparties);

// An entry number is out of range below 1, or above the highest entry + 1 when there are entries.
bool entryNumberOutOfRange(double number, std::optional<int> highest);

// The number proposed for the next entry: the highest + 1, or 1 without entries.
int proposedEntryNumber(std::optional<int> highest);

// A name, a licence or a club as its one-line box shows it: each run of control characters (a
// pasted line break, a tab) becomes one blank, so that no row of a list or a file breaks there.
QString withoutControlCharacters(const QString& text);

// The count line of the entry window: the count word, " / ", the shooters, and what follows.
QString shootersLine(const QString& countWord, int shooters, const QString& after);

}  // namespace qv::tournaments
