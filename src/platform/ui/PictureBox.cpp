/*
 * Shows a picture in a QLabel whose scaled contents stretch it to the label's size; clicks come
 * from raiseClicks.
 */
#include "platform/ui/PictureBox.h"

#include "platform/ui/MouseClicks.h"

#include <QLabel>
#include <QPixmap>

namespace qv::ui {

PictureBox::PictureBox(Form* form, const QString& name, Control* container) : PictureBox(form, name, -1, container) {}

PictureBox::PictureBox(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::PictureBox, name, index, container), picture_(new QLabel(parentWidget()))
{
    picture_->setScaledContents(true);
    picture_->setAutoFillBackground(true);
    setWidget(picture_);
}

bool PictureBox::Picture(const QString& file)
{
    const QPixmap picture(file);
    // A file that cannot be read gives a null pixmap, which replaces the one shown.
    picture_->setPixmap(picture);
    return !picture.isNull();
}

bool PictureBox::onQtEvent(QObject* watched, QEvent* event)
{
    if (Control::onQtEvent(watched, event))
        return true;
    raiseClicks(*picture_, *event, Click, DblClick);
    // The event goes on to the label, whatever was raised.
    return false;
}

}  // namespace qv::ui
