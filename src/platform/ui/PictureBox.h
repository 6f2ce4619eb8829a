#pragma once
// A picture box: a picture from a file, stretched to the box, with Click and DblClick.
// It does not take the focus.

#include "platform/ui/Control.h"

class QLabel;

namespace qv::ui {

class PictureBox : public Control {
public:
    PictureBox(Form* form, const QString& name, Control* container = nullptr);
    PictureBox(Form* form, const QString& name, int index, Control* container = nullptr);

    bool Picture(const QString& file);  // false when the file cannot be read (no picture then)

    Event<> Click;
    Event<> DblClick;

protected:
    bool onQtEvent(QObject* watched, QEvent* event) override;

private:
    QLabel* picture_;
};

}  // namespace qv::ui
