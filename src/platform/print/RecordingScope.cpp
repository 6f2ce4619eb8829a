/*
 * Keeps a process-wide pointer to the innermost living scope: each constructor installs itself and
 * remembers the previous scope, and each destructor restores it, so scopes must end in reverse
 * order of creation.
 */
#include "RecordingScope.h"

namespace qv::print {

namespace {
RecordingScope*& innermost()
{
    static RecordingScope* scope = nullptr;
    return scope;
}
}  // namespace

RecordingScope::RecordingScope(RecordingPaper paper) : paper_(paper), outer_(innermost()) { innermost() = this; }

RecordingScope::~RecordingScope() { innermost() = outer_; }

RecordingScope* RecordingScope::active() { return innermost(); }

std::unique_ptr<PrintBackend> RecordingScope::newBackend(const QString& reportName)
{
    auto record = std::make_shared<PrintRecord>();
    record->reportName = reportName;
    // The scope keeps a shared owner of each record, so a record stays readable after its Printer
    // and backend are destroyed.
    records_.push_back(record);
    return std::make_unique<RecordingBackend>(record, paper_);
}

}  // namespace qv::print
