#include "PlanCheck.h"

#include "SqlShape.h"

#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace qv::test {

namespace {

// Larger than any column count, so a fully fixed unique index outranks every partial depth.
constexpr int unique = 1000;  // a depth that finds one row

// One row of EXPLAIN QUERY PLAN: columns 0 and 1, and the detail text from column 3.
struct Step {
    int query = 0;  // selectid
    int loop = 0;   // order
    QString detail;
};

// Which table a plan step reads, under which alias, and how it finds rows.
struct Access {
    QString table, alias;
    bool whole = false;  // SCAN, or an index the engine builds for the statement
    QString index;
    bool integerKey = false;
    QStringList constraints;  // "concours=?", "joueur>?"
};

// Owns one prepared statement and finalizes it on destruction; copying is deleted so finalize runs
// once. A statement that fails to prepare throws runtime_error with the engine's message.
class Prepared {
public:
    Prepared(sqlite3* db, const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Prepared() { sqlite3_finalize(stmt_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    // True only for SQLITE_ROW, so loops stop at the end of the rows and on any error alike.
    bool step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
    int number(int column) { return sqlite3_column_int(stmt_, column); }
    QString text(int column)
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::vector<Step> stepsOf(sqlite3* db, const QString& sql)
{
    std::vector<Step> steps;
    Prepared plan(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (plan.step())
        steps.push_back({plan.number(0), plan.number(1), plan.text(3)});
    return steps;
}

std::optional<Access> accessOf(const QString& detail)
{
    static const QRegularExpression line(QStringLiteral(
        R"(^(SCAN|SEARCH) TABLE (\S+)(?: AS (\S+))?(?: USING (?:(INTEGER PRIMARY KEY)|(AUTOMATIC )?(?:PARTIAL )?(?:COVERING )?INDEX(?: (\S+))?))?(?: \((.*)\))?$)"));
    const auto match = line.match(detail);
    if (!match.hasMatch())
        return std::nullopt;
    Access access;
    access.table = match.captured(2);
    access.alias = match.captured(3);
    access.integerKey = !match.captured(4).isEmpty();
    // "SEARCH TABLE scores AS s USING INDEX ix (concours=? AND tour=?)" gives table scores, alias
    // s, index ix, constraints [concours=?, tour=?], and whole false.
    access.whole = match.captured(1) == u"SCAN" || !match.captured(5).isEmpty();
    access.index = match.captured(6);
    if (!match.captured(7).isEmpty())
        access.constraints = match.captured(7).split(QStringLiteral(" AND "));
    return access;
}

// Counts the leading column=? constraints up to the first other form, since only those fix an
// index prefix: [concours=?, tour=?, joueur>?] gives 2, [concours>?, tour=?] gives 0.
int equalities(const Access& access)
{
    int depth = 0;
    static const QRegularExpression equality(QStringLiteral(R"(^\w+=\?$)"));
    for (const QString& constraint : access.constraints) {
        if (!equality.match(constraint).hasMatch())
            break;
        ++depth;
    }
    return depth;
}

QString columnsText(const QStringList& columns)
{
    return columns.isEmpty() ? QStringLiteral("none") : columns.join(u", ");
}

}  // namespace

// Only these tables are checked, and only these columns count as fixed keys; names are lower case.
const QMap<QString, QStringList>& keyColumnsOfWatchedTables()
{
    static const QMap<QString, QStringList> keys = {
        {"evolution", {"concours", "tour", "equipe", "joueur"}},
        {"scores", {"concours", "tour", "equipe_1", "equipe_2"}},
        {"engages", {"codeeng", "concours", "numengag", "codjoueur", "codtirage"}},
        {"joueurs", {"codej"}},
        {"tabexempts", {"concours", "tour", "exempt"}},
        {"melee2", {"njoueurs", "notour"}},
        {"melee3", {"njoueurs", "notour"}},
    };
    return keys;
}

const PlanCheck::Table& PlanCheck::table(const QString& name)
{
    const QString key = name.toLower();
    if (const auto found = tables_.constFind(key); found != tables_.constEnd())
        return *found;
    Table facts;
    {
        Prepared info(db_, QStringLiteral("PRAGMA table_info(\"%1\")").arg(name));
        while (info.step()) {
            facts.columns << info.text(1).toLower();
            // A column that is first in the primary key and declared INTEGER is recorded as a
            // unique one-column index named "rowid".
            if (info.number(5) == 1 && info.text(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                facts.indexes.push_back({QStringLiteral("rowid"), {info.text(1).toLower()}, true});
        }
    }
    std::vector<Index> indexes;
    {
        Prepared list(db_, QStringLiteral("PRAGMA index_list(\"%1\")").arg(name));
        while (list.step())
            indexes.push_back({list.text(1), {}, list.number(2) == 1});
    }
    for (Index& index : indexes) {
        Prepared info(db_, QStringLiteral("PRAGMA index_info(\"%1\")").arg(index.name));
        while (info.step())
            index.columns << info.text(2).toLower();
        facts.indexes.push_back(index);
    }
    // Returns a reference to the stored copy.
    return *tables_.insert(key, facts);
}

QStringList PlanCheck::plan(const QString& sql)
{
    QStringList lines;
    for (const Step& step : stepsOf(db_, sql))
        lines << QStringLiteral("%1 %2 %3").arg(step.query).arg(step.loop).arg(step.detail);
    return lines;
}

std::vector<PlanFault> PlanCheck::faults(const QString& sql)
{
    const std::vector<Step> steps = stepsOf(db_, sql);
    // sqlShape resolves columns through this table cache.
    const SqlShape shape = sqlShape(sql, [&](const QString& name) { return table(name).columns; });
    const auto& watched = keyColumnsOfWatchedTables();

    // Each table access of the plan, with the table of the statement it reads.
    struct Read {
        Step step;
        Access access;
        int table = -1;
    };
    std::vector<Read> reads;
    QSet<int> claimed;
    // Each access claims the first unclaimed statement table with the same name and alias,
    // ignoring case, so repeated reads map to repeated occurrences in order. An unmatched read
    // keeps -1, which never equals any index.
    for (const Step& step : steps) {
        const auto access = accessOf(step.detail);
        if (!access)
            continue;
        Read read{step, *access, -1};
        for (std::size_t t = 0; t < shape.tables.size() && read.table < 0; ++t) {
            const TableInStatement& named = shape.tables[t];
            if (!claimed.contains(static_cast<int>(t)) && named.table.compare(access->table, Qt::CaseInsensitive) == 0
                && named.alias.compare(access->alias, Qt::CaseInsensitive) == 0)
                read.table = static_cast<int>(t);
        }
        claimed.insert(read.table);
        reads.push_back(read);
    }

    // The deepest prefix of an index whose columns are all fixed.
    const auto deepest = [&](const QString& name, const QSet<QString>& fixed) {
        int best = 0;
        for (const Index& index : table(name).indexes) {
            int depth = 0;
            while (depth < index.columns.size() && fixed.contains(index.columns[depth]))
                ++depth;
            best = std::max(best, index.unique && depth == index.columns.size() ? unique : depth);
        }
        return best;
    };
    // How deep the plan's index goes, and whether that is every column of the index.
    struct Depth {
        int columns = 0;
        bool wholeIndex = false;
    };
    // A whole read gives 0. An integer key with an equality gives unique. A named index whose
    // every column is an equality is whole, and unique if the index is. Otherwise the depth is the
    // equality count.
    const auto actualDepth = [&](const Read& read) {
        if (read.access.whole)
            return Depth{};
        const int depth = equalities(read.access);
        if (read.access.integerKey)
            return depth > 0 ? Depth{unique, true} : Depth{};
        for (const Index& index : table(read.access.table).indexes)
            if (index.name == read.access.index && depth == index.columns.size())
                return Depth{index.unique ? unique : depth, true};
        return Depth{depth, false};
    };
    // The key columns a table's own text fixes, by constants alone or with the tables known.
    const auto fixedKeys = [&](int t, const QSet<int>& known) {
        QSet<QString> fixed;
        const QString name = shape.tables[static_cast<std::size_t>(t)].table.toLower();
        for (const FixedColumn& f : shape.fixed)
            if (f.table == t && watched.value(name).contains(f.column.toLower())
                && (f.otherTable < 0 || known.contains(f.otherTable)))
                fixed.insert(f.column.toLower());
        return fixed;
    };

    std::vector<PlanFault> faults;
    for (const Read& read : reads) {
        const QString name = read.access.table.toLower();
        // Skips unmatched reads and unwatched tables.
        if (read.table < 0 || !watched.contains(name))
            continue;
        const QString shown = read.access.alias.isEmpty()
                                  ? read.access.table
                                  : read.access.table + QStringLiteral(" AS ") + read.access.alias;
        const Depth found = actualDepth(read);
        const int actual = found.columns;
        // A whole read is a fault by itself, yet it still goes through the depth check.
        if (read.access.whole)
            faults.push_back({read.access.table, shown + QStringLiteral(": read whole (") + read.step.detail + u')'});

        QSet<int> known;  // the tables of the loops around this one, and of the queries around it
        // Known tables are those of earlier loops in the same query, plus those that
        // shape.nestedIn relates to this table's query.
        const int query = shape.tables[static_cast<std::size_t>(read.table)].query;
        for (const Read& other : reads)
            if (other.table >= 0 && other.step.query == read.step.query && other.step.loop < read.step.loop)
                known.insert(other.table);
        for (std::size_t t = 0; t < shape.tables.size(); ++t)
            if (shape.nestedIn(query, shape.tables[t].query))
                known.insert(static_cast<int>(t));
        const QSet<QString> fixed = fixedKeys(read.table, known);
        const int best = deepest(read.access.table, fixed);
        // A key the statement fixes, left out of the index while the index goes on with
        // columns it does not fix, reads every row of those columns for the key's few.
        const bool keyLeftOut = actual < fixed.size() && !found.wholeIndex;
        // ?: binds looser than ||. When a unique match is reachable, anything short of unique is a
        // fault; otherwise the fault is a depth below best, or a key left out.
        if (best >= unique ? actual < unique : actual < best || keyLeftOut) {
            // Sorted so the message lists columns in a stable order.
            QStringList sorted(fixed.begin(), fixed.end());
            sorted.sort();
            faults.push_back(
                {read.access.table,
                 QStringLiteral("%1: the statement fixes %2 but the plan finds its rows by %3 (%4)")
                     .arg(shown, columnsText(sorted),
                          actual == 0 ? QStringLiteral("none of them") : QStringLiteral("%1 of them").arg(actual),
                          read.step.detail)});
        }

        // The outer loop: no other table of the query is fixed more narrowly by its constants.
        if (read.step.loop != 0)
            continue;
        for (const Read& other : reads) {
            // Skips unmatched reads, other queries, the outer loop itself, and left-joined tables.
            if (other.table < 0 || other.step.query != read.step.query || other.step.loop == 0
                || shape.tables[static_cast<std::size_t>(other.table)].leftJoined)
                continue;
            // Measured with constants alone (an empty known set). Deeper than the outer loop's
            // actual depth means the loops start from the less narrow table.
            const int narrower = deepest(other.access.table, fixedKeys(other.table, {}));
            if (narrower > actual)
                faults.push_back(
                    {read.access.table,
                     QStringLiteral("the loops start from %1, found by %2 key columns, though its "
                                    "constants fix %3 by %4 (%5)")
                         .arg(shown)
                         .arg(actual)
                         .arg(other.access.table)
                         .arg(narrower >= unique ? QStringLiteral("a unique key") : QString::number(narrower))
                         .arg(read.step.detail)});
        }
    }
    return faults;
}

}  // namespace qv::test
