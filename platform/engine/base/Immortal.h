#pragma once

namespace engine {

/// The process's one `T`. It is never destroyed, so nothing depends on the order of clean-up at exit.
template <class T>
T& immortal() {
    static T& object = *new T;
    return object;
}

} // namespace engine
