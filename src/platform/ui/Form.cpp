#include "platform/ui/Form.h"

#include "platform/ui/AppHooks.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Control.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/FormWidget.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SidePlacement.h"
#include "platform/ui/TaskbarEntry.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QIcon>
#include <QMargins>
#include <QMenuBar>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace qv::ui {

namespace {

// The window manager's frame is not ours to measure; Width and Height count a nominal one.
constexpr double kSizableBorder = 60;
constexpr double kFixedBorder = 45;
constexpr double kCaption = 330;
constexpr double kToolCaption = 255;

bool isTool(int style) { return style == vbFixedToolWindow || style == vbSizableToolWindow; }
bool isSizable(int style) { return style == vbSizable || style == vbSizableToolWindow; }

}  // namespace

Form::Form(const QString& name) : name_(name), widget_(std::make_unique<FormWidget>(this))
{
    installAppHooks();
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    widget_->setFont(font);
    applyWindowFlags();
    BackColor(backColor_);
    applyGeometry();
}

Form::~Form()
{
    focusModel().formGone(*this);
    widget_->detach();
    widget_->hide();
    widget_.release()->deleteLater();  // a Qt event of this window may still be on the stack
}

QWidget* Form::widget() const { return widget_.get(); }
QWidget* Form::interior() const { return widget_->interior(); }

void Form::removeControl(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (lastFocus_ == control)
        lastFocus_ = nullptr;
}

// ---- design

void Form::design(double left, double top, double innerWidth, double innerHeight)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    designSize(innerWidth, innerHeight);
}

void Form::designSize(double innerWidth, double innerHeight)
{
    innerWidth_ = std::max(0.0, innerWidth);
    innerHeight_ = std::max(0.0, innerHeight);
    applyGeometry();
}

void Form::Caption(const QString& caption) { widget_->setWindowTitle(caption); }
QString Form::Caption() const { return widget_->windowTitle(); }

bool Form::Icon(const QString& file)
{
    const QPixmap picture(file);
    if (picture.isNull())
        return false;
    widget_->setWindowIcon(QIcon(picture));
    return true;
}

void Form::BackColor(Color color)
{
    backColor_ = color;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    widget_->setPalette(palette);
    interior()->setPalette(palette);
}

void Form::BorderStyle(int style)
{
    borderStyle_ = style;
    applyWindowFlags();
    applyGeometry();
}

void Form::MinButton(bool shown)
{
    minButton_ = shown;
    applyWindowFlags();
}

void Form::MaxButton(bool shown)
{
    maxButton_ = shown;
    applyWindowFlags();
}

void Form::neverTakesKeyboard()
{
    takesKeyboard_ = false;
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    applyWindowFlags();
}

void Form::ownedBy(std::function<Form*()> owner)
{
    owner_ = std::move(owner);
    applyWindowFlags();
}

void Form::ownedBy(const QString& ownerName)
{
    ownedBy([ownerName] { return forms().find(ownerName); });
}

void Form::ShowInTaskbar(bool listed) { inTaskbar_ = listed; }

Form* Form::owner() const
{
    Form* owner = owner_ ? owner_() : nullptr;
    return owner && owner != this && !owner->isUnloading() ? owner : nullptr;
}

void Form::applyWindowFlags()
{
    // Qt tells the window manager the owner of a dialog or a tool window, never of a plain one.
    const Qt::WindowType kind = isTool(borderStyle_) ? Qt::Tool : owner_ ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags flags;
    if (borderStyle_ == vbBSNone) {
        flags = kind | Qt::FramelessWindowHint;
    } else {
        flags =
            kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!isTool(borderStyle_) && minButton_)
            flags |= Qt::WindowMinimizeButtonHint;
        if (!isTool(borderStyle_) && maxButton_)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!takesKeyboard_)
        flags |= Qt::WindowDoesNotAcceptFocus;
    const bool wasShown = widget_->isVisible();
    widget_->setWindowFlags(flags);
    if (wasShown)
        widget_->show();
}

void Form::ScaleMode(int mode)
{
    scaleMode_ = mode;
    scaleX_ = mode == vbPixels ? TwipsPerPixelX() : 1;
    scaleY_ = mode == vbPixels ? TwipsPerPixelY() : 1;
}

