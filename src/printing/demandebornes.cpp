/*
 * Shows the input box again and again until readLabelRange sorts the answer as a range or as
 * cancelled. Each time, the box proposes the same text from proposedLabelRange. The AskAgain
 * answer loops, with no limit on the number of tries.
 */
#include "demandebornes.h"

#include "platform/ui/Dialogs.h"

namespace qv::printing {

std::optional<LabelRange> demandebornes(int proposedLast)
{
    const QString prompt = QStringLiteral("Definissez les bornes \r\ndébut-fin pour imprimer les étiquettes");
    const QString proposed = proposedLabelRange(proposedLast);
    for (;;) {
        const LabelRangeAnswer answer = readLabelRange(ui::InputBox(prompt, QStringLiteral("Etiquettes"), proposed));
        switch (answer.kind) {
        case LabelRangeAnswer::Kind::Cancelled:
            return std::nullopt;
        case LabelRangeAnswer::Kind::Range:
            return answer.range;
        case LabelRangeAnswer::Kind::AskAgain:
            break;
        }
    }
}

}  // namespace qv::printing
