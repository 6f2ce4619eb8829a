#pragma once
// The registry of windows: each window exists at most once. A window is made on first use
// by the factory registered under its name (each subsystem folder registers its windows,
// see Register), found without being made (find, isLoaded, isShown), and destroyed after
// its Unload once no handler runs any more (a window may unload itself in its own Load or
// Activate). Never keep a reference to a window across an Unload: ask the registry again.
//
// A window whose class the caller can include is reached by type, which fails loudly for a
// class nobody registered; names are for the windows of another subsystem (the main
// window's areas, the result window `fresultats`), and a test checks that each is registered.
//
//   forms().Register<Econcours>("Econcours");
//   forms().Show<Listco>();                   // loads it when needed
//   forms().Unload<Listco>();                 // nothing when it is not loaded
//   forms().Show("Econcours");                // by name, from another subsystem
//   if (auto* list = forms().find<listjo>(); list && list->Visible()) list->Form_Activate();

#include "platform/ui/UiError.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace qv::ui {

class Form;
class Control;

class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    Forms() = default;
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    template <class T>
    void Register(const QString& name)
    {
        registerFactory(name, typeid(T), [] { return std::unique_ptr<Form>(new T()); });
    }
    void registerFactory(const QString& name, std::type_index type, Factory factory);

    Form& get(const QString& name);  // loads the window when needed
    template <class T>
    T& get()
    {
        return static_cast<T&>(get(nameOf(typeid(T))));
    }

    Form* find(const QString& name) const;  // nullptr when not loaded; never loads
    template <class T>
    T* find() const
    {
        return static_cast<T*>(find(nameOf(typeid(T))));
    }
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    bool isShown(const QString& name) const;
    bool isRegistered(const QString& name) const { return factories_.count(name) != 0; }
    std::vector<QString> registered() const;  // every window's name, in alphabetical order

    void Show(const QString& name);
    void Hide(const QString& name);    // nothing when not loaded
    void Unload(const QString& name);  // nothing when not loaded
    template <class T>
    void Show()
    {
        Show(nameOf(typeid(T)));
    }
    template <class T>
    void Hide()
    {
        Hide(nameOf(typeid(T)));
    }
    template <class T>
    void Unload()
    {
        Unload(nameOf(typeid(T)));
    }
    std::vector<Form*> loaded() const;  // in the order they were loaded

    Form* ActiveForm() const;
    Control* ActiveControl() const;

    // Destroys the windows unloaded so far, unless a handler still runs.
    void collect();
    // Tests: every window gone at once, without its handlers; the focus model cleared.
    void reset();

    // The layer's side.
    void unloaded(Form& form);

private:
    QString nameOf(std::type_index type) const;

    std::map<QString, Factory> factories_;
    std::map<std::type_index, QString> names_;
    std::vector<std::pair<QString, std::unique_ptr<Form>>> live_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    bool collectQueued_ = false;
};

Forms& forms();

}  // namespace qv::ui
