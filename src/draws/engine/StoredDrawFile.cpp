#include "StoredDrawFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace qv::draws {

namespace {

constexpr std::size_t fieldCount = 9;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> smallInteger(std::string_view field)
{
    field = trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()
        || value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return value;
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

std::optional<ParsedLine> storedLine(std::string_view text)
{
    std::array<int, fieldCount> values{};
    ParsedLine line;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const bool lastField = text.find(';') == std::string_view::npos;
        const std::string_view field = nextPart(text, ';');
        const auto value = smallInteger(field);
        if (!value || (lastField && i + 1 < fieldCount))
            return std::nullopt;  // not a number, or fewer than nine fields
        values[i] = *value;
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

bool StoredDrawImport::take(std::string_view text)
{
    if (badLine_ != 0)
        return false;
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (++lineCount_ == 1 && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (trimmed(text).empty())
        return true;
    const auto parsed = storedLine(text);
    if (!parsed) {
        badLine_ = lineCount_;
        return false;
    }
    if (parsed->row.njoueurs != nbj_)
        return true;
    auto& round = rounds_[parsed->row.notour];
    if (!inGroup_ || groupKey_ != parsed->roundText) {
        round.clear();
        groupKey_ = parsed->roundText;
        inGroup_ = true;
    }
    round.push_back({lineCount_, parsed->row});
    return true;
}

StoredFileRefusal StoredDrawImport::refusal(int nbparequipe) const
{
    if (badLine_ != 0)
        return {badLine_, StoredRoundFault::Kind::None, 0, 0};
    std::vector<const StoredRow*> rows;
    for (const auto& [tour, lines] : rounds_) {
        rows.clear();
        for (const StoredLine& line : lines)
            rows.push_back(&line.row);
        const StoredRoundFault fault = checkStoredRound(rows, nbj_, nbparequipe);
        if (!fault.ok()) {
            const std::size_t at = fault.kind == StoredRoundFault::Kind::CodeMissing ? 0 : fault.row;
            return {lines[at].number, fault.kind, fault.code, tour};
        }
    }
    return {};
}

}  // namespace qv::draws
