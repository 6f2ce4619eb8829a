/*
 * Keeps each control's state in its own fields, with place and size in twips, and pushes that
 * state to the widget once setWidget supplies one; setters called before then only store. A
 * ControlWatcher filter routes the widget's Qt events to dispatchQtEvent, which runs input events
 * inside guarded and only while the window is not unloading. onQtEvent turns focus changes and Tab
 * into calls on the focus model. It also drops a click whose press ran a LostFocus that showed a
 * box, by comparing box counts. Public sizes are in the window's units, converted through its
 * twips-per-unit factors.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Units.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace qv::ui {

class ControlWatcher final : public QObject {
public:
    explicit ControlWatcher(Control* control) : control_(control) {}
    // Returning true from the filter eats the event before the widget sees it.
    bool eventFilter(QObject* watched, QEvent* event) override { return control_->dispatchQtEvent(watched, event); }

private:
    Control* control_;
};

namespace {

bool editsText(ControlKind kind)
{
    // Text-editing kinds start with window colours, and all others with button colours.
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox
           || kind == ControlKind::FlexGrid;
}

bool isInput(QEvent::Type type)
{
    // These are the events treated as user input: they run guarded and are ignored once the window
    // starts unloading.
    switch (type) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace

Control::Control(Form* form, ControlKind kind, const QString& name, int index, Control* container)
    : form_(form), kind_(kind), name_(name), index_(index), container_(container),
      watcher_(std::make_unique<ControlWatcher>(this)), backColor_(editsText(kind) ? vbWindowBackground : vbButtonFace),
      foreColor_(editsText(kind) ? vbWindowText : vbButtonText), font_(form->widget()->font())
{
    // Registration with the form comes last, once every field is set.
    form_->addControl(this);
}

Control::~Control()
{
    // The focus model drops its pointer to this control before the form forgets it.
    focusModel().forgetControl(*this);
    form_->removeControl(this);
}

QWidget* Control::parentWidget() const { return container_ ? container_->childParent() : form_->interior(); }

QWidget* Control::childParent() const { return widget_; }

void Control::setWidget(QWidget* widget)
{
    widget_ = widget;
    // Each stored setting is pushed to the new widget here, so setters called before the widget
    // existed take effect.
    watch(widget);
    applyFocusPolicy();
    applyGeometry();
    applyColors();
    applyFont();
    widget->setToolTip(toolTip_);
    widget->setEnabled(enabled_);
    widget->setVisible(visible_);
}

void Control::watch(QObject* object) { object->installEventFilter(watcher_.get()); }

QObject* Control::context() const { return watcher_.get(); }

bool Control::alive() const { return !form_->isUnloading(); }

bool Control::dispatchQtEvent(QObject* watched, QEvent* event)
{
    // Non-input events such as Show go straight through, even while unloading.
    if (!isInput(event->type()))
        return onQtEvent(watched, event);
    bool eaten = false;
    guarded([&] {
        // While unloading, input is neither handled nor eaten.
        if (alive())
            eaten = onQtEvent(watched, event);
    });
    return eaten;
}

bool Control::onQtEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The style draws the focus mark only in a window it takes for driven by the keyboard,
        // which Qt's showing of the window (after it, the controls') has just reset.
        if (watched == widget_ && takesFocus())
            widget_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    case QEvent::FocusIn: {
        // A focus move made by the focus model itself is not a user move.
        if (focusModel().settingQtFocus())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The window coming back (after one of our boxes, or from another program), a combo
        // box's own list and the menu bar are not moves between controls.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        // A mouse focus records the box count before the focus model runs LostFocus, so the press
        // that follows can tell whether a box appeared.
        if (reason == Qt::MouseFocusReason) {
            boxesAtPress_ = boxesShown();
            focusedByPress_ = true;
        }
        if (takesFocus())
            focusModel().userFocus(*this);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // When no FocusIn has already done so (for example, the control already had the focus),
        // the press records the count itself and, for a control focused by click, asks for the
        // move.
        if (!focusedByPress_) {
            boxesAtPress_ = boxesShown();
            if (takesFocus() && focusByClick_ && focusModel().focusedControl() != this)
                focusModel().userFocus(*this);
        }
        // The flag serves this one press only; the next press records afresh.
        focusedByPress_ = false;
        pressing_ = true;
        // A LostFocus that showed a box drops the click that moved the focus.
        if (clickable() && boxesShown() != boxesAtPress_) {
            releaseAfterDroppedClick();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        // Only a release that ends a press seen here is judged.
        const bool dropped = clickable() && pressing_ && boxesShown() != boxesAtPress_;
        pressing_ = false;
        if (dropped)
            releaseAfterDroppedClick();
        return dropped;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab and Shift+Tab go to the focus model and are eaten, so Qt's own focus chain never
        // moves; with Ctrl or Alt they pass through.
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        focusModel().userTab(*this, forward);
        return true;
    }
    default:
        return false;
    }
}

void Control::releaseAfterDroppedClick()
{
    // A button is shown as not pressed once its press or release is eaten; other widgets are left
    // alone.
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setDown(false);
}

double Control::scaleX() const { return form_->TwipsPerUnitX(); }
double Control::scaleY() const { return form_->TwipsPerUnitY(); }

// Fields hold twips, and dividing by the form's twips per unit gives its units: 1440 twips at 15
// twips per unit is 96.
double Control::Left() const { return left_ / scaleX(); }
double Control::Top() const { return top_ / scaleY(); }
double Control::Width() const { return width_ / scaleX(); }
double Control::Height() const { return height_ / scaleY(); }

void Control::Left(double value) { setTwips(value * scaleX(), top_, width_, height_); }
void Control::Top(double value) { setTwips(left_, value * scaleY(), width_, height_); }
void Control::Width(double value) { setTwips(left_, top_, value * scaleX(), height_); }
// The height passes through acceptedHeight, which lets a combo box substitute its own.
void Control::Height(double value) { setTwips(left_, top_, width_, acceptedHeight(value * scaleY())); }

void Control::Move(double left, double top) { setTwips(left * scaleX(), top * scaleY(), width_, height_); }

void Control::Move(double left, double top, double width)
{
    setTwips(left * scaleX(), top * scaleY(), width * scaleX(), height_);
}

void Control::Move(double left, double top, double width, double height)
{
    setTwips(left * scaleX(), top * scaleY(), width * scaleX(), acceptedHeight(height * scaleY()));
}

Control& Control::design(double left, double top, double width, double height)
{
    // design takes twips directly, without the form's scale.
    setTwips(left, top, width, acceptedHeight(height));
    return *this;
}

void Control::setTwips(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    // A negative width or height becomes 0, while left and top may be negative.
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!widget_)
        return;
    // geometryApplied runs after every resize, so a subclass can fit its contents to the new size.
    widget_->setGeometry(pixelsX(left_), pixelsY(top_), pixelsX(width_), pixelsY(height_));
    geometryApplied();
}

void Control::Visible(bool visible)
{
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

void Control::Enabled(bool enabled)
{
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::ToolTipText(const QString& text)
{
    toolTip_ = text;
    if (widget_)
        widget_->setToolTip(text);
}

void Control::BackColor(Color color)
{
    backColor_ = color;
    applyColors();
}

void Control::ForeColor(Color color)
{
    foreColor_ = color;
    applyColors();
}

void Control::applyColors()
{
    if (!widget_)
        return;
    // The back colour goes to all three background roles and the fore colour to all three text
    // roles, whatever the widget kind. System colours resolve now, from the current palette.
    QPalette palette = widget_->palette();
    const QColor back = toQColor(backColor_);
    const QColor fore = toQColor(foreColor_);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
    widget_->setPalette(palette);
}

QString Control::FontName() const { return font_.family(); }
double Control::FontSize() const { return font_.pointSizeF(); }
bool Control::FontBold() const { return font_.bold(); }
bool Control::FontItalic() const { return font_.italic(); }

void Control::FontName(const QString& name)
{
    font_.setFamily(name);
    applyFont();
}

void Control::FontSize(double points)
{
    font_.setPointSizeF(points);
    applyFont();
}

void Control::FontBold(bool bold)
{
    font_.setBold(bold);
    applyFont();
}

void Control::FontItalic(bool italic)
{
    font_.setItalic(italic);
    applyFont();
}

void Control::applyFont()
{
    if (widget_)
        widget_->setFont(font_);
}

void Control::MousePointer(int pointer)
{
    if (!widget_)
        return;
    // Any pointer other than vbHourglass restores the default cursor.
    if (pointer == vbHourglass)
        widget_->setCursor(Qt::WaitCursor);
    else
        widget_->unsetCursor();
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    // Any non-zero position sends the control behind the others.
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

void Control::SetFocus() { focusModel().setFocus(*this); }

void Control::clickThenHandBack(const std::function<void()>& click)
{
    // A click counts as coming from the keyboard only for a control that leaves the keyboard
    // (focusByClick_ off) while it holds the focus, which only Tab or code can give it.
    const bool fromKeyboard = !focusByClick_ && focusModel().focusedControl() == this;
    click();
    // The click may have unloaded the window, so nothing touches it afterwards.
    if (!fromKeyboard || !alive())
        return;
    // A hidden or disabled home box gets nothing.
    if (!homeBox_->canTakeFocusOnceShown())
        return;
    // If the control still has the focus, the keyboard moves now. If the click opened another
    // window and the form still names this control as active, the home box is remembered instead.
    if (focusModel().focusedControl() == this)
        homeBox_->SetFocus();
    else if (form_->ActiveControl() == this)
        form_->rememberFocus(homeBox_);
}

void Control::clickLeavesKeyboard(Control& homeBox)
{
    focusByClick_ = false;
    // The home box is kept by pointer and is used on later keyboard presses.
    homeBox_ = &homeBox;
    applyFocusPolicy();
}

void Control::applyFocusPolicy()
{
    // Only controls that take the focus get a policy. TabFocus lets Tab and code reach the
    // control, but not a click.
    if (widget_ && takesFocus())
        widget_->setFocusPolicy(focusByClick_ ? Qt::StrongFocus : Qt::TabFocus);
}

// A visible control inside a hidden frame is not shown.
bool Control::isShownInWindow() const { return visible_ && (!container_ || container_->isShownInWindow()); }

bool Control::isShownOnScreen() const { return isShownInWindow() && form_->Visible(); }

bool Control::canTakeFocusNow() const { return canTakeFocusOnceShown() && form_->Visible(); }

bool Control::canTakeFocusOnceShown() const
{
    bool enabled = enabled_;
    // A disabled container anywhere up the chain disables the control; the loop stops at the first
    // one.
    for (Control* c = container_; c && enabled; c = c->container_)
        enabled = c->enabled_;
    return takesFocus() && enabled && isShownInWindow() && alive();
}

}  // namespace qv::ui
