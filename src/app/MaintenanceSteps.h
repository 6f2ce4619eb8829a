#pragma once
// What the maintenance commands share: their files, the overlay, the released connection.

#include "common/Bdd.h"

#include <QString>
#include <optional>

namespace qv::app {

class Roruri;

inline constexpr char backupFileName[] = "myTmpDB.mde";
inline constexpr char deleteAllWorkFileName[] = "myTmpDB2.mde";

QString programFile(const char* name);  // in the program folder
QString databasePassword();             // of the installation settings; never shown

// Removes what a write stopped half-way left in the program folder (a backup, a restore, a
// delete-all, a printout, a text file), as far as the folder lets.
void removeStoppedWrites();

// True, once the user is told, when the database is open read-only: nothing may change it.
bool refusedWhileReadOnly();

// Nothing when the copy opens with the password, passes the integrity check, holds every
// table with its columns, has the open database's schema version and is made of exactly what
// the open database is made of (tables, indexes, views, no trigger); otherwise what is wrong
// with it (a folder or a link to nothing in its place too), empty when nothing is there.
std::optional<QString> databaseCopyProblem(const QString& path, const QString& password);

// Runs the work with the connection closed, and opens it again afterwards, also when the
// work failed (the failure then goes on to the caller).
template <class Work>
void withBddReleased(Work work)
{
    common::closeBdd();
    try {
        work();
    } catch (...) {
        common::openBdd();
        throw;
    }
    common::openBdd();
}

// After a restore or a delete-all: no open window may go on with a tournament that is gone.
void forgetTournamentsOnScreen(Roruri& main);

// The overlay "Opération en cours...Patientez" with its dots, shown for the life of the
// object; each new text is followed by a repaint.
class OverlayShown {
public:
    OverlayShown(Roruri& main, int dots);
    ~OverlayShown();
    OverlayShown(const OverlayShown&) = delete;
    OverlayShown& operator=(const OverlayShown&) = delete;
    void dots(int count);

private:
    Roruri& main_;
};

}  // namespace qv::app
