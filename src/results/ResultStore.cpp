#include "ResultStore.h"

namespace qv::results {

using db::Sql;

int missingResultCount(db::Database& db, std::int32_t concours, std::int32_t tour)
{
    auto rs = db.OpenSnapshot(Sql("select count(*) as nbparpri from scores where concours=? and tour=?"
                                  " and score_1 is null and equipe_2>0"),
                              {concours, tour});
    return rs["nbparpri"].toInt();
}

}  // namespace qv::results
