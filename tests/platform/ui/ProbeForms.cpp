/*
 * Builds the probe windows that the tests share. Every ProbeForm lays out two text boxes, a combo
 * box and a button, and connects each one's focus events, and the button's Click, to handlers that
 * write into the one log.
 */
#include "ProbeForms.h"

namespace probe {

Log& log()
{
    // A function-local static, so the whole program has one log, made on the first call.
    static Log theLog;
    return theLog;
}

ProbeForm::ProbeForm(const QString& name) : Form(name)
{
    design(600, 600, 4800, 2400);
    t1.design(120, 120, 1800, 300);
    t2.design(120, 600, 1800, 300);
    combo.design(120, 1080, 1800, 300);
    ok.design(2400, 120, 1200, 400);
    on(t1.GotFocus, &ProbeForm::t1_GotFocus);
    on(t1.LostFocus, &ProbeForm::t1_LostFocus);
    on(t2.GotFocus, &ProbeForm::t2_GotFocus);
    on(t2.LostFocus, &ProbeForm::t2_LostFocus);
    on(combo.GotFocus, &ProbeForm::combo_GotFocus);
    on(combo.LostFocus, &ProbeForm::combo_LostFocus);
    on(ok.GotFocus, &ProbeForm::ok_GotFocus);
    on(ok.LostFocus, &ProbeForm::ok_LostFocus);
    on(ok.Click, &ProbeForm::ok_Click);
}

void registerProbes()
{
    forms().Register<Alpha>("Alpha");
    forms().Register<Beta>("Beta");
    forms().Register<Gamma>("Gamma");
    // Clearing both the records and the hooks lets each test start without the last test's events
    // or hooks.
    log().events.clear();
    log().hooks.clear();
}

}  // namespace probe
