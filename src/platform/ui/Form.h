#pragma once
// A window. A window class derives from Form, declares its controls as members, sets its
// design in its constructor, wires its handlers there, and overrides the Form_ handlers
// it has:
//
//   class Econcours : public qv::ui::Form {
//   public:
//       Econcours() : Form("Econcours") {
//           design(1200, 900, 6000, 4200);        // place and inner size, twips
//           BorderStyle(vbFixedSingle);
//           Text2.design(1440, 600, 1200, 285);
//           Text2.MaxLength(10);
//           on(Text2.KeyDown, &Econcours::Text2_KeyDown);
//           on(Style, &OptionButton::Click, &Econcours::Style_Click);
//       }
//       void Form_Activate() override;
//       void Text2_KeyDown(int& KeyCode, int Shift);
//       void Style_Click(int Index);
//       TextBox Text2{this, "Text2"};
//       ControlArray<OptionButton> Style{this, "Style", {0, 1, 2, 3}};
//   };
//
// Windows are made and found through the registry (Forms.h). Geometry: Left, Top, Width and
// Height are the outer place and size in twips; ScaleWidth and ScaleHeight the inner size in
// the window's scale units (twips unless ScaleMode or ScaleUnit says otherwise). The inner
// area lies below the menu bar, so hiding every top menu makes it taller. A shown window lies
// on the screen with its frame: a place that would put part of it off the screen is moved in.
//
// Events: Form_Load when the window is made; Form_Resize at its first Show and whenever its
// inner size changes while shown; Form_Activate when it becomes the program's active window
// (at Show, or when the user or a SetFocus comes from another of our windows; never when the
// keyboard comes back to it after one of our message boxes or a window opened from it closes,
// nor when the window manager moves the activation in answer to what the program did, nor
// when the user comes back from another program);
// Form_QueryUnload then Form_Unload before it goes (either may cancel). A SetFocus while the
// window loads names the control that takes the focus when it is shown.

#include "platform/ui/Color.h"
#include "platform/ui/Constants.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Event.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QWidget;
class QMenuBar;
class QRect;
class QMargins;

namespace qv::ui {

class Control;
class Menu;
class FormWidget;

class Form {
public:
    explicit Form(const QString& name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }

    // ---- design (constructor)
    // Place of the window (outer top left) and size of its inner area, in twips.
    void design(double left, double top, double innerWidth, double innerHeight);
    // Inner size only: the system places the window.
    void designSize(double innerWidth, double innerHeight);
    void Caption(const QString& caption);
    QString Caption() const;
    bool Icon(const QString& file);  // false when the file cannot be read
    void BackColor(Color color);
    Color BackColor() const { return backColor_; }
    void BorderStyle(int style);  // vbFixedSingle, vbSizable, vbFixedToolWindow ...
    int BorderStyle() const { return borderStyle_; }
    void MinButton(bool shown);
    void MaxButton(bool shown);
    // A window clicked but never typed into: the window system never gives it the keyboard.
    void neverTakesKeyboard();
    bool takesKeyboard() const { return takesKeyboard_; }
    // The window it serves, asked at each Show: the window manager keeps it above that one and
    // gives the keyboard back there when it goes; without a place of its own it comes beside
    // it. None when nullptr or not loaded.
    void ownedBy(std::function<Form*()> owner);
    void ownedBy(const QString& ownerName);
    Form* owner() const;
    // Whether the task bar lists the window (at design: the window system reads it as the window
    // is shown).
    void ShowInTaskbar(bool listed);
    bool ShowInTaskbar() const { return inTaskbar_; }
    void ScaleMode(int mode);  // vbTwips or vbPixels
    int ScaleMode() const { return scaleMode_; }
    // A custom scale: one unit across is twipsAcross twips, one unit down twipsDown twips.
    void ScaleUnit(double twipsAcross, double twipsDown);
    double TwipsPerUnitX() const { return scaleX_; }
    double TwipsPerUnitY() const { return scaleY_; }

    // ---- geometry
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const;
    double Height() const;
    void Left(double twips);
    void Top(double twips);
    void Width(double twips);
    void Height(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width);
    void Move(double left, double top, double width, double height);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The window grows, across or down, until the control placed by the program lies inside
    // its inner area.
    void growToHold(const Control& control);
    int WindowState() const;  // vbNormal, vbMinimized, vbMaximized
    void WindowState(int state);

    // ---- life
    bool Visible() const { return shown_; }
    void Visible(bool visible);  // Visible(true) on a shown window changes nothing; Show activates
    // Loads the window when needed, shows it and makes it the active window. A window that
    // unloaded itself (in its Load, say) is not shown: Show then does nothing.
    void Show();
    void Hide();
    void Unload();  // Form_QueryUnload, Form_Unload, then the window goes
    bool isLoaded() const { return stage_ == Stage::Loading || stage_ == Stage::Loaded || stage_ == Stage::Unloading; }
    void Refresh();   // repaints now
    void SetFocus();  // activates the window and puts the focus in it
    void MousePointer(int pointer);

