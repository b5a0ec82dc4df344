/*
 * Carries native calls to the activity class. The constructor looks the class up once and keeps
 * it. Each call then gets the thread's JNI environment, opens a local frame, finds the method,
 * converts the arguments, invokes it and converts the result. A step that fails or throws ends the
 * call with an empty optional and with the exception cleared, so callers never inherit a pending
 * one.
 */
#include "jni/JniJavaHost.h"

#include "jni/JavaStrings.h"
#include "jni/LocalFrame.h"

namespace kvor {
namespace {

constexpr const char* kActivityClass = "org/Harbex/Kvor/Kvor";

/// An exception that is left pending would abort the next JNI call.
bool clearedException(JNIEnv& env) {
    const bool thrown = env.ExceptionCheck();
    env.ExceptionClear();
    return thrown;
}

jvalue toJava(JNIEnv& env, const JavaValue& value) {
    jvalue converted{};
    if (const auto* text = std::get_if<std::string>(&value))
        converted.l = toJavaString(env, *text);
    else if (const auto* integer = std::get_if<int>(&value))
        converted.i = *integer;
    else if (const auto* real = std::get_if<double>(&value))
        converted.d = *real;
    return converted;
}

/// A method that is ready to be called; a static one has no object.
struct BoundMethod {
    jclass type;
    jobject object;
    jmethodID id;
};

// The signature's ending picks the JNI function: "(I)V" returns nothing, "()I" an int, and any
// other ending is taken to return a String.
JavaValue invoke(JNIEnv& env, const BoundMethod& method, const std::string& signature, const jvalue* arguments) {
    const auto [type, object, id] = method;
    if (signature.ends_with(")V")) {
        object ? env.CallVoidMethodA(object, id, arguments) : env.CallStaticVoidMethodA(type, id, arguments);
        return {};
    }
    if (signature.ends_with(")I"))
        return object ? env.CallIntMethodA(object, id, arguments) : env.CallStaticIntMethodA(type, id, arguments);

    jobject text =
        object ? env.CallObjectMethodA(object, id, arguments) : env.CallStaticObjectMethodA(type, id, arguments);
    // Converting the text makes further JNI calls, which are forbidden while an exception is
    // pending. The empty string is dropped when call() sees the exception.
    return env.ExceptionCheck() ? std::string() : toUtf8(env, static_cast<jstring>(text));
}

struct ThreadAttachment {
    JavaVM& vm;
    ~ThreadAttachment() { vm.DetachCurrentThread(); }
};

}  // namespace

JniJavaHost::JniJavaHost(JavaVM& vm) : vm_(vm) {
    JNIEnv* env = environment();
    if (!env)
        return;
    const LocalFrame frame(*env);
    jclass found = env->FindClass(kActivityClass);
    // The local reference dies with the frame, so a global one has to be made before the
    // constructor returns.
    if (!clearedException(*env))
        activityClass_ = static_cast<jclass>(env->NewGlobalRef(found));
}

std::optional<JavaValue> JniJavaHost::call(const JavaMethod& method, const JavaArguments& arguments) {
    JNIEnv* env = environment();
    if (!env || !activityClass_)
        return std::nullopt;
    const LocalFrame frame(*env);

    const bool isStatic = method.kind == JavaCall::Static;
    jobject activity = isStatic ? nullptr : findActivity(*env);
    if (!isStatic && !activity)
        return std::nullopt;
    const auto findMethod = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
    jmethodID id = (env->*findMethod)(activityClass_, method.name.c_str(), method.signature.c_str());
    if (clearedException(*env))
        return std::nullopt;

    std::vector<jvalue> converted;
    for (const JavaValue& argument : arguments) {
        converted.push_back(toJava(*env, argument));
        if (clearedException(*env))
            return std::nullopt;
    }
    JavaValue result = invoke(*env, {activityClass_, activity, id}, method.signature, converted.data());
    if (clearedException(*env))
        return std::nullopt;
    return result;
}

JNIEnv* JniJavaHost::environment() const {
    void* env = nullptr;
    if (vm_.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED && vm_.AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Made just on threads that were attached here, so a thread that Java attached is left
        // alone. Its destructor detaches at thread exit, as Android's runtime aborts when a native
        // thread ends while attached.
        thread_local const ThreadAttachment attachment{vm_};
    }
    return static_cast<JNIEnv*>(env);
}

jobject JniJavaHost::findActivity(JNIEnv& env) const {
    jmethodID getInstance = env.GetStaticMethodID(activityClass_, "GetInstance", "()Ljava/lang/Object;");
    if (clearedException(env))
        return nullptr;
    jobject activity = env.CallStaticObjectMethod(activityClass_, getInstance);
    return clearedException(env) ? nullptr : activity;
}

}  // namespace kvor
