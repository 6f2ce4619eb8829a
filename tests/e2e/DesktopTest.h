#pragma once
// A program test on a real X display with a window manager (run under tests/e2e/under-x):
// the user's keys and clicks go through the X server.

#include "ProgramTest.h"
#include "XInput.h"

#include "platform/ui/Form.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace qv::e2e {

// The window is on screen, where the person sees it.
inline bool onScreen(const ui::Form& form)
{
    return form.Visible() && form.widget()->windowHandle() && form.widget()->windowHandle()->isExposed();
}

class DesktopTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run under an X server (tests/e2e/under-x)";
        ASSERT_TRUE(xdotoolAvailable()) << "xdotool is missing: scripts/setup installs it";
        ProgramTest::SetUp();
    }
};

}  // namespace qv::e2e