    // Its controls, menus included, in declaration order.
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* ActiveControl() const { return lastFocus_; }

    // ---- handlers: public, as windows call each other's (Ejoueurs.Form_Activate as a refresh).
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_GotFocus() {}  // the window itself takes the focus (it has no control that can)
    virtual void Form_LostFocus() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y) {}
    virtual void Form_MouseUp(int Button, int Shift, double X, double Y) {}

    // ---- the layer's side
    QWidget* widget() const;
    QWidget* interior() const;
    QMenuBar* menuBar();
    bool isUnloading() const { return stage_ != Stage::Loading && stage_ != Stage::Loaded; }
    bool isLoading() const { return stage_ == Stage::Loading; }
    void load();       // registry: runs Form_Load once
    void discard();    // registry and tests: gone without handlers
    void userClose();  // the window's close button
    void qtResized();
    void qtMoved();
    void menusChanged();           // a top menu was shown or hidden
    Control* focusTarget() const;  // where the focus goes on activation
    Control* nextInTabOrder(Control* from, bool forward) const;
    // A strip under the inner area (nullptr: none), as tall as its text needs at the window's
    // width, measured again whenever the width changes (call again for a new text): the window
    // grows by it and its inner area and controls stay as they are. Height counts it, but a
    // height the program sets is the window's own with the strip below, so that a window sized
    // again while a notice shows keeps its controls' room.
    void showStrip(QWidget* strip);
    // The focus model's side: the control that has or takes the focus in it, and the windows it
    // was opened from (nearest first).
    void rememberFocus(Control* control) { lastFocus_ = control; }
    const QStringList& openedFrom() const { return openedFrom_; }
    void openedFrom(const QStringList& chain) { openedFrom_ = chain; }

protected:
    // Wires a control's event to a handler of this window.
    template <class F, class... A>
    void on(Event<A...>& event, void (F::*handler)(A...))
    {
        static_assert(std::is_base_of_v<Form, F>);
        F* self = static_cast<F*>(this);
        event = [self, handler](A... args) { (self->*handler)(std::forward<A>(args)...); };
    }
    // Wires the event of every element of a control array to one handler taking the index first.
    template <class T, class C, class F, class... A>
    void on(ControlArray<T>& controls, Event<A...> C::*event, void (F::*handler)(int, A...))
    {
        static_assert(std::is_base_of_v<Form, F> && std::is_base_of_v<C, T>);
        F* self = static_cast<F*>(this);
        for (T& control : controls) {
            const int index = control.Index();
            (control.*event) = [self, handler, index](A... args) { (self->*handler)(index, std::forward<A>(args)...); };
        }
    }

private:
    friend class Control;
    friend class Menu;

    // A window's life: made, its Load running, loaded, its QueryUnload and Unload running,
    // gone (unloaded or discarded: never shown again).
    enum class Stage { NotLoaded, Loading, Loaded, Unloading, Gone };

    void addControl(Control* control) { controls_.push_back(control); }
    void removeControl(Control* control);
    void resize(double width, double height);  // outer, twips
    void applyGeometry();
    void applyWindowFlags();
    void applyOwner();
    void placeBeside(const Form& owner);
    void keepOnScreen();
    QMargins frameMargins() const;
    QRect placedFrame() const;  // the outer place the program gave it, in pixels
    QRect frameRect() const;    // the outer place on the screen, in pixels
    void resized();
    double frameWidth() const;
    double frameHeight() const;
    double menuBarTwips() const;
    double ownHeight() const;  // the outer height less a notice's strip
    void unloadWith(int mode);

    QString name_;
    std::unique_ptr<FormWidget> widget_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<Control*> controls_;
    Control* lastFocus_ = nullptr;

    double left_ = 0, top_ = 0;                      // outer, twips
    double innerWidth_ = 4800, innerHeight_ = 3600;  // twips
    bool placed_ = false;                            // false: the system places the window
    bool menuBarShown_ = false;
    int menuBarPixels_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    int scaleMode_ = vbTwips;
    int borderStyle_ = vbSizable;
    bool minButton_ = true, maxButton_ = true;
    bool takesKeyboard_ = true;
    bool inTaskbar_ = true;
    std::function<Form*()> owner_;
    QStringList openedFrom_;  // the window the program showed it from, and the one that one came from ...
    Color backColor_ = vbButtonFace;
    int windowState_ = vbNormal;

    Stage stage_ = Stage::NotLoaded;
    bool shown_ = false;
    bool everShown_ = false;
    bool applying_ = false;
};

}  // namespace qv::ui
