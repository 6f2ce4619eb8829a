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

// `ecritdoublons`: the lines, each ended by CR LF, written whole: a failure leaves the earlier
// file as it was and raises (db::FileError names the file and the cause).
void ecritdoublons(db::Database& db, std::int32_t numconcours, const QString& path);

}  // namespace qv::draws
