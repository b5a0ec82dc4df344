#pragma once

#include <jni.h>

#include <string>

// JNI's own "UTF" functions use a modified encoding that garbles characters beyond U+FFFF.
namespace kvor {

/// Null gives an empty text.
std::string toUtf8(JNIEnv& env, jstring text);

/// A new local reference.
jstring toJavaString(JNIEnv& env, const std::string& utf8);

}  // namespace kvor
