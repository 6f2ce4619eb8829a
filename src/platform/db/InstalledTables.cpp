/*
 * Builds, on the first call, the list of installed tables in a fixed order, each with its columns
 * in order, and returns a reference to that one list on every later call. The two melee tables
 * share one column list, and the two usys tables share another.
 */
#include "InstalledTables.h"

namespace qv::db {

const std::vector<TableColumns>& installedTables()
{
    // melee2 and melee3 are both built from this list, so changing it changes the expected columns
    // of both tables.
    static const QStringList meleeColumns = {"njoueurs", "notour", "J1", "J2", "J3", "J4", "J5", "J6", "t"};
    static const QStringList usysColumns = {"cle", "premier", "suite", "partie"};
    // A function-local static is built once, even with concurrent first calls, and lives to
    // program exit, so the returned reference never dangles.
    static const std::vector<TableColumns> tables = {
        {"Concours",
         {"concours", "date", "lieu", "organisateur", "type", "nbparties", "nbterrains", "resultats_13",
          "tour_complementaire", "tirage", "avancement"}},
        {"typconcours", {"type", "Libelle", "lang"}},
        {"Joueurs", {"codeJ", "Nom", "Prenom", "licence", "societe", "tireur"}},
        {"Engages", {"codeeng", "concours", "numengag", "codjoueur", "tireur", "codtirage"}},
        {"Evolution", {"concours", "tour", "equipe", "joueur", "pp", "pc", "terrain"}},
        {"scores", {"concours", "tour", "equipe_1", "equipe_2", "score_1", "score_2"}},
        {"tabexempts", {"concours", "tour", "exempt", QStringLiteral("aparié")}},
        {"melee2", meleeColumns},
        {"melee3", meleeColumns},
        {"usys_t2", usysColumns},
        {"usys_t3", usysColumns},
        {"traduc", {"numero", "designation", "traducteur", "icone", "actif"}},
        {"langues", {"lang", "num", "mes"}},
        {"tbclass", {"id"}},
    };
    return tables;
}

}  // namespace qv::db
