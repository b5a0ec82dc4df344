#include <jni.h>

#include "core/platform/AndroidSDK.h"
#include "engine/scene/Director.h"
#include "jni/JavaStrings.h"
#include "jni/JniJavaHost.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static kvor::JniJavaHost host(*vm);
    kvor::setJavaHost(&host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_Harbex_Kvor_Kvor_SendMessage(JNIEnv* env, jobject /*activity*/, jstring tag,
                                                             jstring kind, jstring payload) {
    // The SDK calls on a thread of its choosing, and a message may open windows.
    engine::director().post(
        [tag = kvor::toUtf8(*env, tag), kind = kvor::toUtf8(*env, kind), payload = kvor::toUtf8(*env, payload)] {
            kvor::ReceiveMessage(tag.c_str(), kind.c_str(), payload.c_str());
        });
}

JNIEXPORT void JNICALL Java_org_Harbex_Kvor_Kvor_VideoFinished(JNIEnv* /*env*/, jobject /*activity*/) {
    kvor::VideoFinished();
}

}  // extern "C"
