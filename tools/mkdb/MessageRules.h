#pragma once
// What the program needs of a language's 181 messages (numbers 0 to 180): the special score
// words, the bye word, the headings of grids, the menu and tooltip texts, the date format.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv::mkdb {

struct MessageRow {
    long long num = 0;
    std::optional<QString> mes;  // Null when absent
};

// The problems of one language's rows; empty when the language is usable.
QStringList checkMessages(int lang, const std::vector<MessageRow>& rows);

}  // namespace qv::mkdb
