#pragma once
// The summary lines of the draw window: rounds, style, discipline and pitches (`typet`), and
// entries and designated shooters (`engagement`).

#include <QString>
#include <cstdint>

namespace qv::draws {

// The style word of formed teams reads differently after an activation and after a choice in
// the tournament box.
enum class SummaryMoment {
    Activation,
    Choice
};

// `type` is the stored discipline text: its code, " - " and its label.
QString typetText(std::int16_t nbparties, std::int16_t tirage, const QString& type, std::int16_t nbterrains,
                  SummaryMoment moment);

QString engagementText(std::int16_t tirage, int nbj, int nbt);

}  // namespace qv::draws
