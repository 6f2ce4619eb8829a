/*
 * Reads a stored-draw import file one line at a time for one number of entries, splitting each
 * line on ';' into nine 16-bit whole numbers. take keeps the rows for nbj by round, replacing a
 * round when a new group of its lines starts, and stops at the first unreadable line. refusal then
 * reports that line, or else checks the kept rounds in round order.
 */
#include "StoredDrawFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace qv::draws {

namespace {

constexpr std::size_t fieldCount = 9;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    // Only the end loses '\r', so a line ending in "\r\n" reads the same as one ending in "\n".
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A field read as a whole number of a stored column (16 bits).
struct Field {
    std::optional<int> value;
    bool outOfRange = false;  // a whole number, but beyond 16 bits
};

Field readField(std::string_view field)
{
    field = trimmed(field);
    // from_chars does not accept a '+', so it is dropped here; a '-' is left for from_chars to
    // read.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    long long value = 0;
    const char* const stop = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), stop, value);
    // A blank, non-numeric or partly numeric field such as "12a" is not a row. A number too long
    // for long long still counts as out of range, because from_chars consumes all its digits.
    if (field.empty() || end != stop || (error != std::errc() && error != std::errc::result_out_of_range))
        return {};
    // For example, " 7 " gives 7, while "40000" is out of range.
    if (error == std::errc::result_out_of_range || value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        return {std::nullopt, true};
    return {static_cast<int>(value)};
}

// The text up to the next separator (all of it when there is none), taken off the front.
std::string_view nextPart(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return part;
}

// A line read as a stored row, its second field as written beside it.
struct ParsedLine {
    StoredRow row;
    std::string_view roundText;
};

// The line read as a stored row, or why it is not one.
std::variant<ParsedLine, StoredFileRefusal> storedLine(std::string_view text, int number)
{
    if (trimmed(text).empty())
        return StoredFileRefusal::badLine(number, UnreadableLine::Empty);
    std::array<int, fieldCount> values{};
    ParsedLine line;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        // This is tested before the field is taken: when no ';' is left, this is the last field,
        // so a line that ends before the ninth field is not a row. Fields after the ninth are
        // never read.
        const bool lastField = text.find(';') == std::string_view::npos;
        const std::string_view field = nextPart(text, ';');
        const Field read = readField(field);
        // An out-of-range number is reported with its text even on a line that turns out short:
        // "1;99999" fails here, not as NotARow.
        if (read.outOfRange)
            return StoredFileRefusal::badLine(number, UnreadableLine::NumberOutOfRange, std::string(trimmed(field)));
        if (!read.value || (lastField && i + 1 < fieldCount))
            return StoredFileRefusal::badLine(number, UnreadableLine::NotARow);  // or fewer than nine fields
        values[i] = *read.value;
        if (i == 1)
            line.roundText = field;
    }
    line.row.njoueurs = values[0];
    line.row.notour = values[1];
    for (std::size_t j = 0; j < line.row.J.size(); ++j)
        line.row.J[j] = values[2 + j];
    line.row.t = values[8];
    return line;
}

}  // namespace

StoredFileRefusal StoredFileRefusal::roundFault(int line, StoredRoundFault::Kind fault, int code, int tour)
{
    StoredFileRefusal refusal;
    refusal.line = line;
    refusal.fault = fault;
    refusal.code = code;
    refusal.tour = tour;
    return refusal;
}

StoredFileRefusal StoredFileRefusal::badLine(int line, UnreadableLine why, std::string number)
{
    StoredFileRefusal refusal;
    refusal.line = line;
    refusal.unreadable = why;
    refusal.number = std::move(number);
    return refusal;
}

bool StoredDrawImport::take(std::string_view text)
{
    if (badLine_.refused())
        return false;
    // A UTF-8 byte order mark is skipped on the first line only.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (++lineCount_ == 1 && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    auto read = storedLine(text, lineCount_);
    if (auto* unreadable = std::get_if<StoredFileRefusal>(&read)) {
        badLine_ = std::move(*unreadable);
        return false;
    }
    const ParsedLine& parsed = std::get<ParsedLine>(read);
    // Lines for other numbers of entries neither end a group nor start one.
    if (parsed.row.njoueurs != nbj_)
        return true;
    auto& round = rounds_[parsed.row.notour];
    // For example, lines with rounds "1", "1", "2", "1" leave round 1 with only the fourth line,
    // because "2" ended the first group.
    if (!inGroup_ || groupKey_ != parsed.roundText) {
        round.clear();
        groupKey_ = parsed.roundText;
        inGroup_ = true;
    }
    round.push_back({lineCount_, parsed.row});
    return true;
}

StoredFileRefusal StoredDrawImport::refusal(int nbparequipe) const
{
    if (badLine_.refused())
        return badLine_;
    std::vector<const StoredRow*> rows;
    for (const auto& [tour, lines] : rounds_) {
        rows.clear();
        for (const StoredLine& line : lines)
            rows.push_back(&line.row);
        const StoredRoundFault fault = checkStoredRound(rows, nbj_, nbparequipe);
        if (!fault.ok()) {
            // A missing code belongs to no row, so the round's first line is blamed for it.
            const std::size_t at = fault.kind == StoredRoundFault::Kind::CodeMissing ? 0 : fault.row;
            return StoredFileRefusal::roundFault(lines[at].number, fault.kind, fault.code, tour);
        }
    }
    return {};
}

}  // namespace qv::draws
