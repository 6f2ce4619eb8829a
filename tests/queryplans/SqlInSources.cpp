/*
 * Finds the SQL text that the program's sources run, so each statement's plan can be checked.
 * Every .cpp and .h under the root, apart from platform/db/, is cut into tokens by cppTokens, and
 * functionsOf tags each token with the function it stands in. sqlInSource then follows three
 * shapes: an Sql made of literals with << appends, a named Sql variable appended to further on in
 * its function, and a runner method called on literals. Char-array text constants from all files
 * are gathered before any statement is read, and any other spliced value becomes 2. Statements it
 * cannot follow come back as unreadable, with file and line.
 */
#include "SqlInSources.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStringList>

namespace qv::test {

namespace {

// Kind keeps words, string literals and everything else apart. line is where the token starts, and
// it is reported with each statement.
struct Token {
    enum Kind {
        Word,
        Text,  // a string literal, its escapes undone
        Other
    } kind;
    QString text;
    int line;
};

bool startsWord(QChar c) { return c.isLetter() || c == u'_'; }
bool inWord(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// C++ tokens without comments and preprocessor lines; adjacent punctuation of two characters
// (::, <<, ->) is one token.
std::vector<Token> cppTokens(const QString& s)
{
    // lineStart stays true from a newline to the first non-space character, so # opens a directive
    // only as the first thing on a line.
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // The directive ends at a newline not preceded by a backslash. Each continued newline
        // still counts a line, and the final newline is left to the newline branch.
        if (lineStart && c == u'#') {  // a preprocessor line, with its continuations
            while (i < s.size() && !(s[i] == u'\n' && s[i - 1] != u'\\'))
                line += s[i++] == u'\n' ? 1 : 0;
            continue;
        }
        lineStart = false;
        // A line comment stops before its newline, so the newline branch counts it and resets
        // lineStart.
        if (s.mid(i, 2) == u"//") {
            while (i < s.size() && s[i] != u'\n')
                ++i;
            continue;
        }
        // An unclosed block comment runs to the end of the text. The newlines inside are added so
        // later tokens keep their lines.
        if (s.mid(i, 2) == u"/*") {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? s.size() : end + 2;
            line += static_cast<int>(s.mid(i, stop - i).count(u'\n'));
            i = stop;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            // A literal may span lines, so the token takes the line it opens on.
            const int at = line;
            QString text;
            for (++i; i < s.size() && s[i] != c; ++i) {
                if (s[i] == u'\\' && i + 1 < s.size()) {
                    const QChar e = s[++i];
                    text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                } else {
                    line += s[i] == u'\n' ? 1 : 0;
                    text += s[i];
                }
            }
            // Steps past the closing quote. For an unclosed literal this goes past the end, and
            // the loop stops.
            ++i;
            tokens.push_back({c == u'"' ? Token::Text : Token::Other, text, at});
            continue;
        }
        if (startsWord(c) || c.isDigit()) {
            const qsizetype start = i;
            // Only a token that starts with a digit takes dots, so 1.5 is one token while a.b
            // stays three.
            while (i < s.size() && (inWord(s[i]) || (c.isDigit() && s[i] == u'.')))
                ++i;
            const QString word = s.mid(start, i - start);
            static const QStringList rawPrefixes = {QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"),
                                                    QStringLiteral("UR"), QStringLiteral("LR")};
            // The delimiter lies between the quote and the first (: R"x(...)x" ends at )x". The
            // text is taken verbatim, with no escapes, and its newlines advance line.
            if (i < s.size() && s[i] == u'"' && rawPrefixes.contains(word)) {  // a raw string
                const qsizetype open = s.indexOf(u'(', i);
                const QString close = u')' + s.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = s.indexOf(close, open);
                const QString text = s.mid(open + 1, end - open - 1);
                tokens.push_back({Token::Text, text, line});
                line += static_cast<int>(text.count(u'\n'));
                i = end + close.size();
                continue;
            }
            // An encoding prefix makes no token. The next pass reads the literal, so u8"a" gives
            // the single Text token a.
            if (i < s.size() && s[i] == u'"' && (word == u"u8" || word == u"u" || word == u"U" || word == u"L"))
                continue;  // the literal follows
            tokens.push_back({startsWord(c) ? Token::Word : Token::Other, word, line});
            continue;
        }
        const QString two = s.mid(i, 2);
        // Only these pairs are joined. :: matters for qualified function names, << for appends and
        // -> for runner calls, while >> and the like stay single characters.
        if (two == u"::" || two == u"<<" || two == u"->") {
            tokens.push_back({Token::Other, two, line});
            i += 2;
            continue;
        }
        tokens.push_back({Token::Other, QString(c), line});
        ++i;
    }
    return tokens;
}

// Literal tokens never match, so a "{" inside a string is not a brace. An index past the end gives
// false, so lookaheads need no bounds test.
bool is(const std::vector<Token>& t, std::size_t i, const char* text)
{
    return i < t.size() && t[i].kind != Token::Text && t[i].text == QLatin1String(text);
}

// The function every token stands in, from the braces and what comes before each.
std::vector<QString> functionsOf(const std::vector<Token>& t)
{
    struct Scope {
        enum Kind {
            Namespace,
            Class,
            Function,
            Block
        } kind;
        QString name;
    };
    std::vector<Scope> stack;
    std::vector<QString> functions(t.size());
    // head is the first token after the last ; { or }, so head up to a { is what introduces that
    // brace: a declarator, a class head or a statement.
    std::size_t head = 0;
    // The innermost enclosing function, so blocks and lambdas inside a function keep its name.
    // Outside any function the name is empty.
    const auto current = [&] {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->kind == Scope::Function)
                return it->name;
        return QString();
    };
    const auto atTypeLevel = [&] {
        return stack.empty() || stack.back().kind == Scope::Namespace || stack.back().kind == Scope::Class;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Taken before the token acts, so a { belongs to the scope around it and a } to the scope
        // it closes.
        functions[i] = current();
        if (is(t, i, ";")) {
            head = i + 1;
        } else if (is(t, i, "}")) {
            if (!stack.empty())
                stack.pop_back();
            head = i + 1;
        } else if (is(t, i, "{")) {
            Scope scope{Scope::Block, QString()};
            bool assigned = false, paren = false;
            QString name;
            int depth = 0;
            for (std::size_t k = head; k < i; ++k) {
                if (is(t, k, "namespace"))
                    scope.kind = Scope::Namespace;
                else if (depth == 0
                         && (is(t, k, "class") || is(t, k, "struct") || is(t, k, "union") || is(t, k, "enum")))
                    scope.kind = Scope::Class;
                else if (depth == 0 && is(t, k, "="))
                    assigned = true;
                // The name is the word before the first top-level parenthesis, with any Word ::
                // Word pairs before it: "QString A::b(int x) const {" gives A::b.
                if (is(t, k, "(")) {
                    if (depth == 0 && !paren && k > head && t[k - 1].kind == Token::Word) {
                        paren = true;
                        name = t[k - 1].text;
                        for (std::size_t q = k - 1; q >= head + 2 && is(t, q - 1, "::") && t[q - 2].kind == Token::Word;
                             q -= 2)
                            name = t[q - 2].text + QStringLiteral("::") + name;
                    }
                    ++depth;
                } else if (is(t, k, ")")) {
                    --depth;
                }
            }
            // A brace is a function only at namespace or class level, after a parenthesised name
            // and with no top-level =. So "if (x) {" inside a function, and "auto f = [&](int a)
            // {", stay blocks.
            if (scope.kind == Scope::Block && atTypeLevel() && paren && !assigned) {
                scope.kind = Scope::Function;
                scope.name = name;
            }
            // Every { pushes and every } pops, so the stack follows the braces; a } on an empty
            // stack is ignored.
            stack.push_back(scope);
            head = i + 1;
        }
    }
    return functions;
}

// A spliced value: a literal, a text constant, or else a whole number.
QString splicedText(const std::vector<Token>& t, std::size_t from, std::size_t to,
                    const QMap<QString, QString>& constants)
{
    QString text;
    bool literal = true;
    for (std::size_t k = from; k < to; ++k)
        literal = literal && t[k].kind == Token::Text;
    // Only literals: they are joined as adjacent literals join in C++.
    if (literal && to > from) {
        for (std::size_t k = from; k < to; ++k)
            text += t[k].text;
        return text;
    }
    // A name, bare or qualified such as ns::kWhere, is looked up by its last word only, so the
    // qualifier never changes the text found.
    if (to > from && t[to - 1].kind == Token::Word && constants.contains(t[to - 1].text)) {
        bool qualifiedName = true;
        for (std::size_t k = from; k + 1 < to; ++k)
            qualifiedName = qualifiedName && (t[k].kind == Token::Word || is(t, k, "::"));
        if (qualifiedName)
            return constants[t[to - 1].text];
    }
    // Any other expression, such as a number variable or a call, gives 2.
    return QStringLiteral("2");
}

// The end of an expression starting at `from`: the first , ) ; or } outside its own brackets.
std::size_t expressionEnd(const std::vector<Token>& t, std::size_t from)
{
    // An unmatched closing bracket ends the expression too: in f(Sql("a") << x), the ) after x.
    int depth = 0;
    for (std::size_t k = from; k < t.size(); ++k) {
        if (is(t, k, "(") || is(t, k, "[") || is(t, k, "{"))
            ++depth;
        else if (is(t, k, ")") || is(t, k, "]") || is(t, k, "}")) {
            if (depth == 0)
                return k;
            --depth;
        } else if (depth == 0 && (is(t, k, ",") || is(t, k, ";")))
            return k;
    }
    return t.size();
}

// `<< a << "b" ...` from `at` (a << token) to the expression's end, appended to sql.
std::size_t appends(const std::vector<Token>& t, std::size_t at, std::size_t end,
                    const QMap<QString, QString>& constants, QString& sql)
{
    // Each part runs to the next << outside brackets, so f(a << b) stays one part. The returned
    // index is the first token past the chain.
    while (at < end && is(t, at, "<<")) {
        std::size_t next = at + 1;
        int depth = 0;
        for (; next < end; ++next) {
            if (is(t, next, "(") || is(t, next, "["))
                ++depth;
            else if (is(t, next, ")") || is(t, next, "]"))
                --depth;
            else if (depth == 0 && is(t, next, "<<"))
                break;
        }
        sql += splicedText(t, at + 1, next, constants);
        at = next;
    }
    return at;
}

// The literals between the parentheses opening at `open`; false when anything else is there.
bool literalArguments(const std::vector<Token>& t, std::size_t open, QString& text, std::size_t& close)
{
    // Only adjacent literals closed by ): Sql("a" "b") gives ab, while Sql("a" + x) and Sql() give
    // false.
    std::size_t k = open + 1;
    for (; k < t.size() && t[k].kind == Token::Text; ++k)
        text += t[k].text;
    close = k;
    return k > open + 1 && is(t, k, ")");
}

bool sqlTypeAt(const std::vector<Token>& t, std::size_t i)
{
    // An Sql right after using names an alias, not a statement.
    return is(t, i, "Sql") && !(i > 0 && is(t, i - 1, "using"));
}

// Methods whose first argument is a statement. CreateQueryDef takes a name first.
const QSet<QString> runners = {QStringLiteral("OpenSnapshot"), QStringLiteral("OpenDynaset"), QStringLiteral("Execute"),
                               QStringLiteral("CreateQueryDef")};

}  // namespace

