/*
 * Every event a probe window receives goes through note, which puts the window's name in front and
 * hands it to Log::add. A test reads the records with take and reacts to one by setting a hook
 * under that same prefixed string.
 */
#pragma once
// Small windows whose handlers write what they receive into one log, and run hooks a test
// gives them ("t1_LostFocus" → show a box, move the focus ...).

#include "platform/ui/Ui.h"

#include <QStringList>
#include <functional>
#include <map>

namespace probe {

using namespace qv::ui;

struct Log {
    QStringList events;
    std::map<QString, std::function<void()>> hooks;
    void add(const QString& event)
    {
        events << event;
        // The hook runs after its event is recorded and inside the handler, so what it does
        // happens while that handler is still running. The key must match exactly, as
        // "Alpha.ok_Click".
        auto hook = hooks.find(event);
        if (hook != hooks.end())
            hook->second();
    }
    // Returns what was recorded since the last take and empties the list, so one call drops the
    // setup's events before the step a test checks.
    QStringList take()
    {
        QStringList taken = events;
        events.clear();
        return taken;
    }
};

Log& log();

class ProbeForm : public Form {
public:
    explicit ProbeForm(const QString& name);

    void Form_Load() override { note("Form_Load"); }
    void Form_Activate() override { note("Form_Activate"); }
    void Form_Deactivate() override { note("Form_Deactivate"); }
    void Form_Resize() override { note("Form_Resize"); }
    void Form_Unload(int&) override { note("Form_Unload"); }

    // The window's Name goes in front, so Alpha's t1 taking the focus is logged as
    // "Alpha.t1_GotFocus".
    void note(const QString& event) { log().add(Name() + "." + event); }

    TextBox t1{this, "t1"};
    TextBox t2{this, "t2"};
    ComboBox combo{this, "combo"};
    CommandButton ok{this, "ok"};

private:
    void t1_GotFocus() { note("t1_GotFocus"); }
    void t1_LostFocus() { note("t1_LostFocus"); }
    void t2_GotFocus() { note("t2_GotFocus"); }
    void t2_LostFocus() { note("t2_LostFocus"); }
    void combo_GotFocus() { note("combo_GotFocus"); }
    void combo_LostFocus() { note("combo_LostFocus"); }
    void ok_GotFocus() { note("ok_GotFocus"); }
    void ok_LostFocus() { note("ok_LostFocus"); }
    void ok_Click() { note("ok_Click"); }
};

// Three windows alike but for their names, so tests can watch focus and activation move between
// separate windows.
class Alpha : public ProbeForm {
public:
    Alpha() : ProbeForm("Alpha") {}
};

class Beta : public ProbeForm {
public:
    Beta() : ProbeForm("Beta") {}
};

class Gamma : public ProbeForm {
public:
    Gamma() : ProbeForm("Gamma") {}
};

void registerProbes();

}  // namespace probe
