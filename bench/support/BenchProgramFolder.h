#pragma once
// A program folder of the bench's own: a copy of an installed database, its settings (the
// password) and the pictures beside it, so that the bench never changes the installation it
// measures.

#include <QString>
#include <QTemporaryDir>

namespace qv::bench {

class BenchProgramFolder {
public:
    // `database` is the installed melees.mde; quirvane.conf and the pictures are beside it.
    // Raises std::runtime_error when a file cannot be copied.
    explicit BenchProgramFolder(const QString& database);

    QString path() const { return folder_.path(); }
    QString databasePath() const { return folder_.filePath(QStringLiteral("melees.mde")); }

private:
    QTemporaryDir folder_;
};

}  // namespace qv::bench
