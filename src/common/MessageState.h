#pragma once
// The state behind Messages.h, shared by its readers and by chargelangue only.

#include "Messages.h"

#include <array>

namespace qv::common {

struct LanguageState {
    std::array<QString, messageCount> mes;
    std::int16_t langue = 1;
    QString cheminicone;
};

LanguageState& languageState();

}  // namespace qv::common
