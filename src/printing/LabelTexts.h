#pragma once
// What an entry's labels say.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qv::printing {

struct LabelEntry {
    std::int16_t numengag = 0;
    bool tireur = false;
    QString nom;
    QString prenom;
};

// The members of a formed team of the discipline: the first digit of its code plus 1, but one
// for code 3, the discipline of one-player teams.
int formedTeamMembers(const QString& typeconcours);

// The entry line of each of the entry's labels: "* " for a designated shooter, the number on
// three digits and, for each member of a formed team, " - " and the member's number.
QStringList labelTexts(const LabelEntry& entry, std::int16_t tirage, const QString& typeconcours);

// The name line: 50 blanks for an anonymous player, else the first 50 characters of the name
// and first name.
QString labelName(const LabelEntry& entry);

}  // namespace qv::printing
