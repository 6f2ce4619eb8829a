#pragma once
// While a RecordingScope lives, every Printer::forReport records instead of printing:
//
//   qv::print::RecordingScope printouts;
//   imprtableau();
//   ASSERT_EQ(printouts.count(), 1);
//   const PrintRecord& job = printouts.last();
//   EXPECT_EQ(job.pages, 2) << job.dump();
//   EXPECT_EQ(job.textsOn(1).first(), ...);
//
// Scopes nest; the innermost records.

#include "PrintBackend.h"
#include "PrintRecord.h"
#include "RecordingBackend.h"

#include <memory>
#include <vector>

namespace qv::print {

class RecordingScope {
public:
    explicit RecordingScope(RecordingPaper paper = {});
    ~RecordingScope();
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

    // The paper of the printers made from now on.
    void setPaper(const RecordingPaper& paper) { paper_ = paper; }

    // One record per printer made in the scope, printed something or not, in order.
    int count() const { return static_cast<int>(records_.size()); }
    const PrintRecord& at(int index) const { return *records_.at(static_cast<std::size_t>(index)); }
    const PrintRecord& last() const { return *records_.at(records_.size() - 1); }

    static RecordingScope* active();
    std::unique_ptr<PrintBackend> newBackend(const QString& reportName);

private:
    RecordingPaper paper_;
    std::vector<std::shared_ptr<PrintRecord>> records_;
    RecordingScope* outer_;
};

}  // namespace qv::print
