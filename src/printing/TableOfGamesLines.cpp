/*
 * Sorts each line of the table-of-games text by its first non-blank characters and groups the
 * lines into units that the printout keeps on one page. readTableLines makes two passes. The first
 * pass marks the line where each unit starts, while tracking whether the current round has teams
 * headers, whether byes are being listed and whether the previous line headed a unit. The second
 * pass counts the two-column lines that follow each start into that start's unitLines.
 */
#include "TableOfGamesLines.h"

#include "platform/vb/Texts.h"

namespace qv::printing {

using vb::Left;
using vb::Mid;
using vb::Trim;

namespace {
constexpr int columnWidth = 30;

bool isByesHeading(const QString& trimmed) { return trimmed.startsWith(QStringLiteral("Exempt(s)")); }

bool isTeamsHeader(const QString& trimmed) { return trimmed.startsWith(QStringLiteral("Equipe")); }

// Games of teams of several players open with a teams header; games of one-entry teams are
// a single player line each.
bool roundHasTeamsHeaders(const QStringList& lines, qsizetype from)
{
    // Only the rest of the current round is scanned: the next round title ends the search with
    // false, so a later round's headers never count.
    for (qsizetype i = from; i < lines.size(); ++i) {
        const TableLineKind kind = tableLineKind(lines[i]);
        if (kind == TableLineKind::RoundTitle)
            return false;
        if (kind == TableLineKind::TwoColumns && isTeamsHeader(Trim(lines[i])))
            return true;
    }
    return false;
}
}  // namespace

TableLineKind tableLineKind(const QString& line)
{
    const QString trimmed = Trim(line);
    if (trimmed.startsWith(QLatin1Char('T')))
        return TableLineKind::RoundTitle;
    if (trimmed.startsWith(QLatin1Char('>')))
        return TableLineKind::Pitch;
    if (trimmed.startsWith(QStringLiteral("____")))
        return TableLineKind::Separator;
    return TableLineKind::TwoColumns;
}

TableColumns tableColumns(const QString& line)
{
    return {Trim(Left(line, columnWidth)), Trim(Mid(line, columnWidth + 1))};
}

std::vector<TableLine> readTableLines(const QStringList& lines)
{
    std::vector<TableLine> read(static_cast<std::size_t>(lines.size()));
    bool inByes = false;
    // Covers any lines before the first round title; each round title then recomputes this flag
    // from the line after it.
    bool headersInRound = roundHasTeamsHeaders(lines, 0);
    bool afterUnitHead = false;  // the previous line opened a unit that takes this line along

    for (qsizetype i = 0; i < lines.size(); ++i) {
        TableLine& line = read[static_cast<std::size_t>(i)];
        line.kind = tableLineKind(lines[i]);
        bool startsUnit = false;
        bool headsUnit = false;
        switch (line.kind) {
        case TableLineKind::RoundTitle:
            inByes = false;
            headersInRound = roundHasTeamsHeaders(lines, i + 1);
            break;
        case TableLineKind::Separator:
            inByes = false;
            break;
        case TableLineKind::Pitch:
            inByes = false;
            // A pitch line heads a unit, so the game line right after it joins that unit instead
            // of starting its own.
            startsUnit = headsUnit = true;
            break;
        case TableLineKind::TwoColumns: {
            const QString trimmed = Trim(lines[i]);
            if (isByesHeading(trimmed)) {
                inByes = true;
                startsUnit = headsUnit = true;
            } else if (inByes) {
                if (trimmed.isEmpty())
                    inByes = false;  // the blank line closing the byes stays with the last one
                else
                    startsUnit = !afterUnitHead;
            } else {
                // In a round with teams headers, only the header starts a game and its player
                // lines continue it; in a round without them, every line is a game of its own.
                startsUnit = !afterUnitHead && (isTeamsHeader(trimmed) || !headersInRound);
            }
            break;
        }
        }
        if (startsUnit)
            line.unitLines = 1;
        // This flag lasts for one line only, so only the line right after a head is taken along.
        afterUnitHead = headsUnit;
    }

    // A unit runs on over the two-column lines that start nothing.
    TableLine* unit = nullptr;
    // Example: a pitch line, a teams header, two player lines and a separator give 4, 0, 0, 0, 0.
    // The header does not start a unit after the pitch line, and the separator ends the run.
    for (TableLine& line : read) {
        if (line.unitLines > 0)
            unit = &line;
        else if (line.kind == TableLineKind::TwoColumns && unit != nullptr)
            ++unit->unitLines;
        else
            unit = nullptr;
    }
    return read;
}

}  // namespace qv::printing
