#pragma once
// The program folder: the database, the icons, the backups and the text files live there.
// Every path of the program is asked of this one place.

#include <QString>

namespace qv::common {

class ProgramFolder {
public:
    static QString path();                     // the folder set, else the executable's folder
    static QString file(const QString& name);  // the path of a file in the program folder
    static void set(const QString& folder);    // by the program at start-up, or by a test
    static void reset();                       // back to the executable's folder
};

}  // namespace qv::common
