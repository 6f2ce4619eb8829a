#pragma once
// "Today" for the whole program; tests fix it.

#include <QDate>
#include <optional>

namespace qv::vb {

QDate Today();  // the system's date unless a TodayOverride is alive

// Makes Today() return the given day while it lives.
class TodayOverride {
public:
    explicit TodayOverride(QDate day);
    ~TodayOverride();
    TodayOverride(const TodayOverride&) = delete;
    TodayOverride& operator=(const TodayOverride&) = delete;

private:
    std::optional<QDate> previous_;
};

}  // namespace qv::vb
