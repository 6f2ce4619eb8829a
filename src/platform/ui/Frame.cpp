/*
 * Wraps a QGroupBox, created on the parent widget and handed to Control by setWidget, and uses the
 * box's title as the frame's Caption.
 */
#include "platform/ui/Frame.h"

#include <QGroupBox>

namespace qv::ui {

// Index -1 is the non-array form.
Frame::Frame(Form* form, const QString& name, Control* container) : Frame(form, name, -1, container) {}

Frame::Frame(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::Frame, name, index, container), box_(new QGroupBox(parentWidget()))
{
    box_->setAutoFillBackground(true);
    setWidget(box_);
}

QString Frame::Caption() const { return box_->title(); }
void Frame::Caption(const QString& caption) { box_->setTitle(caption); }

}  // namespace qv::ui