// Matches char NAME[] = "..." with adjacent literals joined, keyed by the bare name. A later match
// of the same name replaces the value.
QMap<QString, QString> sqlTextConstants(const QString& text)
{
    QMap<QString, QString> constants;
    const std::vector<Token> t = cppTokens(text);
    // i + 5 < t.size() keeps each index of the six-token pattern in range.
    for (std::size_t i = 0; i + 5 < t.size(); ++i)
        if (is(t, i, "char") && t[i + 1].kind == Token::Word && is(t, i + 2, "[") && is(t, i + 3, "]")
            && is(t, i + 4, "=") && t[i + 5].kind == Token::Text) {
            QString value;
            for (std::size_t k = i + 5; k < t.size() && t[k].kind == Token::Text; ++k)
                value += t[k].text;
            constants.insert(t[i + 1].text, value);
        }
    return constants;
}

SqlInSources sqlInSource(const QString& file, const QString& text, const QMap<QString, QString>& constants)
{
    SqlInSources found;
    const std::vector<Token> t = cppTokens(text);
    const std::vector<QString> functions = functionsOf(t);
    // Keyed by function and name, so two functions may use the same name for different statements.
    QSet<QString> variables;  // Sql variables, "function/name"
    const auto add = [&](std::size_t at, const QString& sql) {
        found.statements.push_back({file, t[at].line, functions[at], sql});
    };
    const auto unreadable = [&](std::size_t at, const QString& why) {
        found.unreadable.push_back({file, t[at].line, why});
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (sqlTypeAt(t, i) && is(t, i + 1, "(")) {
            // Sql("...") << ...: the name of a query definition is no statement.
            const bool queryName =
                (i >= 2 && is(t, i - 1, "(") && is(t, i - 2, "CreateQueryDef"))
                || (i >= 4 && is(t, i - 1, "::") && is(t, i - 3, "(") && is(t, i - 4, "CreateQueryDef"));
            QString sql;
            std::size_t close = 0;
            if (!literalArguments(t, i + 1, sql, close)) {
                unreadable(i, QStringLiteral("an Sql made of something else than literals"));
                continue;
            }
            // Appends run to the end of the enclosing expression: Sql("where a=") << kX << " and
            // b=?" splices kX's text and then the second literal.
            appends(t, close + 1, expressionEnd(t, close + 1), constants, sql);
            if (!queryName)
                add(i, sql);
        } else if (sqlTypeAt(t, i) && i + 2 < t.size() && t[i + 1].kind == Token::Word && is(t, i + 2, "(")) {
            // Sql name("..."); then name << ...; further on in the same function.
            const QString name = t[i + 1].text;
            QString sql;
            std::size_t close = 0;
            if (!literalArguments(t, i + 2, sql, close)) {
                unreadable(i, QStringLiteral("an Sql variable made of something else than literals"));
                continue;
            }
            // The scan stops at the first token outside the declaring function. Only appends that
            // start a statement count, after ; { or }. The statement is added once, with every
            // append, at the declaration's line.
            for (std::size_t k = close + 1; k + 1 < t.size() && functions[k] == functions[i]; ++k)
                if (t[k].text == name && t[k].kind == Token::Word && is(t, k + 1, "<<")
                    && (is(t, k - 1, ";") || is(t, k - 1, "{") || is(t, k - 1, "}")))
                    appends(t, k + 1, expressionEnd(t, k + 1), constants, sql);
            variables.insert(functions[i] + u'/' + name);
            add(i, sql);
        } else if (t[i].kind == Token::Word && runners.contains(t[i].text) && is(t, i + 1, "(") && i > 0
                   && (is(t, i - 1, ".") || is(t, i - 1, "->"))) {
            std::size_t arg = i + 2;
            if (t[i].text == QLatin1String("CreateQueryDef"))
                arg = expressionEnd(t, arg) + 1;  // the definition's name, then its statement
            std::size_t k = arg;
            // Skips db and qv qualifiers, so Execute(db::Sql(...)) is seen as made at its Sql,
            // which the first branch already reads.
            while (k < t.size()
                   && ((t[k].kind == Token::Word && (t[k].text == u"db" || t[k].text == u"qv")) || is(t, k, "::")))
                ++k;
            if (sqlTypeAt(t, k))
                continue;  // read where the Sql is made
            if (t[arg].kind == Token::Text) {
                QString sql;
                for (std::size_t q = arg; q < t.size() && t[q].kind == Token::Text; ++q)
                    sql += t[q].text;
                add(arg, sql);
            } else if (t[arg].kind == Token::Word && expressionEnd(t, arg) == arg + 1
                       && variables.contains(functions[arg] + u'/' + t[arg].text)) {
                continue;  // an Sql variable of this function, read where it is made
            } else {
                // Anything else, such as a QString built at run time, is reported rather than
                // skipped.
                unreadable(i, QStringLiteral("%1 runs a statement the reader cannot follow").arg(t[i].text));
            }
        }
    }
    return found;
}

SqlInSources sqlInSources(const QString& root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorting decides which file's constant wins when two share a name: the later path replaces
    // the earlier.
    files.sort();
    QMap<QString, QString> texts, constants;
    for (const QString& path : files) {
        // Drops the root and its separator: root/app/X.cpp gives app/X.cpp, the form the
        // whole-read list matches.
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("platform/db/")))
            continue;
        QFile file(path);
        // An unreadable file raises, which fails the whole search with its path.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        texts.insert(relative, QString::fromUtf8(file.readAll()));
        // Constants from every file are gathered before any statement is read, so a file can
        // splice a constant from another.
        constants.insert(sqlTextConstants(texts[relative]));
    }
    SqlInSources all;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // Files are read in path order, the QMap's key order, so statements come out grouped by
        // file.
        SqlInSources one = sqlInSource(it.key(), it.value(), constants);
        all.statements.insert(all.statements.end(), one.statements.begin(), one.statements.end());
        all.unreadable.insert(all.unreadable.end(), one.unreadable.begin(), one.unreadable.end());
    }
    return all;
}

}  // namespace qv::test
