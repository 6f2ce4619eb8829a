/*
 * Splits a SQL statement into tokens and reads from them which tables each of its queries names
 * and which columns its conditions fix by equality. Reader works in three steps. findQueries marks
 * each select, and a leading update or delete, with its token span, gives every token to the
 * innermost query around it and links each query to its parent. readQuery reads each query's own
 * tokens for its FROM tables and sets aside its ON and WHERE tokens. readConditions then splits
 * those into conjuncts once every table is known, since a column is resolved through the tables of
 * its query and the queries around it.
 */
#include "SqlShape.h"

#include <QSet>
#include <optional>

namespace qv::test {

namespace {

struct Token {
    enum Kind {
        Word,  // a keyword or a bare name
        Name,  // a quoted name: "...", [...] or `...`
        Number,
        String,  // '...'
        Param,   // ?, ?n, :name
        Punct
    } kind;
    // Quoted names and strings hold their text without the quotes, with a doubled quote read as
    // one; numbers, parameters and punctuation keep their text as written.
    QString text;  // words in lower case
};

using Tokens = std::vector<Token>;

// bareName never takes a word listed here as a table, alias or column name, so a "where" written
// after a table is not read as its alias.
const QSet<QString> keywords = {
    "select",  "from",      "where", "group", "order",    "by",     "having", "limit",  "offset",  "union",  "all",
    "except",  "intersect", "join",  "inner", "left",     "right",  "outer",  "cross",  "natural", "on",     "using",
    "as",      "and",       "or",    "not",   "in",       "is",     "null",   "like",   "between", "exists", "case",
    "when",    "then",      "else",  "end",   "distinct", "values", "set",    "update", "delete",  "insert", "into",
    "replace", "with",      "asc",   "desc",  "collate",  "escape", "glob",   "match",  "indexed"};

// Reads the text from left to right and skips spaces; whatever is not quoted, a word, a number or
// a parameter becomes punctuation of one or two characters.
Tokens sqlTokens(const QString& s)
{
    Tokens tokens;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            // Inside ', " and ` a doubled closing quote stands for one quote, so 'it''s' gives the
            // string it's; ] has no doubling, and a quote left open takes the rest of the text.
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString text;
            for (++i; i < s.size(); ++i) {
                if (s[i] == close && !(close != u']' && i + 1 < s.size() && s[i + 1] == close))
                    break;
                if (s[i] == close)
                    ++i;  // a doubled quote
                text += s[i];
            }
            ++i;
            tokens.push_back({c == u'\'' ? Token::String : Token::Name, text});
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            // After the first letter or _, a word goes on through letters, digits, _ and $, and it
            // is stored in lower case, so keywords and unquoted names compare without regard to
            // case.
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$'))
                ++i;
            tokens.push_back({Token::Word, s.mid(start, i - start).toLower()});
        } else if (c.isDigit()) {
            const qsizetype start = i;
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'.'))
                ++i;
            tokens.push_back({Token::Number, s.mid(start, i - start)});
        } else if (c == u'?' || c == u':' || c == u'@' || c == u'$') {
            const qsizetype start = i++;
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_'))
                ++i;
            tokens.push_back({Token::Param, s.mid(start, i - start)});
        } else {
            // Each of these pairs is one token, so <> or <= is not split; every other character
            // stands alone.
            static const QStringList pairs = {"==", "<>", "!=", "<=", ">=", "||", "<<", ">>"};
            const QString two = s.mid(i, 2);
            const QString op = pairs.contains(two) ? two : QString(c);
            tokens.push_back({Token::Punct, op});
            i += op.size();
        }
    }
    return tokens;
}

// Only words and punctuation can match, so a quoted "select" or a string 'and' is never taken for
// the keyword; text has to be given in lower case.
bool is(const Tokens& t, std::size_t i, const char* text)
{
    return i < t.size() && (t[i].kind == Token::Word || t[i].kind == Token::Punct) && t[i].text == QLatin1String(text);
}

