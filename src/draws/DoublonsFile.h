#pragma once
// "doublons.csv": the repeated team-mates and opponents of the tournament just drawn.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qv::draws {

inline constexpr char doublonsFileName[] = "doublons.csv";

// One line per repeated pairing of that tournament: team-mates ("A"), then opponents ("C"), each
// by round and codes, the rows of the views Doublons_Associés and Doublons_opposés.
QStringList doublonsLines(db::Database& db, std::int32_t numconcours);

// `ecritdoublons`: the lines, each ended by CR LF, written under a temporary name that then
// replaces the file, so that a failure never leaves half a file. Raises on failure.
void ecritdoublons(db::Database& db, std::int32_t numconcours, const QString& path);

}  // namespace qv::draws
