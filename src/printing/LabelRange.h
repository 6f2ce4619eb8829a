#pragma once
// The range of entry numbers the labels are printed for, and how the answer to the range
// question reads.

#include <QString>
#include <cstdint>

namespace qv::printing {

// Entry numbers from debut to fin; 0 leaves that side open.
struct LabelRange {
    std::int16_t debut = 0;
    std::int16_t fin = 0;

    bool operator==(const LabelRange&) const = default;
};

struct LabelRangeAnswer {
    enum class Kind {
        Cancelled,  // empty: the question was cancelled or cleared
        AskAgain,   // no "-", or a bound that is no 16-bit number
        Range,
    };
    Kind kind = Kind::Cancelled;
    LabelRange range;
};

// "début-fin", split at the first "-", each side read as a leading number: "5-" is 5 and 0,
// "-10" is 0 and 10, "3-5-7" is 3 and 5.
LabelRangeAnswer readLabelRange(const QString& answer);

// The answer first proposed: "1-" and the proposed last number.
QString proposedLabelRange(int proposedLast);

}  // namespace qv::printing
