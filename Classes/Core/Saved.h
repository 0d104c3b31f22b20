#pragma once

#include <string>

namespace tilewander {

/// When a saved value takes what the store holds.
enum class Recall {
    NonZero, ///< A stored 0 or false counts as absent.
    Always,
    Never, ///< Written, but back at its default after every launch.
};

/// An int or a bool that is written through to the key-value store.
template <typename T>
class Saved {
public:
    Saved() = default;
    explicit Saved(std::string key, T initial = {}, Recall recall = Recall::NonZero);

    T get() const;

    /// Saves the value if it is a new one, and tells whether it was.
    bool set(T value);

    /// Saves the value, new or not.
    void write(T value);

    /// Changes the value in memory only.
    void assign(T value) { value_ = value; }

private:
    std::string key_;
    mutable T value_{};
    Recall recall_ = Recall::Never;
};

extern template class Saved<int>;
extern template class Saved<bool>;

} // namespace tilewander
