#pragma once
#include <QString>
#include <stdexcept>

namespace qv::ui {

// A misuse of a control (an index out of range, a value a drop-down list does not hold ...).
class UiError : public std::runtime_error {
public:
    explicit UiError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The index of a list box's or combo box's item.
inline void checkListIndex(const QString& control, int index, int count)
{
    if (index < 0 || index >= count)
        throw UiError(QStringLiteral("%1 : indice de liste incorrect (%2)").arg(control).arg(index));
}

}  // namespace qv::ui
