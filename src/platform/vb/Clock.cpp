/*
 * Today() returns a fixed day while a TodayOverride lives, else the system date; nested overrides
 * each restore the previous one.
 */
#include "Clock.h"

namespace qv::vb {

namespace {
std::optional<QDate> fixedToday;
}

QDate Today() { return fixedToday ? *fixedToday : QDate::currentDate(); }

TodayOverride::TodayOverride(QDate day) : previous_(fixedToday) { fixedToday = day; }

TodayOverride::~TodayOverride() { fixedToday = previous_; }

}  // namespace qv::vb
