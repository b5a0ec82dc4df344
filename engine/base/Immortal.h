#pragma once

namespace engine {

/// The process's one `T`. It is never destroyed, so destructors that run during exit may still use it.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