void Form::ScaleUnit(double twipsAcross, double twipsDown)
{
    scaleMode_ = vbUser;
    scaleX_ = twipsAcross > 0 ? twipsAcross : 1;
    scaleY_ = twipsDown > 0 ? twipsDown : 1;
}

// ---- geometry

double Form::frameWidth() const
{
    if (borderStyle_ == vbBSNone)
        return 0;
    return isSizable(borderStyle_) ? kSizableBorder : kFixedBorder;
}

double Form::frameHeight() const
{
    if (borderStyle_ == vbBSNone)
        return 0;
    return 2 * frameWidth() + (isTool(borderStyle_) ? kToolCaption : kCaption);
}

double Form::menuBarTwips() const { return twipsY(menuBarPixels_); }

double Form::Width() const { return innerWidth_ + 2 * frameWidth(); }

double Form::ownHeight() const { return innerHeight_ + (menuBarShown_ ? menuBarTwips() : 0) + frameHeight(); }

double Form::Height() const { return ownHeight() + twipsY(widget_->stripHeight(pixelsX(innerWidth_))); }

double Form::ScaleWidth() const { return innerWidth_ / scaleX_; }
double Form::ScaleHeight() const { return innerHeight_ / scaleY_; }

void Form::growToHold(const Control& control)
{
    const QWidget* widget = control.widget();
    if (!widget)
        return;
    const QRect place(widget->mapTo(interior(), QPoint(0, 0)), widget->size());
    const int across = std::max(0, place.right() + 1 - pixelsX(innerWidth_));
    const int down = std::max(0, place.bottom() + 1 - pixelsY(innerHeight_));
    if (across > 0 || down > 0)
        resize(Width() + twipsX(across), ownHeight() + twipsY(down));
}

void Form::Left(double twips) { Move(twips, top_); }
void Form::Top(double twips) { Move(left_, twips); }
void Form::Width(double twips) { resize(twips, ownHeight()); }
void Form::Height(double twips) { resize(Width(), twips); }

void Form::Move(double left, double top)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    applyGeometry();
}

void Form::Move(double left, double top, double width) { Move(left, top, width, ownHeight()); }

void Form::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    resize(width, height);
}

// A window the system places stays so when only its size changes.
void Form::resize(double width, double height)
{
    const double oldWidth = innerWidth_, oldHeight = innerHeight_;
    innerWidth_ = std::max(0.0, width - 2 * frameWidth());
    innerHeight_ = std::max(0.0, height - frameHeight() - (menuBarShown_ ? menuBarTwips() : 0));
    applyGeometry();
    if (innerWidth_ != oldWidth || innerHeight_ != oldHeight)
        resized();
}

void Form::applyGeometry()
{
    const QScopedValueRollback applying(applying_, true);
    const int width = pixelsX(innerWidth_);
    const int menuHeight = menuBarShown_ ? menuBarPixels_ : 0;
    const int height = pixelsY(innerHeight_) + menuHeight + widget_->stripHeight(width);
    if (isSizable(borderStyle_)) {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(width, height);
    } else {
        widget_->setFixedSize(width, height);
    }
    if (placed_) {
        if (shown_)
            keepOnScreen();
        const QPoint at(pixelsX(left_), pixelsY(top_));
        widget_->move(at);
        // The place is the frame's corner; Qt takes it for the inner area's once the window
        // has been made native (for its owner, say), unless its native window has the new
        // size before it is told so.
        if (QWindow* window = widget_->windowHandle()) {
            window->resize(widget_->size());
            window->setFramePosition(at);
        }
    }
    widget_->layoutChildren(menuBar_, menuHeight);
}

// The window manager's frame once it has framed the window; before, the larger of the
// nominal frame and the frame of the window it serves (the same window manager's).
QMargins Form::frameMargins() const
{
    if (const QWindow* window = widget_->windowHandle(); window && !window->frameMargins().isNull())
        return window->frameMargins();
    // Not framed yet: as large as the frame of any window of ours the window manager framed.
    const int side = pixelsX(frameWidth());
    QMargins margins(side, pixelsY(frameHeight() - frameWidth()), side, pixelsY(frameWidth()));
    for (const Form* form : forms().loaded()) {
        const QWindow* window = form->widget_->windowHandle();
        if (form == this || !window || form->borderStyle_ == vbBSNone)
            continue;
        const QMargins framed = window->frameMargins();
        margins = QMargins(std::max(margins.left(), framed.left()), std::max(margins.top(), framed.top()),
                           std::max(margins.right(), framed.right()), std::max(margins.bottom(), framed.bottom()));
    }
    return margins;
}

