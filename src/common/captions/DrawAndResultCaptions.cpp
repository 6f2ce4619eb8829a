// The captions of the draw window, the table of games and the result windows.
#include "common/captions/Captions.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
#include "common/captions/NamedControl.h"
#include "platform/ui/Label.h"
#include "platform/vb/Texts.h"

namespace qv::common {

void tradtirages(ui::Form& Tirages)
{
    Tirages.Caption(mes(3));
    // A missing Label1 raises UiError after the window caption has already been set.
    namedControl<ui::Label>(Tirages, QStringLiteral("Label1")).Caption(mes(1));
}

void tradtabparties(ui::Form& TabParties) { TabParties.Caption(mes(46)); }

// mes(24) is padded to 22 characters before the dash, so for texts up to that length the dash and
// mes(25) begin at the same column in every language.
QString resultTeamsHeader() { return vb::PadRight(mes(24), 22) + QStringLiteral("-") + mes(25); }

void tradresultats(ui::Form& resultWindow)
{
    resultWindow.Caption(mes(23));
    namedControl<ui::Label>(resultWindow, QStringLiteral("Label1")).Caption(mes(1));
    // Both result windows must have Label1 and Label4; if either one is missing, UiError is
    // raised.
    namedControl<ui::Label>(resultWindow, QStringLiteral("Label4")).Caption(resultTeamsHeader());
}

// After this, the next generic right-click sort computes nextGenericSortCode(1), which is 2, so
// that sort is descending.
void initri() { ordretri() = sortGenericAscending; }

void tradmanqres() {}

void tradvalresu() {}

}  // namespace qv::common
