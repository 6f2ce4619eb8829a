/*
 * Turns the Qt events of a form's window into calls on its Form. Mouse events on the inner area
 * become Form_MouseDown, Form_MouseUp, Form_Click and Form_DblClick, with positions in the form's
 * scale units. Activation changes go to the focus model, and resizes lay out the children again
 * before the form is told. Every call into the form runs through guarded and is skipped once
 * detach has set form_ to null.
 */
#include "platform/ui/FormWidget.h"

#include "platform/ui/Busy.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Units.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

namespace qv::ui {

namespace {
// Pixels to the form's scale units: at 15 twips per pixel and one twip per unit, 10 pixels give
// 150.
double unitsX(const Form& form, double pixels) { return pixels * TwipsPerPixelX() / form.TwipsPerUnitX(); }
double unitsY(const Form& form, double pixels) { return pixels * TwipsPerPixelY() / form.TwipsPerUnitY(); }
}  // namespace

FormInterior::FormInterior(Form* form, QWidget* parent) : QWidget(parent), form_(form) { setAutoFillBackground(true); }

void FormInterior::mousePressEvent(QMouseEvent* event)
{
    Form* form = form_;
    const QPointF at = event->position();
    const int button = vbButton(event->button());
    const int shift = vbShift(event->modifiers());
    guarded([&] {
        if (form && !form->isUnloading())
            form->Form_MouseDown(button, shift, unitsX(*form, at.x()), unitsY(*form, at.y()));
    });
}

void FormInterior::mouseReleaseEvent(QMouseEvent* event)
{
    Form* form = form_;
    const QPointF at = event->position();
    const int button = vbButton(event->button());
    const int shift = vbShift(event->modifiers());
    guarded([&] {
        if (!form || form->isUnloading())
            return;
        form->Form_MouseUp(button, shift, unitsX(*form, at.x()), unitsY(*form, at.y()));
        // Checked again because Form_MouseUp may have started unloading the form, and then no
        // Click follows.
        if (button == vbLeftButton && !form->isUnloading())
            form->Form_Click();
    });
}

void FormInterior::mouseDoubleClickEvent(QMouseEvent*)
{
    Form* form = form_;
    guarded([&] {
        if (form && !form->isUnloading())
            form->Form_DblClick();
    });
}

FormWidget::FormWidget(Form* form) : form_(form), interior_(new FormInterior(form, this)) {}

void FormWidget::detach()
{
    form_ = nullptr;
    interior_->detach();
}

void FormWidget::layoutChildren(QMenuBar* menuBar, int menuBarHeight)
{
    menuBar_ = menuBar;
    menuBarHeight_ = menuBarHeight;
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), menuBarHeight_);
        menuBar_->setVisible(menuBarHeight_ > 0);
    }
    // Height 400, menu bar 20, strip 30: the inner area runs from y 20 for 350 pixels and the
    // strip starts at y 370.
    const int strip = stripHeight(width());
    interior_->setGeometry(0, menuBarHeight_, width(), height() - menuBarHeight_ - strip);
    if (strip_)
        strip_->setGeometry(0, height() - strip, width(), strip);
}

int FormWidget::stripHeight(int width) const
{
    if (!strip_)
        return 0;
    const int wrapped = strip_->heightForWidth(width);
    // heightForWidth gives -1 for a widget whose height does not depend on its width, and the size
    // hint is used then.
    return wrapped >= 0 ? wrapped : strip_->sizeHint().height();
}

bool FormWidget::event(QEvent* event)
{
    // Activation reaches the focus model only for a shown form that is not unloading, while
    // deactivation is reported for any attached form.
    if (event->type() == QEvent::WindowActivate && form_) {
        Form* form = form_;
        guarded([&] {
            if (!form->isUnloading() && form->Visible())
                focusModel().qtActivated(*form);
        });
    }
    if (event->type() == QEvent::WindowDeactivate && form_)
        focusModel().qtDeactivated(*form_);
    return QWidget::event(event);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Reuses the stored menu bar and height so the children fit the new size before qtResized
    // runs.
    layoutChildren(menuBar_, menuBarHeight_);
    if (!form_)
        return;
    Form* form = form_;
    guarded([&] { form->qtResized(); });
}

void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (form_)
        form_->qtMoved();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window goes through Unload (QueryUnload may cancel); Qt never closes it alone.
    event->ignore();
    if (!form_)
        return;
    Form* form = form_;
    guarded([&] { form->userClose(); });
}

}  // namespace qv::ui