// Quoted names always count; numbers, strings and parameters never do.
bool bareName(const Token& token)
{
    return token.kind == Token::Name || (token.kind == Token::Word && !keywords.contains(token.text));
}

using Indices = std::vector<std::size_t>;  // tokens of one query's own text

// read() appends to the members without clearing them, so each Reader is read once, as sqlShape
// does.
class Reader {
public:
    Reader(const QString& sql, const ColumnsOfTable& columnsOf) : t_(sqlTokens(sql)), columnsOf_(columnsOf) {}

    SqlShape read()
    {
        // All tables are read before any condition, because a column is resolved through the
        // tables of its query and of its parents.
        findQueries();
        for (std::size_t q = 0; q < starts_.size(); ++q)
            readQuery(static_cast<int>(q));
        for (const auto& [query, tokens] : conditions_)
            readConditions(query, tokens);
        return shape_;
    }

private:
    // Each select (and the statement when it is an update or a delete) with the tokens it spans.
    void findQueries()
    {
        const std::size_t n = t_.size();
        // An update or a delete is query 0 over all tokens, so every select inside it becomes its
        // subquery.
        if (is(t_, 0, "update") || is(t_, 0, "delete")) {
            starts_.push_back(0);
            ends_.push_back(n);
        }
        // A select's span runs to the ')' closing a bracket opened before it, to a union, except
        // or intersect at its own level, or to the end: in "select a from t where b in (select c
        // from u) union select d from v" the three selects end at the union, at the ')' and at the
        // end.
        for (std::size_t s = 0; s < n; ++s) {
            if (!is(t_, s, "select"))
                continue;
            std::size_t k = s + 1;
            for (int depth = 0; k < n; ++k) {
                if (is(t_, k, "("))
                    ++depth;
                else if (is(t_, k, ")") && depth-- == 0)
                    break;
                else if (depth == 0 && (is(t_, k, "union") || is(t_, k, "except") || is(t_, k, "intersect")))
                    break;
            }
            starts_.push_back(s);
            ends_.push_back(k);
        }
        // Starts grow with q, so a later query that spans a token takes it over, and each token
        // ends with the innermost query around it. A subquery's tokens thus drop out of its
        // parent, which keeps only the brackets around them.
        owner_.assign(n, -1);
        shape_.parents.assign(starts_.size(), -1);
        for (std::size_t q = 0; q < starts_.size(); ++q) {
            for (std::size_t k = starts_[q]; k < ends_[q]; ++k)
                if (owner_[k] < 0 || starts_[static_cast<std::size_t>(owner_[k])] <= starts_[q])
                    owner_[k] = static_cast<int>(q);
        }
        // The parent is the spanning query that starts last before this one; the selects of a
        // compound do not span each other, so none is another's parent.
        for (std::size_t q = 0; q < starts_.size(); ++q) {
            std::size_t best = starts_.size();
            for (std::size_t p = 0; p < starts_.size(); ++p)
                if (starts_[p] < starts_[q] && ends_[q] <= ends_[p]
                    && (best == starts_.size() || starts_[p] > starts_[best]))
                    best = p;
            shape_.parents[q] = best == starts_.size() ? -1 : static_cast<int>(best);
        }
    }

    Indices own(int query) const
    {
        Indices tokens;
        for (std::size_t k = starts_[static_cast<std::size_t>(query)]; k < ends_[static_cast<std::size_t>(query)]; ++k)
            if (owner_[k] == query)
                tokens.push_back(k);
        return tokens;
    }

    const Token& at(const Indices& tokens, std::size_t i) const { return t_[tokens[i]]; }
    bool word(const Indices& tokens, std::size_t i, const char* text) const
    {
        return i < tokens.size() && is(t_, tokens[i], text);
    }

