#pragma once
// The maintenance commands of the main window's "     ?" menu. The first three give up the
// connection and open it again; while they run the overlay covers the main window and no
// user action is taken, so nothing can reach the database meanwhile.

namespace qv::app {

class Roruri;

void sauvegarderReparer(Roruri& main);      // "&Sauvegarder-Réparer": the backup myTmpDB.mde
void restaurerSauvegarde(Roruri& main);     // "Restaurer la dernière sauvegarde"
void effacerTousLesConcours(Roruri& main);  // "Effacer tous les concours"
void effacerMesTirages();                   // "Effacer mes tirages"

}  // namespace qv::app
