/*
 * Holds the grid's sort comparisons: compareForSort picks, by code, a value comparison, a French
 * collation with or without case, or generic, which mixes the two.
 */
#include "platform/ui/GridSort.h"

#include "platform/ui/UiError.h"
#include "platform/vb/FrenchOrder.h"
#include "platform/vb/Numbers.h"

#include <QCollator>

namespace qv::ui {

namespace {

// Returns -1, 0 or 1, so descending orders can simply negate the result.
int sign(double difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

int generic(const QString& a, const QString& b)
{
    double x = 0, y = 0;
    const bool aNumber = readsAsNumber(a, x);
    const bool bNumber = readsAsNumber(b, y);
    // Both numeric: compared by value, so "10" sorts after "9".
    if (aNumber && bNumber)
        return sign(x - y);
    // Only one is numeric: the number comes first, so generic("5", "abc") is -1.
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    return vb::frenchCollator(false).compare(a, b);
}

}  // namespace

bool readsAsNumber(const QString& text, double& value)
{
    if (!vb::IsNumeric(text))
        return false;
    value = vb::Val(text);
    return true;
}

double leadingNumber(const QString& text) { return vb::Val(text); }

void checkSortCode(int code)
{
    if (code < flexSortGenericAscending || code > flexSortStringDescending)
        throw UiError(QStringLiteral("Code de tri inconnu : %1").arg(code));
}

int compareForSort(const QString& a, const QString& b, int code)
{
    switch (code) {
    case flexSortGenericAscending:
        return generic(a, b);
    case flexSortGenericDescending:
        return -generic(a, b);
    case flexSortNumericAscending:
        // Each side by its leading number, as Val reads it; a text without one counts 0.
        return sign(leadingNumber(a) - leadingNumber(b));
    case flexSortNumericDescending:
        return -sign(leadingNumber(a) - leadingNumber(b));
    case flexSortStringNoCaseAscending:
        return vb::frenchCollator(false).compare(a, b);
    case flexSortStringNoCaseDescending:
        return -vb::frenchCollator(false).compare(a, b);
    case flexSortStringAscending:
        return vb::frenchCollator(true).compare(a, b);
    case flexSortStringDescending:
        return -vb::frenchCollator(true).compare(a, b);
    default:
        // Codes 1 to 8 all have a case above, so this throws for any code that reaches it and the
        // return is never reached.
        checkSortCode(code);
        return 0;
    }
}

}  // namespace qv::ui
