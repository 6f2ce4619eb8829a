#pragma once
// The caption procedures: each copies the texts of the active language (mes) into its
// window's caption, labels, options, tooltips, menus and grid headers. A window calls its
// own from its Load or Activate handler and passes itself; the controls are reached by the
// names and control-array indices the window gives them, so that this module knows no
// window class. A control a procedure needs and its window lacks raises UiError.

#include <QString>

namespace qv::ui {
class Form;
}

namespace qv::common {

// "Quirvane " followed by "V1.5.0 ", trailing blank included.
QString programCaption();

void tradmenu(ui::Form& Roruri);
void tradaccueil(ui::Form& Accueil);
void tradlangues(ui::Form& langues);

void tradconcours(ui::Form& Econcours);
void tradlistco(ui::Form& Listco);  // also resets ordretri
void tradjoueurs(ui::Form& Ejoueurs);
void tradlistengag(ui::Form& listengag);  // also resets ordretri
void tradlistjo(ui::Form& listjo);        // also resets ordretri

void tradtirages(ui::Form& Tirages);
void tradtabparties(ui::Form& TabParties);

// On the result window being loaded (EResultats_treize or EResultats_vespor).
void tradresultats(ui::Form& resultWindow);
void initri();       // ordretri back to 1, nothing else
void tradmanqres();  // the missing-results window keeps its design caption
void tradvalresu();  // the recorded-results window keeps its design caption

// The texts some procedures build, for the windows' tests.
QString listcoFormatString();            // the header of the grid Liste_c of Listco
QString resultTeamsHeader();             // Label4 of the result windows
QString listCaption(int prefixMessage);  // listjo (124) and listengag (123)

}  // namespace qv::common
