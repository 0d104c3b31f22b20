/*
 * Native entry points through which the Java side drives the game's events and its IosAndroid
 * calls.
 */
#include "Core/Event.h"
#include "Core/IosAndroid.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#include <jni.h>

using namespace tilewander;

extern "C" {

JNIEXPORT void Java_com_lumavark_plumtide_Main_watchForeground(JNIEnv*, jclass) {
    Event::add(
        &immortal<Object>(), [](int) { log::info("came to the foreground"); }, Event::comeToForeground);
}

JNIEXPORT void Java_com_lumavark_plumtide_Main_pay(JNIEnv*, jclass, jint index) {
    IosAndroid::toIns()->pay(static_cast<PayIndex>(index));
}

JNIEXPORT void Java_com_lumavark_plumtide_Main_callTheRest(JNIEnv*, jclass) {
    // The second character lies outside the 16-bit range: a surrogate pair in Java, and encoded
    // differently in standard and in JNI's modified UTF-8.
    IosAndroid::toIns()->upAnalytics("101", "岛𠮷");
    IosAndroid::toIns()->moreGame();
    IosAndroid::toIns()->ExitGameForAndroid();
}

} // extern "C"
