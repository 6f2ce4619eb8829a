#pragma once
// An event of a control. The window gives it one handler, in its constructor:
//   on(ok.Click, &Econcours::ok_Click);               // see Form::on
//   on(Style, &OptionButton::Click, &Econcours::Style_Click);   // a control array
//   recherche.Change = [this] { ... };                 // or any callable
// Raising an event with no handler does nothing.

#include <functional>
#include <utility>

namespace qv::ui {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(std::function<void(Args...)> handler)
    {
        handler_ = std::move(handler);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    void operator()(Args... args) const
    {
        // A copy, so that a handler may replace itself while it runs.
        if (auto handler = handler_)
            handler(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace qv::ui
