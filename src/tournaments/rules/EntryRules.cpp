#include "tournaments/rules/EntryRules.h"

#include "platform/vb/Vb.h"

namespace qv::tournaments {

QString formatLine(const QString& typeconcours, int tirage, int nbparties)
{
    // The label follows the first "-" and the blank after it; with no dash it loses its first character.
    const QString label = typeconcours.mid(typeconcours.indexOf(QLatin1Char('-')) + 2);
    QString shown;
    switch (tirage) {
    case 0:
        shown = QStringLiteral("Equipe ") + vb::Left(label, 4);
        break;
    case 1:
        shown = QStringLiteral("Mélée ") + vb::Left(label, 4);
        break;
    case 2:
        shown = QStringLiteral("Super mélée ") + vb::Left(label, 4);
        break;
    default:
        shown = label;
        break;
    }
    return QString::number(nbparties) + QLatin1Char('x') + shown;
}

bool entryNumberOutOfRange(double number, std::optional<int> highest)
{
    // A number no entry number can hold is out of range too, also in a tournament without entries.
    return number < 1.0 || !vb::FitsCInt(number) || (highest && number > *highest + 1.0);
}

int proposedEntryNumber(std::optional<int> highest) { return highest ? *highest + 1 : 1; }

QString withoutControlCharacters(const QString& text)
{
    const auto breaksTheLine = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaksTheLine(text[i])) {
            kept += text[i];
            continue;
        }
        kept += QLatin1Char(' ');
        while (i + 1 < text.size() && breaksTheLine(text[i + 1]))
            ++i;
    }
    return kept;
}

QString shootersLine(const QString& countWord, int shooters, const QString& after)
{
    return countWord + QStringLiteral(" / ") + QString::number(shooters) + after;
}

}  // namespace qv::tournaments
