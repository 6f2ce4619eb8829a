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

}  // namespace

const QCollator& frenchCollator(bool caseSensitive)
{
    static const QCollator sensitive = french(Qt::CaseSensitive);
    static const QCollator insensitive = french(Qt::CaseInsensitive);
    return caseSensitive ? sensitive : insensitive;
}

}  // namespace qv::vb
