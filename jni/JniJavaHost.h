#pragma once

#include <jni.h>

#include "core/platform/JavaHost.h"

namespace kvor {

/// Calls the activity class through JNI, from any thread. A method that throws counts as missing.
class JniJavaHost : public JavaHost {
public:
    /// Made on the thread that loads the library: only there is the app's class loader asked for the class.
    explicit JniJavaHost(JavaVM& vm);

    std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) override;

private:
    /// Attaches a thread of the library's own for the rest of its life.
    JNIEnv* environment() const;
    jobject findActivity(JNIEnv& env) const;

    JavaVM& vm_;
    jclass activityClass_ = nullptr;  ///< A global reference, held for the life of the process.
};

}  // namespace kvor
