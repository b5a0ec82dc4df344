#include "jni/JavaStrings.h"

#include "jni/LocalFrame.h"

namespace kvor {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";

}  // namespace

std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(kEncoding)));
    if (env.ExceptionCheck())
        return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring toJavaString(JNIEnv& env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (!bytes)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    jclass stringClass = env.FindClass(kStringClass);
    jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(stringClass, constructor, bytes, env.NewStringUTF(kEncoding)));
}

}  // namespace kvor
