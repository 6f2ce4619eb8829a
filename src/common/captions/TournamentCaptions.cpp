// The captions of the tournament, entry and list windows.
#include "common/captions/Captions.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "common/captions/FixedWidth.h"
#include "common/captions/NamedControl.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/vb/Texts.h"

namespace qv::common {
namespace {

// The three helpers look up a control by name (and, for options, by array index). Through
// namedControl, each raises UiError when the control is missing.
void label(ui::Form& window, const char* name, int message)
{
    namedControl<ui::Label>(window, QString::fromUtf8(name)).Caption(mes(message));
}

void option(ui::Form& window, const char* name, int index, int message)
{
    namedControl<ui::OptionButton>(window, QString::fromUtf8(name), index).Caption(mes(message));
}

void toolTip(ui::Form& window, const char* name, int message)
{
    // The control is looked up as a plain Control, so any kind of control with that name takes the
    // tooltip.
    namedControl<ui::Control>(window, QString::fromUtf8(name)).ToolTipText(mes(message));
}

}  // namespace

QString listcoFormatString()
{
    // Each heading is cut or padded to its column width, because the grid sizes its columns from
    // the heading text; "|<" starts a left-aligned column. The two 15-blank blocks have no
    // separator between them, so they form one heading of 30 blanks. A 7-character mes(1), for
    // example, gets 3 trailing blanks.
    return fixedWidth(mes(1), 10) + QStringLiteral("|<") + fixedWidth(mes(7), 18) + QStringLiteral("|<")
           + fixedWidth(mes(8), 40) + QStringLiteral("|<") + fixedWidth(mes(10), 25) + QStringLiteral("|<")
           + vb::Space(15) + vb::Space(15);
}

QString listCaption(int prefixMessage)
{
    // The number is zero-padded to 6 characters: tournament 42 gives the suffix "000042", and with
    // no tournament chosen the suffix is "000000".
    return mes(prefixMessage) + QStringLiteral(" - ") + mes(1) + QStringLiteral(" ")
           + cadrezero(currentTournament().numconcours, 6);
}

void tradconcours(ui::Form& Econcours)
{
    Econcours.Caption(mes(6));
    label(Econcours, "Label1", 7);
    label(Econcours, "Label2", 8);
    label(Econcours, "Label3", 9);
    label(Econcours, "Label6", 125);
    label(Econcours, "Label7", 126);
    // The indices 1, 2 and 0 of the Style option array take messages 127, 128 and 129, in that
    // order.
    option(Econcours, "Style", 1, 127);
    option(Econcours, "Style", 2, 128);
    option(Econcours, "Style", 0, 129);
    label(Econcours, "Label4", 1);
    label(Econcours, "Label5", 10);
    toolTip(Econcours, "Supprimer", 12);
    toolTip(Econcours, "Command1", 11);
    toolTip(Econcours, "ok", 13);
}

void tradlistco(ui::Form& Listco)
{
    // Resetting the shared sort code to 1 makes the first right-click sort in this list
    // descending, since nextGenericSortCode(1) is 2.
    ordretri() = sortGenericAscending;
    Listco.Caption(mes(29));
    namedControl<ui::FlexGrid>(Listco, QStringLiteral("Liste_c")).FormatString(listcoFormatString());
}

void tradjoueurs(ui::Form& Ejoueurs)
{
    Ejoueurs.Caption(mes(14));
    // The lookup compares names exactly, so the window's control must carry the same accented
    // name.
    label(Ejoueurs, "Lréférence", 1);
    label(Ejoueurs, "Label2", 17);
    label(Ejoueurs, "Label1", 18);
    label(Ejoueurs, "Label3", 19);
    label(Ejoueurs, "Label5", 21);
    option(Ejoueurs, "Option1", 0, 130);
    option(Ejoueurs, "Option1", 1, 131);
    toolTip(Ejoueurs, "Command1", 11);
    toolTip(Ejoueurs, "Okc", 13);
}

void tradlistengag(ui::Form& listengag)
{
    // This is the same reset as in tradlistco, so each list window starts its sort sequence
    // afresh, whatever the previous list left behind.
    ordretri() = sortGenericAscending;
    listengag.Caption(listCaption(123));
}

void tradlistjo(ui::Form& listjo)
{
    ordretri() = sortGenericAscending;
    listjo.Caption(listCaption(124));
}

}  // namespace qv::common
