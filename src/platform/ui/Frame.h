#pragma once
// A frame: a captioned box that holds controls (give it as their container). Option
// buttons inside it form their own group.

#include "platform/ui/Control.h"

class QGroupBox;

namespace qv::ui {

class Frame : public Control {
public:
    Frame(Form* form, const QString& name, Control* container = nullptr);
    Frame(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const;
    void Caption(const QString& caption);

private:
    QGroupBox* box_;
};

}  // namespace qv::ui
