/*
 * Builds two French collators, with and without letter case, once for the whole program. Results
 * are normalised to -1, 0 or 1. Texts the collator finds equal are broken by a case-insensitive
 * code-unit comparison. The sort key and the direct comparison therefore give the same order.
 */
#include "platform/vb/FrenchOrder.h"

#include <QCollator>
#include <QLocale>

namespace qv::vb {

namespace {

QCollator french(Qt::CaseSensitivity sensitivity)
{
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

// Reduces any collator or QString result to -1, 0 or 1, so callers can test against those exact
// values.
int sign(int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

}  // namespace

const QCollator& frenchCollator(bool caseSensitive)
{
    // Function-local statics are built on first call only, and their initialisation is thread-safe
    // under C++11.
    static const QCollator sensitive = french(Qt::CaseSensitive);
    static const QCollator insensitive = french(Qt::CaseInsensitive);
    return caseSensitive ? sensitive : insensitive;
}

int compareFrenchNoCase(QStringView a, QStringView b)
{
    const int byCollator = frenchCollator(false).compare(a, b);
    return byCollator != 0 ? sign(byCollator) : sign(a.compare(b, Qt::CaseInsensitive));
}

FrenchNoCaseKey::FrenchNoCaseKey(const QString& text) : key_(frenchCollator(false).sortKey(text)), text_(text) {}

int FrenchNoCaseKey::compare(const FrenchNoCaseKey& other) const
{
    // Comparing the precomputed keys stands in for compare(); the stored text is kept only for the
    // same tie-break.
    const int byKey = key_.compare(other.key_);
    return byKey != 0 ? sign(byKey) : sign(QStringView(text_).compare(other.text_, Qt::CaseInsensitive));
}

}  // namespace qv::vb
