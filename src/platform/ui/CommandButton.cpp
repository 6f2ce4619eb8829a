/*
 * Gives command and picture buttons one click path: Qt's clicked signal goes through
 * clickThenHandBack to Click, and each button's filter adds Enter as a press key after the base
 * handling of focus and dropped clicks. Picture buttons also size their icon to the button each
 * time the geometry is applied.
 */
#include "platform/ui/CommandButton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace qv::ui {

namespace {

// Qt's buttons outside a dialog answer Space only. A key held down presses once.
bool pressedByEnter(QAbstractButton& button, QObject* watched, QEvent* event)
{
    if (watched != &button || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Enter and keypad Enter without Ctrl or Alt count, and only on the button itself.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // An auto-repeated Enter is still eaten, so holding the key presses the button once and
    // reaches nothing else.
    if (!key->isAutoRepeat())
        button.click();
    return true;
}

}  // namespace

CommandButton::CommandButton(Form* form, const QString& name, Control* container)
    : CommandButton(form, name, -1, container)
{}

CommandButton::CommandButton(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::CommandButton, name, index, container), button_(new QPushButton(parentWidget()))
{
    // With autoDefault off, focus never makes the button a dialog's default; Enter reaches it only
    // through pressedByEnter.
    button_->setAutoDefault(false);
    listen(button_, &QPushButton::clicked, [this](bool) { clickThenHandBack([this] { Click(); }); });
    setWidget(button_);
}

bool CommandButton::onQtEvent(QObject* watched, QEvent* event)
{
    // The || short-circuits: when the base handler eats the event (Tab, or a dropped click), Enter
    // is not tried.
    return Control::onQtEvent(watched, event) || pressedByEnter(*button_, watched, event);
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::Caption(const QString& caption) { button_->setText(caption); }

PictureButton::PictureButton(Form* form, const QString& name, Control* container)
    : PictureButton(form, name, -1, container)
{}

PictureButton::PictureButton(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::PictureButton, name, index, container), button_(new QToolButton(parentWidget()))
{
    button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button_->setAutoFillBackground(true);
    listen(button_, &QToolButton::clicked, [this](bool) { clickThenHandBack([this] { Click(); }); });
    setWidget(button_);
}

bool PictureButton::onQtEvent(QObject* watched, QEvent* event)
{
    return Control::onQtEvent(watched, event) || pressedByEnter(*button_, watched, event);
}

QString PictureButton::Caption() const { return button_->text(); }

void PictureButton::Caption(const QString& caption)
{
    button_->setText(caption);
    // With a caption, the text sits under the icon, and geometryApplied recomputes the icon size
    // to leave room for that line.
    button_->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    geometryApplied();
}

bool PictureButton::Picture(const QString& file)
{
    const QPixmap picture(file);
    button_->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    // A missing or unreadable file clears the icon rather than keeping the previous one.
    return !picture.isNull();
}

void PictureButton::geometryApplied()
{
    // The picture fills the button, less its border and the caption's line.
    const int textHeight = button_->text().isEmpty() ? 0 : button_->fontMetrics().height();
    const int side = std::max(0, std::min(button_->width() - 8, button_->height() - 8 - textHeight));
    button_->setIconSize(QSize(side, side));
}

}  // namespace qv::ui
