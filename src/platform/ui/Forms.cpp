/*
 * Keeps at most one instance per registered window name. Factories keyed by name make a window the
 * first time it is asked for; it is then loaded and appended to live_, so live_ holds windows in
 * load order, and find only ever looks there. When a window reports its unload through unloaded,
 * its ownership moves from live_ to unloaded_. collect destroys those windows only when no guarded
 * handler is on the stack: guarded calls it as its outermost call ends, or it is queued to the
 * next event-loop turn. reset drops everything at once.
 */
#include "platform/ui/Forms.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

namespace qv::ui {

Forms& forms()
{
    // Function-local static: built on first call and destroyed at process exit.
    static Forms registry;
    return registry;
}

Forms::~Forms()
{
    // At process exit Qt may already be gone: windows still loaded are left to the system.
    for (auto& entry : live_)
        entry.second.release();
    for (auto& form : unloaded_)
        form.release();
}

void Forms::registerFactory(const QString& name, std::type_index type, Factory factory)
{
    // Registering a name again replaces its factory.
    factories_[name] = std::move(factory);
    // A type registered under two names resolves to the last one, while both names keep their
    // factories.
    names_.insert_or_assign(type, name);
}

QString Forms::nameOf(std::type_index type) const
{
    auto found = names_.find(type);
    if (found == names_.end())
        throw UiError(QStringLiteral("Fenêtre non enregistrée : %1").arg(type.name()));
    return found->second;
}

Form& Forms::get(const QString& name)
{
    // A window already loaded is returned as is, with no second factory call or load.
    if (Form* form = find(name))
        return *form;
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw UiError(QStringLiteral("Fenêtre inconnue : %1").arg(name));
    std::unique_ptr<Form> made = factory->second();
    // On a name mismatch the new window is destroyed with made, never loaded.
    if (made->Name() != name)
        throw UiError(QStringLiteral("La fenêtre %1 est enregistrée sous le nom %2").arg(made->Name(), name));
    Form& form = *made;
    // Appended before load, so code run by the window's Load can find it, and an Unload inside
    // Load finds it in live_ for unloaded to move. form stays valid because live_ holds pointers,
    // not the windows.
    live_.emplace_back(name, std::move(made));
    form.load();  // a failing Load leaves the window loaded, half built, as the original
    return form;
}

Form* Forms::find(const QString& name) const
{
    for (const auto& [liveName, form] : live_)
        if (liveName == name)
            return form.get();
    return nullptr;
}

bool Forms::isShown(const QString& name) const
{
    const Form* form = find(name);
    return form && form->Visible();
}

// Unlike Hide and Unload, Show loads a window that is not loaded yet.
void Forms::Show(const QString& name) { get(name).Show(); }

void Forms::Hide(const QString& name)
{
    if (Form* form = find(name))
        form->Hide();
}

void Forms::Unload(const QString& name)
{
    if (Form* form = find(name))
        form->Unload();
}

std::vector<Form*> Forms::loaded() const
{
    std::vector<Form*> result;
    for (const auto& entry : live_)
        result.push_back(entry.second.get());
    return result;
}

Form* Forms::ActiveForm() const { return focusModel().activeForm(); }
Control* Forms::ActiveControl() const { return focusModel().focusedControl(); }

void Forms::unloaded(Form& form)
{
    // Matched by address, not by name.
    auto at = std::find_if(live_.begin(), live_.end(), [&](const auto& entry) { return entry.second.get() == &form; });
    if (at == live_.end())
        return;  // not one of ours (a window a test made itself)
    // Kept alive rather than destroyed here, since the unloading window's own code may still be
    // running.
    unloaded_.push_back(std::move(at->second));
    live_.erase(at);
    // collectQueued_ lets only one collection be queued at a time. Without a QCoreApplication the
    // window waits in unloaded_ for collect, reset or the destructor.
    if (!inHandler() && !collectQueued_ && QCoreApplication::instance()) {
        // Called outside any handler (start-up code, a test): destroy on the next loop turn.
        collectQueued_ = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                // Cleared first so that later unloads can queue again; if a handler is running by
                // then, collect returns and guarded collects when it ends.
                collectQueued_ = false;
                collect();
            },
            Qt::QueuedConnection);
    }
}

void Forms::collect()
{
    if (inHandler())
        return;
    // unloaded_ is emptied before any window is destroyed, so code run during destruction meets a
    // valid, empty list. clear() is needed because a moved-from vector's contents are unspecified.
    auto doomed = std::move(unloaded_);
    unloaded_.clear();
    doomed.clear();
}

void Forms::reset()
{
    // Every window, loaded or awaiting collection, is discarded before any of them is destroyed.
    for (auto& entry : live_)
        entry.second->discard();
    for (auto& entry : unloaded_)
        entry->discard();
    auto doomed = std::move(live_);
    live_.clear();
    unloaded_.clear();
    doomed.clear();
    focusModel().reset();
}

std::vector<QString> Forms::registered() const
{
    std::vector<QString> names;
    // std::map order is QString's, by UTF-16 code unit, so upper-case names come before lower-case
    // ones.
    for (const auto& entry : factories_)
        names.push_back(entry.first);
    return names;
}

}  // namespace qv::ui
