#include "platform/ui/AppHooks.h"

#include "platform/ui/Busy.h"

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

class InputGate final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isBusy() || !isUserAction(event->type()) || insideModalBox(receiver))
            return false;
        event->ignore();
        return true;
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
