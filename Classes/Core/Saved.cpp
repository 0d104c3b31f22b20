/*
 * Keeps a value both in memory and in the store: get refreshes the copy in memory as far as
 * recall_ allows, and write updates both and flushes. The templates are defined here, so only the
 * types instantiated at the end can be linked.
 */
#include "Core/Saved.h"

#include "engine/storage/Store.h"

#include <type_traits>

namespace tilewander {

using engine::Store;

template <typename T>
Saved<T>::Saved(std::string key, T initial, Recall recall)
    : key_(std::move(key)), value_(initial), recall_(recall) {
    get();
}

template <typename T>
T Saved<T>::get() const {
    // Covers default-built objects too, which were given no key to look up.
    if (recall_ == Recall::Never)
        return value_;
    T stored;
    if constexpr (std::is_same_v<T, bool>)
        stored = Store::instance().getBool(key_, value_);
    else
        stored = Store::instance().getInt(key_, value_);
    // Under NonZero, an initial 5 survives a stored 0 but gives way to a stored 3.
    if (stored != T{} || recall_ == Recall::Always)
        value_ = stored;
    return value_;
}

template <typename T>
bool Saved<T>::set(T value) {
    // Compares with the copy in memory, without reading the store.
    if (value == value_)
        return false;
    write(value);
    return true;
}

template <typename T>
void Saved<T>::write(T value) {
    value_ = value;
    if constexpr (std::is_same_v<T, bool>)
        Store::instance().setBool(key_, value);
    else
        Store::instance().setInt(key_, value);
    Store::instance().flush();
}

template class Saved<int>;
template class Saved<bool>;

} // namespace tilewander
