/*
 * Queries the tournament's entries joined to their players, narrows them by the optional
 * entry-number bounds, and returns them in entry-number order.
 */
#include "LabelEntries.h"

namespace qv::printing {

std::vector<LabelEntry> readLabelEntries(db::Database& database, std::int32_t numconcours, LabelRange range)
{
    // The inner join drops entries whose player row is missing.
    db::Sql sql("select Engages.numengag, Engages.tireur, Joueurs.Nom, Joueurs.Prenom"
                " from Engages inner join Joueurs on Joueurs.codeJ = Engages.codjoueur"
                " where Engages.concours = ?");
    db::Params params{numconcours};
    // Each bound adds its placeholder and its parameter together, so the parameters stay in
    // placeholder order.
    if (range.debut != 0) {
        sql << " and Engages.numengag >= ?";
        params.emplace_back(static_cast<int>(range.debut));
    }
    if (range.fin != 0) {
        sql << " and Engages.numengag <= ?";
        params.emplace_back(static_cast<int>(range.fin));
    }
    sql << " order by Engages.numengag";

    std::vector<LabelEntry> entries;
    for (auto rs = database.OpenSnapshot(sql, params); !rs.EOF(); rs.MoveNext()) {
        // The entry number is narrowed to 16 bits; a null name or first name becomes the empty
        // text.
        entries.push_back({static_cast<std::int16_t>(rs["numengag"].toInt()), rs["tireur"].toBool(),
                           rs["Nom"].optText().value_or(QString()), rs["Prenom"].optText().value_or(QString())});
    }
    return entries;
}

}  // namespace qv::printing
