#include "StoredDrawMessages.h"

namespace qv::draws {

namespace {

QString forTheTournament(int nbj, int nbparties, int nbparequipe)
{
    return QStringLiteral("%1 joueurs et %2 parties  de %3 joueurs par équipe")
        .arg(nbj)
        .arg(nbparties)
        .arg(nbparequipe);
}

}  // namespace

QString storedDrawQuestion(int nbj, int nbparties, int nbparequipe)
{
    return QStringLiteral("Il n'existe pas de tirage pour  ") + forTheTournament(nbj, nbparties, nbparequipe)
           + QStringLiteral("\r\n   OUI pour abandonner, NON pour rechercher une mise à jour");
}

QString noStoredDrawUpdate(int nbj, int nbparties, int nbparequipe, int tour)
{
    return QStringLiteral("Il n'existe pas de mise à jour pour  ") + forTheTournament(nbj, nbparties, nbparequipe)
           + QStringLiteral("\r\nLe tour %1 manque au tirage enregistré.").arg(tour)
           + QStringLiteral("\r\n OK pour abandonner");
}

QString badStoredDrawFile(const QString& fileName, int line)
{
    return QStringLiteral("Le fichier %1 n'a pas été importé :\r\n"
                          "sa ligne %2 n'est pas une ligne de tirage (au moins neuf nombres séparés par \";\").\r\n"
                          "Les tirages enregistrés n'ont pas changé.")
        .arg(fileName)
        .arg(line);
}

}  // namespace qv::draws
