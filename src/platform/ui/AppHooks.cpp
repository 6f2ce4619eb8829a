#include "platform/ui/AppHooks.h"

#include "platform/ui/Busy.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qv::ui {

namespace {

bool isUserAction(QEvent::Type type) {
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

bool insideModalBox(QObject* receiver) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && (widget == modal || modal->isAncestorOf(widget));
}

class InputGate final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!isBusy() || !isUserAction(event->type()) || insideModalBox(receiver)) return false;
        event->ignore();
        return true;
    }
};

}  // namespace

void installAppHooks() {
    static InputGate* gate = nullptr;
    if (gate || !qApp) return;
    gate = new InputGate;
    gate->setParent(qApp);
    qApp->installEventFilter(gate);
}

}  // namespace qv::ui
