#include "platform/ui/AppHooks.h"

#include "platform/ui/Busy.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormWidget.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qv::ui {

namespace {

bool isUserAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The top-level widget a receiver belongs to. Real input reaches a box's native window
// before any of its widgets, so the window is matched to its widget too.
QWidget* topLevelOf(QObject* receiver)
{
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    }
    return nullptr;
}

// The box on screen, or a window it opened (the context menu of an input box's text).
bool insideModalBox(QObject* receiver)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (QWidget* top = topLevelOf(receiver); top; top = top->parentWidget() ? top->parentWidget()->window() : nullptr)
        if (top == modal)
            return true;
    return false;
}

// The window of ours the receiver belongs to, while it is on screen.
Form* formOf(QObject* receiver)
{
    auto* window = dynamic_cast<FormWidget*>(topLevelOf(receiver));
    Form* form = window ? window->form() : nullptr;
    return form && form->Visible() && !form->isUnloading() ? form : nullptr;
}

// A press Qt gives to a control of the window that takes the focus (that control's own
// handling moves the focus there), rather than to the window's background or a label.
bool pressTakesFocus(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus))
            return true;
    return false;
}

// Refuses user input while busy, and tells the focus model where the user's hand goes: a
// press in a window comes to it, and so does a key the window system gives to it.
class InputGate final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!isUserAction(type))
            return false;
        if (isBusy() && !insideModalBox(receiver)) {
            event->ignore();
            return true;
        }
        if (QApplication::activeModalWidget())
            return false;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            auto* widget = qobject_cast<QWidget*>(receiver);
            Form* form = formOf(receiver);
            if (widget && form && !pressTakesFocus(widget))
                guarded([&] { focusModel().userPressed(*form); });
            return false;
        }
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // Where the keyboard follows the pointer (twm), keys reach a side window that never
            // takes them: they go to the window it serves, where the user types.
            auto* window = qobject_cast<QWindow*>(receiver);
            Form* side = window ? formOf(receiver) : nullptr;
            if (side && !side->takesKeyboard()) {
                if (Form* served = side->owner(); served && served->Visible() && served->widget()->windowHandle())
                    QCoreApplication::sendEvent(served->widget()->windowHandle(), event);
                return true;
            }
        }
        if (type == QEvent::KeyPress) {
            Form* form = qobject_cast<QWindow*>(receiver) ? formOf(receiver) : nullptr;
            bool dropped = false;
            if (form)
                guarded([&] { dropped = focusModel().keyReached(*form); });
            return dropped;
        }
        return false;
    }
};

}  // namespace

void installAppHooks()
{
    static InputGate* gate = nullptr;
    if (gate || !qApp)
        return;
    gate = new InputGate;
    gate->setParent(qApp);
    qApp->installEventFilter(gate);
}

}  // namespace qv::ui
