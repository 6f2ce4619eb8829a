#pragma once
// The interface texts of the active language, numbered 0 to 180.

#include <QDate>
#include <QString>
#include <cstdint>

namespace qv::common {

inline constexpr int messageCount = 181;
inline constexpr int dateFormatMessage = 117;

const QString& mes(int number);  // empty until loaded; a number outside 0..180 reads empty
std::int16_t langue();           // the active language's number
const QString& cheminicone();    // the full path of the active language's icon

// Loads the active language (the lowest number when several are active) into mes, langue and
// cheminicone. With no active language: language 1, whose texts overwrite the ones they
// cover. Raises on a database failure and then leaves everything as it was.
void chargelangue();

void resetMessages();  // empty texts, language 1, no icon: for tests

// A date as the active language shows it (the format of message 117).
QString displayDate(QDate date);

}  // namespace qv::common