QRect Form::placedFrame() const
{
    return {QPoint(pixelsX(left_), pixelsY(top_)), widget_->size().grownBy(frameMargins())};
}

// Where the program put it and, once shown, where Qt says it is: Qt hears of the window
// manager's moves late.
QRect Form::frameRect() const
{
    const QRect placed = placedFrame();
    return widget_->isVisible() ? placed.united(widget_->frameGeometry()) : placed;
}

void Form::keepOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = placedFrame();
    const QPoint kept = keptOnScreen(frame, screen->availableGeometry());
    if (kept.x() != frame.x())
        left_ = twipsX(kept.x());
    if (kept.y() != frame.y())
        top_ = twipsY(kept.y());
}

void Form::qtResized()
{
    if (applying_)
        return;
    const int menuHeight = menuBarShown_ ? menuBarPixels_ : 0;
    const int width = widget_->width();
    const int height = widget_->height() - menuHeight - widget_->stripHeight(width);
    if (width == pixelsX(innerWidth_) && height == pixelsY(innerHeight_))
        return;
    innerWidth_ = twipsX(width);
    innerHeight_ = twipsY(std::max(0, height));
    resized();
}

void Form::qtMoved()
{
    if (applying_ || !widget_->isVisible())
        return;
    const QPoint at = widget_->pos();
    if (at.x() != pixelsX(left_))
        left_ = twipsX(at.x());
    if (at.y() != pixelsY(top_))
        top_ = twipsY(at.y());
    placed_ = true;
}

void Form::resized()
{
    if (shown_ && !isUnloading())
        Form_Resize();
}

int Form::WindowState() const
{
    if (!shown_)
        return windowState_;
    if (widget_->isMinimized())
        return vbMinimized;
    if (widget_->isMaximized())
        return vbMaximized;
    return vbNormal;
}

void Form::WindowState(int state)
{
    windowState_ = state;
    if (!shown_)
        return;
    if (state == vbMinimized)
        widget_->showMinimized();
    else if (state == vbMaximized)
        widget_->showMaximized();
    else
        widget_->showNormal();
}

void Form::showStrip(QWidget* strip)
{
    widget_->setStrip(strip);
    applyGeometry();
}

// ---- menus

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(widget_.get());
        // The system's colours, not the window's: roles set one by one are not inherited.
        QPalette palette = menuBar_->palette();
        const QPalette system = QApplication::palette();
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            palette.setColor(role, system.color(role));
        menuBar_->setPalette(palette);
        menuBar_->setAutoFillBackground(true);
    }
    return menuBar_;
}

void Form::menusChanged()
{
    bool anyShown = false;
    for (QAction* action : menuBar_->actions())
        anyShown = anyShown || action->isVisible();
    if (anyShown == menuBarShown_)
        return;
    // The outer size stays: the inner area gives or takes the bar's height (measured while
    // it shows something: a bar of hidden entries measures nothing).
    if (anyShown)
        menuBarPixels_ = menuBar_->sizeHint().height();
    const double bar = menuBarTwips();
    menuBarShown_ = anyShown;
    innerHeight_ = std::max(0.0, innerHeight_ + (anyShown ? -bar : bar));
    applyGeometry();
    resized();
}

// ---- life

void Form::load()
{
    if (stage_ != Stage::NotLoaded)
        return;
    stage_ = Stage::Loading;
    Form_Load();
    if (stage_ == Stage::Loading)
        stage_ = Stage::Loaded;
}

void Form::Visible(bool visible)
{
    // Unlike Show, making a shown window visible again does not activate it.
    if (visible && !shown_)
        Show();
    else if (!visible)
        Hide();
}