    // Reads the table at i and leaves i on its last token: "main.t" keeps t, and AS or a following
    // bare name gives the alias; unquoted names arrive here in lower case.
    void addTable(int query, std::size_t& i, const Indices& tokens, bool leftJoined)
    {
        TableInStatement table{at(tokens, i).text, QString(), query, leftJoined};
        if (word(tokens, i + 1, ".") && i + 2 < tokens.size())  // main.table
            table.table = at(tokens, i += 2).text;
        if (word(tokens, i + 1, "as"))
            ++i;
        if (i + 1 < tokens.size() && bareName(at(tokens, i + 1)))
            table.alias = at(tokens, ++i).text;
        shape_.tables.push_back(table);
    }

    void readQuery(int query)
    {
        const Indices tokens = own(query);
        static const QSet<QString> clauseEnds = {"where", "group", "order", "limit", "having"};
        std::size_t i = 0;
        // "update or replace t" skips "or replace"; the SET list is then passed over by the search
        // for WHERE, so its assignments fix nothing.
        if (word(tokens, 0, "update")) {
            i = 1;
            if (word(tokens, i, "or"))
                i += 2;
            addTable(query, i, tokens, false);
        } else {
            while (i < tokens.size() && !word(tokens, i, "from"))
                ++i;
            // With no FROM there are no tables, and no WHERE is read either.
            if (i == tokens.size())
                return;  // a select of values alone
            // expectTable is set after FROM, a comma or JOIN; left carries a LEFT on to the next
            // table taken; on gathers the ON tokens, and onDepth is the bracket depth at which
            // that ON began.
            bool expectTable = true, left = false;
            Indices on;
            bool inOn = false;
            int depth = 0, onDepth = 0;
            const auto endOn = [&] {
                if (inOn)
                    conditions_.push_back({query, on});
                on.clear();
                inOn = false;
            };
            for (++i; i < tokens.size(); ++i) {
                const Token& token = at(tokens, i);
                if (token.kind == Token::Word && clauseEnds.contains(token.text))
                    break;
                if (word(tokens, i, "(")) {
                    ++depth;
                    // Since the subquery's tokens belong to it, this query sees "(" and then ")";
                    // the entry has an empty name, so only a column qualified by its alias can
                    // match it.
                    if (word(tokens, i + 1, ")")) {  // a subquery in FROM
                        ++i, --depth;
                        shape_.tables.push_back({QString(), QString(), query, left});
                        if (word(tokens, i + 1, "as"))
                            ++i;
                        if (i + 1 < tokens.size() && bareName(at(tokens, i + 1)))
                            shape_.tables.back().alias = at(tokens, ++i).text;
                        expectTable = false;
                        continue;
                    }
                    if (inOn)
                        on.push_back(tokens[i]);
                    continue;
                }
                if (word(tokens, i, ")")) {
                    --depth;
                    // A ')' below the ON's depth closes the bracket the ON was written in: in
                    // "from (a join b on a.x = b.x) join c" it ends the ON before "join c".
                    if (inOn && depth < onDepth)
                        endOn();
                    else if (inOn)
                        on.push_back(tokens[i]);
                    continue;
                }
                static const QSet<QString> joins = {"join", "inner", "left", "right", "outer", "cross", "natural"};
                // Any join word ends a pending ON; LEFT stays set through OUTER, and only JOIN
                // itself asks for the next table.
                if (token.kind == Token::Word && joins.contains(token.text)) {
                    endOn();
                    left = left || token.text == u"left";
                    if (token.text == u"join") {
                        expectTable = true;
                    }
                    continue;
                }
                // Outside ON a comma lists another table; inside ON it belongs to the condition.
                if (word(tokens, i, ",") && !inOn) {
                    expectTable = true;
                    continue;
                }
                if (word(tokens, i, "on")) {
                    inOn = true;
                    onDepth = depth;
                    continue;
                }
                if (inOn) {
                    on.push_back(tokens[i]);
                    continue;
                }
                // Only a bare name in a place where a table is expected is taken, so in "t indexed
                // by i" the i is skipped.
                if (expectTable && bareName(token)) {
                    addTable(query, i, tokens, left);
                    expectTable = false;
                    left = false;
                }
            }
            // An ON that runs to the end of FROM is kept here.
            endOn();
        }
        while (i < tokens.size() && !word(tokens, i, "where"))
            ++i;
        Indices where;
        // Without a WHERE, i is already past the end and an empty condition is stored, which fixes
        // nothing.
        for (++i; i < tokens.size(); ++i) {
            const Token& token = at(tokens, i);
            if (token.kind == Token::Word && clauseEnds.contains(token.text))
                break;
            where.push_back(tokens[i]);
        }
        conditions_.push_back({query, where});
    }

