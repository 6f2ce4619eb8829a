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

// The database is open read-only: what the user can still do, and what to do about it.
QString readOnlyWarning();

// Nothing when the copy opens with the password, passes the integrity check, holds every
// table with its columns, has the open database's schema version and is made of exactly what
// the open database is made of (tables, indexes, views, no trigger); otherwise what is wrong
// with it (a folder or a link to nothing in its place too, or the database itself under another
// name), empty when nothing is there.
std::optional<QString> databaseCopyProblem(const QString& path, const QString& password);

// What a command met with the connection given up.
struct ReleasedWork {
    QString failure;  // the work's failure, in French; empty when it went through
    // The database could be written before and opens read-only now: its folder or its disk
    // came to refuse writing. It stays so until Quirvane starts again, which the command says.
    bool nowReadOnly = false;
};

// Runs the work with the connection closed, and opens it again afterwards, also when the
// work failed (a failure that is not the data layer's then goes on to the caller).
template <class Work>
ReleasedWork withBddReleased(Work work)
{
    db::Database& bdd = common::bdd();
    const bool writable = bdd.isOpen() && !bdd.ReadOnly();
    common::closeBdd();
    ReleasedWork done;
    try {
        work();
    } catch (const db::DbError& e) {
        done.failure = e.message();
    } catch (...) {
        common::openBdd();
        throw;
    }
    common::openBdd();
    done.nowReadOnly = writable && bdd.ReadOnly();
    return done;
}

// The command's last box, with the given icon; when the database came back read-only,
// readOnlyWarning() follows its text and the box has the exclamation icon.
void tellOutcome(const QString& text, int icon, const ReleasedWork& done);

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
