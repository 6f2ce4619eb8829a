#pragma once
// The grid's sort comparisons, by sort code:
//   1 / 2  generic, ascending / descending: texts that read as numbers compare by value and
//          come before the other texts, which compare as texts ignoring case;
//   3 / 4  numeric: each text by its leading number (a text without one counts 0);
//   5 / 6  texts ignoring case;  7 / 8  texts respecting case.
// Equal keys keep their order (the grid sorts stably).

#include <QString>

namespace qv::ui {

constexpr int flexSortGenericAscending = 1;
constexpr int flexSortGenericDescending = 2;
constexpr int flexSortNumericAscending = 3;
constexpr int flexSortNumericDescending = 4;
constexpr int flexSortStringNoCaseAscending = 5;
constexpr int flexSortStringNoCaseDescending = 6;
constexpr int flexSortStringAscending = 7;
constexpr int flexSortStringDescending = 8;

void checkSortCode(int code);  // UiError for a code that is none of the above

// < 0 when a sorts before b under the code, 0 when they tie, > 0 otherwise.
int compareForSort(const QString& a, const QString& b, int code);

bool readsAsNumber(const QString& text, double& value);  // the whole text, blanks aside
double leadingNumber(const QString& text);               // 0 when the text begins with no number

}  // namespace qv::ui
