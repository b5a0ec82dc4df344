#pragma once

#include <jni.h>

namespace kvor {

/// Releases every local reference that is made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        if (pushed_)
            env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 32;

    JNIEnv& env_;
    bool pushed_;
};

}  // namespace kvor