void Form::Show()
{
    if (stage_ == Stage::Gone)
        return;  // unloaded (perhaps by its own Load): this instance is done with
    load();
    if (!isLoaded())
        return;
    if (!shown_) {
        shown_ = true;
        applyGeometry();
        applyOwner();
        WindowState(windowState_);
        focusModel().formShown(*this);
        if (!everShown_) {
            everShown_ = true;
            Form_Resize();
            if (isUnloading())
                return;
        }
    }
    focusModel().showForm(*this);
}

// Set before the window is mapped: the window manager reads them then. An owner still loading
// gets its native window here, before it shows.
void Form::applyOwner()
{
    if (owner_) {
        Form* owner = this->owner();
        QWindow* ownerWindow = nullptr;
        if (owner) {
            owner->widget_->winId();
            ownerWindow = owner->widget_->windowHandle();
            if (!placed_)
                placeBeside(*owner);
        }
        widget_->winId();
        widget_->windowHandle()->setTransientParent(ownerWindow);
    }
    if (!inTaskbar_) {
        widget_->winId();
        leaveOutOfTaskbar(*widget_->windowHandle());
    }
}

// An owned window stays above its owner: one the system would place is put beside it, clear
// of its other side windows, rather than where a window manager centres it, over the window
// it serves. A sizable one is made shorter where the screen has no room for it whole; its
// layout has first seen it at its own size.
void Form::placeBeside(const Form& owner)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    std::vector<QRect> taken;
    // Qt may measure a side window's frame off by its border (icewm's): the border is counted
    // around it.
    for (const Form* form : forms().loaded()) {
        if (form == this || !form->shown_ || form->owner() != &owner)
            continue;
        const int border = form->frameMargins().left();
        taken.push_back(form->frameRect().marginsAdded(QMargins(border, border, border, border)));
    }
    const QSize size = widget_->size().grownBy(frameMargins());
    const int shortest = isSizable(borderStyle_) ? size.height() / 2 : size.height();
    const QRect place = placedBeside(owner.frameRect(), size, taken, screen->availableGeometry(), shortest);
    if (place.height() == size.height()) {
        Move(twipsX(place.x()), twipsY(place.y()));
        return;
    }
    if (!everShown_)
        Form_Resize();
    Move(twipsX(place.x()), twipsY(place.y()), Width(), ownHeight() - twipsY(size.height() - place.height()));
}

void Form::Hide()
{
    if (!shown_)
        return;
    shown_ = false;
    focusModel().formHiding(*this);  // before Qt hears of it: whether it had the keyboard counts
    widget_->hide();
}

void Form::Unload() { unloadWith(vbFormCode); }

void Form::userClose()
{
    if (!isBusy())
        unloadWith(vbFormControlMenu);
}

void Form::unloadWith(int mode)
{
    if (isUnloading())
        return;
    const Stage before = stage_;
    stage_ = Stage::Unloading;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (!cancel)
        Form_Unload(cancel);
    if (cancel) {
        stage_ = before;
        return;
    }
    stage_ = Stage::Gone;
    shown_ = false;
    focusModel().formHiding(*this);
    widget_->hide();
    forms().unloaded(*this);
}

void Form::discard()
{
    stage_ = Stage::Gone;
    shown_ = false;
    focusModel().formGone(*this);
    widget_->hide();
}

void Form::Refresh() { widget_->repaint(); }

void Form::SetFocus() { focusModel().focusForm(*this); }

void Form::MousePointer(int pointer)
{
    if (pointer == vbHourglass)
        widget_->setCursor(Qt::WaitCursor);
    else
        widget_->unsetCursor();
}

Control* Form::focusTarget() const
{
    if (lastFocus_ && lastFocus_->canTakeFocusNow())
        return lastFocus_;
    for (Control* control : controls_)
        if (control->canTakeFocusNow() && control->isTabStop())
            return control;
    return nullptr;
}

Control* Form::nextInTabOrder(Control* from, bool forward) const
{
    const auto count = static_cast<int>(controls_.size());
    const auto at = std::find(controls_.begin(), controls_.end(), from);
    const int start = at == controls_.end() ? -1 : static_cast<int>(at - controls_.begin());
    for (int step = 1; step <= count; ++step) {
        const int i = ((start + (forward ? step : -step)) % count + count) % count;
        if (controls_[i] != from && controls_[i]->canTakeFocusNow() && controls_[i]->isTabStop())
            return controls_[i];
    }
    return nullptr;
}

}  // namespace qv::ui
