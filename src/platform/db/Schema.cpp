/*
 * Compares two schemas and returns, in French and naming the file, the first reason why the copy
 * cannot replace the reference, or an empty string when there is none. The checks run in a fixed
 * order: a trigger anywhere in the copy, then each reference object that is missing from the copy
 * or defined differently, then each copy object absent from the reference. Only the first
 * difference found is reported.
 */
#include "Schema.h"

#include <algorithm>

namespace qv::db {

namespace {

// "la table X", "l'index X": an object of the schema as a French sentence names it.
QString named(const SchemaObject& object)
{
    if (object.type == u"table")
        return QStringLiteral("la table %1").arg(object.name);
    if (object.type == u"index")
        return QStringLiteral("l'index %1").arg(object.name);
    if (object.type == u"view")
        return QStringLiteral("la vue %1").arg(object.name);
    if (object.type == u"trigger")
        return QStringLiteral("le déclencheur %1").arg(object.name);
    // A type not listed above falls back to the name with its raw type in parentheses.
    return QStringLiteral("l'objet %1 (%2)").arg(object.name, object.type);
}

// Names are not case-sensitive in the engine: a view "Vue" stands where "vue" was.
const SchemaObject* find(const Schema& schema, const SchemaObject& object)
{
    const auto found = std::find_if(schema.begin(), schema.end(), [&](const SchemaObject& other) {
        // The types must be equal too, so a table and an index of the same name never match each
        // other.
        return other.type == object.type && other.name.compare(object.name, Qt::CaseInsensitive) == 0;
    });
    return found == schema.end() ? nullptr : &*found;
}

}  // namespace

QString schemaDifference(const Schema& copy, const Schema& reference, const QString& path)
{
    for (const SchemaObject& object : copy)
        if (object.type == u"trigger")
            return QStringLiteral("%1 : %2 (sur la table %3) ne vient pas de Quirvane, qui n'en installe aucun")
                .arg(path, named(object), object.table);
    for (const SchemaObject& wanted : reference) {
        const SchemaObject* found = find(copy, wanted);
        if (!found)
            return QStringLiteral("%1 : il manque %2, que contient la base de travail").arg(path, named(wanted));
        // All four fields are compared, including the exact name, so an object whose name differs
        // only in letter case is found by find and then reported as a different definition.
        if (!(*found == wanted))
            return QStringLiteral("%1 : %2 n'a pas la même définition que dans la base de travail")
                .arg(path, named(wanted));
    }
    // This pass catches the copy's extra objects; an extra trigger was already reported by the
    // first pass.
    for (const SchemaObject& object : copy)
        if (!find(reference, object))
            return QStringLiteral("%1 : %2 n'existe pas dans la base de travail").arg(path, named(object));
    return {};
}

QString versionDifference(std::int64_t copy, std::int64_t reference, const QString& path)
{
    // Any difference is refused, older or newer: a copy at 3 against a reference at 4 gives a
    // message naming both numbers.
    if (copy == reference)
        return {};
    return QStringLiteral("%1 : cette base est de la version %2, la base de travail de la version %3")
        .arg(path)
        .arg(copy)
        .arg(reference);
}

}  // namespace qv::db
