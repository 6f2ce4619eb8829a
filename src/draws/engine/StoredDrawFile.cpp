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

std::optional<StoredFileLine> storedLine(std::string_view text, int number)
{
    std::array<int, fieldCount> values{};
    std::string_view roundText;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const bool lastField = text.find(';') == std::string_view::npos;
        const std::string_view field = nextPart(text, ';');
        const auto value = smallInteger(field);
        if (!value || (lastField && i + 1 < fieldCount))
            return std::nullopt;  // not a number, or fewer than nine fields
        values[i] = *value;
        if (i == 1)
            roundText = field;
    }
    StoredFileLine line;
    line.number = number;
    line.roundText = std::string(roundText);
    line.row.njoueurs = values[0];
    line.row.notour = values[1];
    for (std::size_t j = 0; j < line.row.J.size(); ++j)
        line.row.J[j] = values[2 + j];
    line.row.t = values[8];
    return line;
}

}  // namespace

StoredDrawFile parseStoredDrawFile(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    StoredDrawFile file;
    file.lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    int number = 0;
    for (bool more = !text.empty(); more;) {
        more = text.find('\n') != std::string_view::npos;
        const std::string_view line = nextPart(text, '\n');
        ++number;
        if (trimmed(line).empty())
            continue;
        auto parsed = storedLine(line, number);
        if (!parsed) {
            file.lines.clear();
            file.badLine = number;
            return file;
        }
        file.lines.push_back(std::move(*parsed));
    }
    return file;
}

std::map<int, std::vector<StoredRow>> storedRoundsToImport(const StoredDrawFile& file, int nbj)
{
    std::map<int, std::vector<StoredRow>> rounds;
    const std::string* groupKey = nullptr;
    for (const StoredFileLine& line : file.lines) {
        if (line.row.njoueurs != nbj)
            continue;
        if (!groupKey || *groupKey != line.roundText) {
            rounds[line.row.notour].clear();
            groupKey = &line.roundText;
        }
        rounds[line.row.notour].push_back(line.row);
    }
    return rounds;
}

}  // namespace qv::draws
