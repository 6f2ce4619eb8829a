/*
 * Lists the designations of table traduc in the combo box in the order of index alpha, and
 * preselects the active one. A click marks the chosen row active and, in the same transaction, the
 * row of the language in use inactive. It then reloads the texts and relabels the main window when
 * it is loaded.
 */
#include "app/langues.h"

#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/captions/Captions.h"
#include "platform/db/Database.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace qv::app {

namespace {
// Used both for the window's size and as the base width that widenForTitle enlarges.
constexpr double designWidth = 2250;  // twips
}

langues::langues() : Form(QStringLiteral("langues"))
{
    designSize(designWidth, 630);
    Caption(QStringLiteral("Langues"));
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    Qlang.design(120, 150, 2010, 315);
    on(Qlang.Click, &langues::Qlang_Click);
}

void langues::Form_Load()
{
    common::tradlangues(*this);
    ui::widenForTitle(*this, designWidth);
    auto traduc = common::bdd().OpenTable(QStringLiteral("traduc"));
    traduc.Index(QStringLiteral("alpha"));
    for (; !traduc.EOF(); traduc.MoveNext()) {
        const QString designation = traduc["designation"].toText();
        Qlang.AddItem(designation);
        // If several rows are active, the last one in alpha order ends up as the text shown.
        if (traduc["actif"].toBool())
            Qlang.Text(designation);
    }
    traduc.Close();
}

// Both flags change in one transaction, so that two languages are never left active by a
// failure between them.
void langues::Qlang_Click()
{
    auto traduc = common::bdd().OpenTable(QStringLiteral("traduc"));
    traduc.Index(QStringLiteral("alpha"));
    // The seek uses the combo box text, so text matching no designation finds no row.
    traduc.Seek(QStringLiteral("="), {Qlang.Text()});
    if (traduc.NoMatch()) {
        ui::MsgBox(common::mes(52));
    } else {
        auto transaction = common::bdd().BeginTrans();
        const auto chosenNumber = traduc["numero"].toLong();
        const QString chosenName = traduc["designation"].toText();
        traduc.Edit();
        traduc["actif"] = true;
        traduc.Update();
        traduc.Index(QStringLiteral("num"));
        // langue() still gives the previous language here, since chargelangue only runs after the
        // commit.
        traduc.Seek(QStringLiteral("="), {static_cast<int>(common::langue())});
        // The previous row is cleared only when it is a different row; choosing the active
        // language again leaves it active.
        if (!traduc.NoMatch()
            && (traduc["numero"].toLong() != chosenNumber || traduc["designation"].toText() != chosenName)) {
            traduc.Edit();
            traduc["actif"] = false;
            traduc.Update();
        }
        transaction.commit();
    }
    traduc.Close();

    // Reloading runs even when nothing matched, so the texts are refreshed from the database
    // either way.
    common::chargelangue();
    // The main window may not be loaded; it is relabelled only when it is.
    if (ui::Form* main = ui::forms().find<Roruri>()) {
        common::tradmenu(*main);
        main->Refresh();
    }
}

}  // namespace qv::app
