/*
 * Reads the answer to the range question into a cancel, a request to ask again, or a pair of
 * bounds.
 */
#include "LabelRange.h"

#include "platform/vb/Numbers.h"
#include "platform/vb/VbError.h"

namespace qv::printing {

LabelRangeAnswer readLabelRange(const QString& answer)
{
    using Kind = LabelRangeAnswer::Kind;
    if (answer.isEmpty())
        return {Kind::Cancelled, {}};
    const qsizetype dash = answer.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {Kind::AskAgain, {}};
    // Val never throws, but CInt throws VbError above 16 bits, so "40000-5" asks again.
    try {
        return {Kind::Range, {vb::CInt(vb::Val(answer.left(dash))), vb::CInt(vb::Val(answer.mid(dash + 1)))}};
    } catch (const vb::VbError&) {
        return {Kind::AskAgain, {}};
    }
}

QString proposedLabelRange(int proposedLast) { return QStringLiteral("1-") + QString::number(proposedLast); }

}  // namespace qv::printing
