#include "Bdd.h"

#include "ProgramFolder.h"
#include "platform/db/InstallSettings.h"

namespace qv::common {

db::Database& bdd()
{
    static db::Database connection;
    return connection;
}

void openBdd()
{
    const auto settings = db::InstallSettings::read(ProgramFolder::path());
    const QString path = ProgramFolder::file(databaseFileName);
    // A read-only file, folder or disk: the tournaments can still be looked at.
    const auto access = db::CanWriteInPlace(path) ? db::Database::Access::ReadWrite : db::Database::Access::ReadOnly;
    bdd() = db::Database::Open(path, settings.password, access);
}

void closeBdd()
{
    if (bdd().isOpen())
        bdd().Close();
}

void reopenBdd()
{
    closeBdd();
    openBdd();
}

}  // namespace qv::common