    // The conjuncts of a condition, at its top level (and inside brackets that hold no OR).
    void readConditions(int query, const Indices& tokens)
    {
        std::vector<Indices> conjuncts(1);
        int depth = 0;
        // The AND after a top-level BETWEEN belongs to it: "a between 1 and 5 and b = ?" splits
        // into "a between 1 and 5" and "b = ?".
        bool between = false, hasOr = false;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::size_t k = tokens[i];
            if (is(t_, k, "("))
                ++depth;
            else if (is(t_, k, ")"))
                --depth;
            if (depth == 0 && is(t_, k, "between"))
                between = true;
            if (depth == 0 && is(t_, k, "or"))
                hasOr = true;
            // The AND itself goes into neither conjunct.
            if (depth == 0 && is(t_, k, "and")) {
                if (between) {
                    between = false;
                } else {
                    conjuncts.emplace_back();
                    continue;
                }
            }
            conjuncts.back().push_back(k);
        }
        if (hasOr)
            return;  // nothing is fixed on every branch
        for (const Indices& conjunct : conjuncts)
            readConjunct(query, conjunct);
    }

    // The loop stops before the last token, so reaching depth 0 earlier means the first bracket
    // closes before the end, as in "(a) = (b)".
    bool wrapped(const Indices& tokens) const
    {
        if (tokens.size() < 2 || !is(t_, tokens.front(), "(") || !is(t_, tokens.back(), ")"))
            return false;
        int depth = 0;
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            depth += is(t_, tokens[i], "(") ? 1 : is(t_, tokens[i], ")") ? -1 : 0;
            if (depth == 0)
                return false;
        }
        return true;
    }

    void readConjunct(int query, const Indices& conjunct)
    {
        // A bracketed conjunct is read as a condition of its own, so "(a = 1 and b = 2)" fixes
        // both columns and a bracketed OR fixes none.
        if (wrapped(conjunct)) {
            readConditions(query, Indices(conjunct.begin() + 1, conjunct.end() - 1));
            return;
        }
        int depth = 0;
        for (std::size_t i = 0; i < conjunct.size(); ++i) {
            const std::size_t k = conjunct[i];
            depth += is(t_, k, "(") ? 1 : is(t_, k, ")") ? -1 : 0;
            if (depth != 0)
                continue;
            // Only the first =, ==, IS or IN at the top level is read; IS NOT fixes nothing.
            const bool equal = is(t_, k, "=") || is(t_, k, "==") || (is(t_, k, "is") && !is(t_, k + 1, "not"));
            const bool in = is(t_, k, "in");
            if (!equal && !in)
                continue;
            const Indices left(conjunct.begin(), conjunct.begin() + static_cast<std::ptrdiff_t>(i));
            const Indices right(conjunct.begin() + static_cast<std::ptrdiff_t>(i) + 1, conjunct.end());
            // An IN fixes its column when the right side is bracketed, either a list or a
            // subquery, whose own tokens leave only "(" and ")" here.
            const auto one = column(query, left), other = in ? std::nullopt : column(query, right);
            if (one && (other || (in ? wrapped(right) : constant(right))))
                shape_.fixed.push_back({one->first, one->second, other ? other->first : -1});
            if (other && constant(left))
                shape_.fixed.push_back({other->first, other->second, -1});
            // A column equal to another is recorded both ways: "e.tireur = j.numero" gives e's
            // tireur fixed by j and j's numero fixed by e. A side such as "+x" is no column, so it
            // fixes nothing.
            if (one && other)
                shape_.fixed.push_back({other->first, other->second, one->first});
            return;
        }
    }

    // A constant is a number, a string, a parameter, NULL, a negated number, or a function whose
    // arguments hold no bare name, such as lower('A') or date(?).
    bool constant(const Indices& tokens) const
    {
        if (tokens.size() == 1)
            return t_[tokens[0]].kind == Token::Number || t_[tokens[0]].kind == Token::String
                   || t_[tokens[0]].kind == Token::Param || is(t_, tokens[0], "null");
        if (tokens.size() == 2 && is(t_, tokens[0], "-"))
            return t_[tokens[1]].kind == Token::Number;
        if (tokens.size() >= 3 && t_[tokens[0]].kind == Token::Word && is(t_, tokens[1], "(")
            && is(t_, tokens.back(), ")")) {  // a function of constants
            for (std::size_t i = 2; i + 1 < tokens.size(); ++i)
                if (bareName(t_[tokens[i]]))
                    return false;
            return true;
        }
        return false;
    }

    // The table and column a bare or qualified column names, looked for from the query outwards.
    std::optional<std::pair<int, QString>> column(int query, const Indices& tokens) const
    {
        QString qualifier, name;
        // Only a single name or qualifier.name is a column; an expression such as +x is not.
        if (tokens.size() == 1 && bareName(t_[tokens[0]]))
            name = t_[tokens[0]].text;
        else if (tokens.size() == 3 && bareName(t_[tokens[0]]) && is(t_, tokens[1], ".") && bareName(t_[tokens[2]]))
            qualifier = t_[tokens[0]].text, name = t_[tokens[2]].text;
        else
            return std::nullopt;
        for (int q = query; q >= 0; q = shape_.parents[static_cast<std::size_t>(q)]) {
            int found = -1, matches = 0;
            for (std::size_t r = 0; r < shape_.tables.size(); ++r) {
                const TableInStatement& table = shape_.tables[r];
                if (table.query != q)
                    continue;
                // An unqualified name matches the tables whose listed columns hold it; a qualified
                // one matches the alias, or the table's name when there is no alias, in both cases
                // without regard to case.
                const bool named =
                    qualifier.isEmpty()
                        ? !table.table.isEmpty() && columnsOf_(table.table).contains(name, Qt::CaseInsensitive)
                        : (table.alias.isEmpty() ? table.table : table.alias).compare(qualifier, Qt::CaseInsensitive)
                              == 0;
                if (named)
                    found = static_cast<int>(r), ++matches;
            }
            // One match at a level decides. Several matches are ambiguous and end the search
            // there, while no match moves it on to the enclosing query.
            if (matches == 1)
                return std::pair{found, name};
            if (matches > 1)
                return std::nullopt;
        }
        return std::nullopt;
    }

    Tokens t_;
    ColumnsOfTable columnsOf_;
    // The token span of each query, indexed by query number, with the end excluded.
    std::vector<std::size_t> starts_, ends_;
    std::vector<int> owner_;
    // The ON and WHERE tokens of each query, read once all tables are known.
    std::vector<std::pair<int, Indices>> conditions_;
    SqlShape shape_;
};

}  // namespace

bool SqlShape::nestedIn(int query, int outer) const
{
    // The walk starts from the parent, so a query is not nested in itself; -1 ends it.
    for (int q = parents[static_cast<std::size_t>(query)]; q >= 0; q = parents[static_cast<std::size_t>(q)])
        if (q == outer)
            return true;
    return false;
}

SqlShape sqlShape(const QString& sql, const ColumnsOfTable& columnsOf) { return Reader(sql, columnsOf).read(); }

}  // namespace qv::test
