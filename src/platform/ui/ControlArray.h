/*
 * Holds controls of one type in a map keyed by index; every control is created at construction
 * with the same form, name and container, and the array owns each one through a unique_ptr. Lookup
 * with () or [] throws UiError for an index that is not in the set. Iteration and the bounds
 * follow ascending index order, whatever order the indices were listed in.
 */
#pragma once
// A control array: elements with their indices, made with the window (indices need not
// start at 0: TITRE(1)). Style(2).Value(true); for (OptionButton& o : Style) ...

#include "platform/ui/UiError.h"

#include <QString>
#include <initializer_list>
#include <map>
#include <memory>

namespace qv::ui {

class Form;
class Control;

template <class T>
class ControlArray {
public:
    // For a duplicate index, emplace keeps the first control; the second one is built and then
    // discarded.
    ControlArray(Form* form, const QString& name, std::initializer_list<int> indices, Control* container = nullptr)
    {
        for (int index : indices)
            items_.emplace(index, std::make_unique<T>(form, name, index, container));
    }

    T& operator()(int index) const { return at(index); }
    T& operator[](int index) const { return at(index); }
    bool exists(int index) const { return items_.count(index) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    // An empty array gives LBound 0 and UBound -1, so a loop from LBound to UBound runs zero
    // times.
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner inner) : inner_(inner) {}
        T& operator*() const { return *inner_->second; }
        iterator& operator++()
        {
            ++inner_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return inner_ != other.inner_; }

    private:
        Inner inner_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    T& at(int index) const
    {
        auto found = items_.find(index);
        if (found == items_.end())
            throw UiError(QStringLiteral("Indice de tableau de contrôles incorrect : %1").arg(index));
        return *found->second;
    }
    std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace qv::ui
