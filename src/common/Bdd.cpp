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
    bdd() = db::Database::Open(ProgramFolder::file(databaseFileName), settings.password);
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
