/*
 * Lists every stored tournament in a grid, one row each in number order, filled once when the
 * window loads; a right click sorts by the column under the pointer.
 */
#include "tournaments/Listco.h"

#include "tournaments/rules/TournamentRules.h"

#include "common/Bdd.h"
#include "common/GridColumns.h"
#include "common/captions/Captions.h"
#include "common/helpers/ZeroPadding.h"
#include "common/layout/redimform.h"
#include "platform/vb/Vb.h"

namespace qv::tournaments {

Listco::Listco() : Form("Listco")
{
    designSize(10200, 4200);
    Caption(QStringLiteral("Liste des concours"));
    ownedBy(QStringLiteral("Econcours"));
    Liste_c.design(60, 60, 10080, 4080);
    Liste_c.FixedCols(0);
    on(Liste_c.MouseDown, &Listco::Liste_c_MouseDown);
}

void Listco::Form_Resize() { common::redimform(*this); }

void Listco::Form_Load()
{
    common::tradlistco(*this);
    auto rows = common::bdd().OpenSnapshot("select * from Concours order by concours");
    // With no tournament at all, the grid keeps its designed rows.
    if (rows.EOF())
        return;
    // Only the header row is kept; each tournament then adds one row.
    Liste_c.Rows(1);
    for (; !rows.EOF(); rows.MoveNext()) {
        const int row = Liste_c.Rows();
        Liste_c.Rows(row + 1);
        // The number is padded to six digits, e.g. 42 gives 000042.
        Liste_c.TextMatrix(row, 0, common::cadrezero(rows["concours"].toLong(), 6));
        // The stored date in the short form of a French system, not in the language's format.
        Liste_c.TextMatrix(row, 1, vb::Format(rows["date"].toDate(), QStringLiteral("dd/mm/yyyy")));
        Liste_c.TextMatrix(row, 2, rows["lieu"].toText());
        Liste_c.TextMatrix(row, 3, rows["type"].toText());
        Liste_c.TextMatrix(row, 4, gamesAndFormat(rows["nbparties"].toInt(), rows["tirage"].toInt()));
    }
}

void Listco::Liste_c_MouseDown(int Button, int Shift, double X, double Y)
{
    if (Button == ui::vbRightButton)
        common::sortColumnUnderPointer(Liste_c, [](int) { return common::SortKind::Generic; });
}

}  // namespace qv::tournaments
