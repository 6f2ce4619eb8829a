#include "platform/ui/WindowSystem.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/XWindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <memory>

namespace qv::ui {

namespace {

// A window system that answers as it is asked. Under a platform without a window manager
// (offscreen, minimal) nothing moves the keyboard for the user: what it reports answers the
// program (the offscreen platform activates every window it shows).
class PlainWindowSystem final : public WindowSystem {
public:
    explicit PlainWindowSystem(bool hasWindowManager) : hasWindowManager_(hasWindowManager) {}

    void activateThenAnswer(Form* form) override
    {
        if (form)
            form->widget()->activateWindow();
        focusModel().windowSystemAnswered();
    }

    bool movedByTheUser(const Form&) const override { return hasWindowManager_; }

private:
    bool hasWindowManager_;
};

std::unique_ptr<WindowSystem> platformSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        if (auto x = XWindowSystem::create())
            return x;
    return std::make_unique<PlainWindowSystem>(platform != QLatin1String("offscreen")
                                               && platform != QLatin1String("minimal"));
}

WindowSystem* replacement = nullptr;

}  // namespace

WindowSystem& windowSystem()
{
    if (replacement)
        return *replacement;
    static std::unique_ptr<WindowSystem> platform = platformSystem();
    return *platform;
}

WindowSystem* setWindowSystem(WindowSystem* system)
{
    WindowSystem* previous = replacement;
    replacement = system;
    return previous;
}

}  // namespace qv::ui
