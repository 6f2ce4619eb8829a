#pragma once
// The floor a draw's writing is measured against: the same rows through bare prepared
// statements of a connection of its own, in one transaction.

#include "BareConnection.h"
#include "draws/engine/DrawPlan.h"
#include "draws/engine/StoredRow.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qv::bench {

class InsertFloor {
public:
    InsertFloor(const QString& path, const QString& password);

    // Gives the entries their codes and inserts every round's Evolution, scores and tabexempts
    // rows under the tournament number `scratch`, committed; removeDraw takes the rows away.
    void insertDraw(std::int32_t scratch, const std::vector<std::int64_t>& codeeng, const draws::DrawPlan& plan);
    void removeDraw(std::int32_t scratch);
    // The same rows in place of those of an earlier draw under that number: the rows deleted
    // and written in one transaction, as a draw made again deletes the one before.
    void replaceDraw(std::int32_t scratch, const std::vector<std::int64_t>& codeeng, const draws::DrawPlan& plan);

    // Inserts the stored rows into `melee2` under the number of entries `scratch`, committed;
    // removeStoredRows takes them away.
    void insertStoredRows(int scratch, const std::vector<draws::StoredRow>& rows);
    void removeStoredRows(int scratch);
    // Milliseconds of insertStoredRows; the rows are then removed again (not timed).
    double timeStoredRows(int scratch, const std::vector<draws::StoredRow>& rows);

private:
    void writeRows(std::int32_t scratch, const std::vector<std::int64_t>& codeeng, const draws::DrawPlan& plan);
    BareConnection db_;
};

}  // namespace qv::bench
