/*
 * Works out the texts printed on an entry's labels and the name line.
 */
#include "LabelTexts.h"

#include "common/TournamentCodes.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/Discipline.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Texts.h"

namespace qv::printing {

int formedTeamMembers(const QString& typeconcours)
{
    // Disciplines that admit only formed teams get one label per entry.
    if (common::admitsFormedTeamsOnly(common::disciplineCode(typeconcours)))
        return 1;
    // The first character of the type, read as a number, plus one gives the label count; a
    // non-digit first character gives 1.
    return vb::CInt(vb::Val(vb::Left(typeconcours, 1))) + 1;
}

QStringList labelTexts(const LabelEntry& entry, std::int16_t tirage, const QString& typeconcours)
{
    // A shooter's number is prefixed with "* ".
    const QString number = (entry.tireur ? QStringLiteral("* ") : QString()) + common::cadrezero(entry.numengag, 3);
    // Only a team draw splits an entry into one label per member.
    if (tirage != common::tirageequipes)
        return {number};
    const int members = formedTeamMembers(typeconcours);
    if (members == 1)
        return {number};
    QStringList texts;
    // For example, three members give "number - 1", "number - 2" and "number - 3".
    for (int member = 1; member <= members; ++member)
        texts << number + QStringLiteral(" - ") + QString::number(member);
    return texts;
}

QString labelName(const LabelEntry& entry)
{
    // An anonymous player gets 50 spaces instead of a name; other names are cut to 50 characters,
    // not padded.
    if (common::isAnonymousPlayerName(entry.nom))
        return vb::Space(50);
    return vb::Left(entry.nom + QStringLiteral(" ") + entry.prenom, 50);
}

}  // namespace qv::printing
