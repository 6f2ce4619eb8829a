#pragma once
// The base of every control: name, index in its control array, kind, place and size in
// the window's scale units (kept in twips inside), visibility, colours, font, tooltip,
// focus. A control is a member of its window class, constructed with the window:
//
//   class Econcours : public Form {
//       TextBox Text2{this, "Text2"};
//       ControlArray<OptionButton> Style{this, "Style", {0, 1, 2, 3}};
//       ...
//   };
//
// and given its design place (twips) in the window's constructor: Text2.design(1440, 600, 1200, 285).

#include "platform/ui/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Guard.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class QEvent;

namespace qv::ui {

class Form;
class FocusModel;
class ControlWatcher;

enum class ControlKind {
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    Label,
    CommandButton,
    PictureButton,
    Frame,
    PictureBox,
    FlexGrid,
    Menu
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const QString& Name() const { return name_; }
    int Index() const { return index_; }  // index in its control array; -1 for a single control
    ControlKind Kind() const { return kind_; }
    Form& Parent() const { return *form_; }
    Control* Container() const { return container_; }  // the frame it sits in, or nullptr
    virtual bool HasPlace() const { return true; }     // false for menus

    // Place and size, in the window's scale units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Left(double value);
    void Top(double value);
    void Width(double value);
    void Height(double value);
    // Moves independently of each other; a combo box keeps its own height (as the original,
    // it refuses another one, silently).
    void Move(double left, double top);
    void Move(double left, double top, double width);
    void Move(double left, double top, double width, double height);
    // Design place and size in twips (window constructor).
    Control& design(double left, double top, double width, double height);

    bool Visible() const { return visible_; }  // the control's own setting
    virtual void Visible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void Enabled(bool enabled);
    QString ToolTipText() const { return toolTip_; }
    void ToolTipText(const QString& text);

    Color BackColor() const { return backColor_; }
    void BackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void ForeColor(Color color);

    QString FontName() const;
    void FontName(const QString& name);
    double FontSize() const;
    void FontSize(double points);
    bool FontBold() const;
    void FontBold(bool bold);
    bool FontItalic() const;
    void FontItalic(bool italic);

    void MousePointer(int pointer);  // vbDefault, vbHourglass
    void ZOrder(int position = 0);   // 0 in front of the others, 1 behind
    void Refresh();                  // repaints now

    // Moves the focus here (LostFocus of the control that had it, then GotFocus here);
    // activates the window when it is not the active one. Does nothing when the control
    // or its window is hidden or disabled, or the control cannot take the focus; in a
    // window still loading, the control takes the focus when the window is shown.
    void SetFocus();
    // Design: a click presses the control and leaves the keyboard where it was, as a toolbar's
    // button does; Tab and the program still give it the keyboard. Pressed from the keyboard, it
    // gives the keyboard to the home box, where the user types on.
    void clickLeavesKeyboard(Control& homeBox);

    Event<> GotFocus;
    Event<> LostFocus;

    // The layer's side: the widget, and whether the control can take the focus now.
    QWidget* widget() const { return widget_; }
    virtual QWidget* childParent() const;  // where contained controls go (frames)
    virtual bool takesFocus() const { return false; }
    bool canTakeFocusNow() const;
    bool canTakeFocusOnceShown() const;  // as canTakeFocusNow, its window aside
    bool isShownInWindow() const;        // its own and its containers' visibility
    bool isShownOnScreen() const;        // and its window's

protected:
    Control(Form* form, ControlKind kind, const QString& name, int index, Control* container);

    // Subclass construction: the widget is created as a child of parentWidget().
    QWidget* parentWidget() const;
    void setWidget(QWidget* widget);
    void watch(QObject* object);  // passes this object's Qt events to onQtEvent
    QObject* context() const;     // owner of the control's signal connections

    // Qt signal → guarded handler; the connection dies with the control.
    template <class Sender, class Signal, class Fn>
    void listen(Sender* sender, Signal signal, Fn fn);

    // A button's click. One that leaves the keyboard where it is, pressed from the keyboard (Tab
    // brought it there), gives the keyboard to its home box: at once, or, when the click opened
    // another window, once that window goes.
    void clickThenHandBack(const std::function<void()>& click);

    // Called for the watched objects' Qt events, inside the guard; true eats the event.
    virtual bool onQtEvent(QObject* watched, QEvent* event);
    // Buttons, check boxes and option buttons: the press-release rule of clicks.
    virtual bool clickable() const { return false; }
    virtual QWidget* focusWidget() const { return widget_; }
    // Tab or the program gave it the keyboard (before its GotFocus): a box selects its text,
    // so that what is typed replaces it.
    virtual void keyboardGiven() {}
    // Whether Tab stops here (a group of option buttons is one stop), when it can take the focus.
    virtual bool isTabStop() const { return true; }
    virtual double acceptedHeight(double twips) const { return twips; }
    virtual void geometryApplied() {}
    virtual void applyColors();
    virtual void applyFont();
    const QFont& font() const { return font_; }
    bool alive() const;  // the window is loaded and not unloading

private:
    friend class FocusModel;
    friend class Form;
    friend class ControlWatcher;

    bool dispatchQtEvent(QObject* watched, QEvent* event);
    void applyGeometry();
    void applyFocusPolicy();
    void setTwips(double left, double top, double width, double height);
    double scaleX() const;
    double scaleY() const;
    void releaseAfterDroppedClick();

    Form* form_;
    ControlKind kind_;
    QString name_;
    int index_;
    Control* container_;
    QWidget* widget_ = nullptr;
    std::unique_ptr<ControlWatcher> watcher_;

    double left_ = 0, top_ = 0, width_ = 1200, height_ = 360;  // twips
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
    Color backColor_;
    Color foreColor_;
    QFont font_;

    // A click whose press moved the focus, and so ran a LostFocus that showed a box, is dropped:
    // the number of boxes shown when the press began, and whether it moved the focus.
    std::uint64_t boxesAtPress_ = 0;
    bool focusedByPress_ = false;
    bool pressing_ = false;
    bool focusByClick_ = true;
    Control* homeBox_ = nullptr;  // where the keyboard goes after a press from the keyboard
};

template <class Sender, class Signal, class Fn>
void Control::listen(Sender* sender, Signal signal, Fn fn)
{
    QObject::connect(sender, signal, context(), [this, fn](auto&&... args) {
        guarded([&] {
            if (alive())
                fn(args...);
        });
    });
}

}  // namespace qv::ui
