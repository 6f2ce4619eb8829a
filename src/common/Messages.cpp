/*
 * Holds the active language's texts, number and icon path in one static LanguageState.
 * chargelangue fills it, and these accessors read it.
 */
#include "Messages.h"

#include "MessageState.h"
#include "platform/vb/DateFormat.h"

namespace qv::common {

LanguageState& languageState()
{
    static LanguageState shared;
    return shared;
}

const QString& mes(int number)
{
    static const QString none;
    // An out-of-range number returns a static empty string, so the returned reference always stays
    // valid.
    if (number < 0 || number >= messageCount)
        return none;
    return languageState().mes[static_cast<std::size_t>(number)];
}

std::int16_t langue() { return languageState().langue; }

const QString& cheminicone() { return languageState().cheminicone; }

void resetMessages() { languageState() = LanguageState{}; }

// The format is read on each call, so a change of language applies to the next date formatted.
QString displayDate(QDate date) { return vb::Format(date, mes(dateFormatMessage)); }

}  // namespace qv::common
