#pragma once
// Internal: the Qt window of a Form: the menu bar on top, the inner area below, where the
// controls live and the background's mouse events are taken, and under it, while a notice
// shows, the notice's strip.

#include <QWidget>

class QMenuBar;

namespace qv::ui {

class Form;

class FormInterior final : public QWidget {
public:
    FormInterior(Form* form, QWidget* parent);
    void detach() { form_ = nullptr; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Form* form_;
};

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form* form);
    void detach();
    Form* form() const { return form_; }
    FormInterior* interior() const { return interior_; }
    void layoutChildren(QMenuBar* menuBar, int menuBarHeight);
    // A strip below the inner area (nullptr: none); the window is that much taller.
    void setStrip(QWidget* strip) { strip_ = strip; }
    // The strip's height (0 without one) at a window width in pixels: its text wraps to it.
    int stripHeight(int width) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
    FormInterior* interior_;
    QMenuBar* menuBar_ = nullptr;
    int menuBarHeight_ = 0;
    QWidget* strip_ = nullptr;
};

}  // namespace qv::ui
