// What libtilewander.so exports. But for JNI_OnLoad, the host calls every entry on its GL thread.

#include "Core/GameApp.h"
#include "Core/IosAndroid.h"
#include "analytics/Analytics.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/backend/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "jni/JavaHost.h"

using namespace tilewander;

namespace {

jni::JavaHost& host() {
    // The one shared object: the virtual machine that JNI_OnLoad stores in it is there when
    // nativeInit hands it to startRenderer.
    return immortal<jni::JavaHost>();
}

// A null string, or one whose characters cannot be had, gives an empty path.
std::filesystem::path toPath(JNIEnv* env, jstring text) {
    const char* bytes = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes)
        return {};
    // The path takes its own copy of the bytes, so they can be given back to JNI before it is
    // returned.
    std::filesystem::path path = bytes;
    env->ReleaseStringUTFChars(text, bytes);
    return path;
}

Point toDesign(jfloat x, jfloat y) {
    return Director::instance().windowToDesign({x, y});
}

} // namespace

extern "C" {

// Runs when the library is loaded, so the machine, a first data folder and the log's output are
// set before the other entries are called.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    host().setVirtualMachine(machine);
    // A built-in default that holds until nativeSetFolders replaces it.
    files::setDataRoot(TILEWANDER_DATA_DIR);
    log::setSink([](log::Level level, std::string_view line) {
        fmt::print(stderr, "{}{}\n", level == log::Level::Fault ? "fault: " : "", line);
    });
    // The same JNI version that ActivityCall asks for in GetEnv.
    return JNI_VERSION_1_4;
}

/// Before the start: where the data is and where to save. False when the profile cannot be opened.
JNIEXPORT jboolean Java_com_lumavark_plumtide_TilewanderRenderer_nativeSetFolders(JNIEnv* env, jobject,
                                                                                  jstring data,
                                                                                  jstring profile) {
    const std::filesystem::path profileFolder = toPath(env, profile);
    files::setDataRoot(toPath(env, data));
    // The data folder is already in force by now and stays so after a refusal, but the analytics
    // file is not set then, and analytics drops events that have no file.
    if (const auto refusal = Store::instance().open(profileFolder)) {
        log::fault("{}", *refusal);
        return JNI_FALSE;
    }
    analytics::setLogFile(profileFolder / "analytics.log");
    return JNI_TRUE;
}

/// For every new surface. Without a GL context the game runs unseen.
JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                        jint height) {
    // Chosen again for each surface, as one may have a context where another had none. The
    // renderer object itself is the same each time.
    Renderer::setCurrent(GlRenderer::hasContext() ? &immortal<GlRenderer>() : nullptr);
    // A later surface that finds the application already there keeps the audio device it has.
    if (!GameApp::sharedApplication())
        AudioEngine::setDevice(openAudioDevice());
    startRenderer(host(), width, height);
}

/// Lets that much time pass, and draws.
JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeFrame(JNIEnv*, jobject, jfloat seconds) {
    // Time passes before the drawing, so the picture shows the state at the end of this step.
    Director::instance().step(seconds);
    Renderer::current().renderFrame();
}

// Touches are in pixels from the surface's top left.

JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeTouchDown(JNIEnv*, jobject, jfloat x,
                                                                             jfloat y) {
    TouchDispatcher::instance().began(toDesign(x, y));
}

JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeTouchMove(JNIEnv*, jobject, jfloat x,
                                                                             jfloat y) {
    TouchDispatcher::instance().moved(toDesign(x, y));
}

JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeTouchUp(JNIEnv*, jobject, jfloat x,
                                                                           jfloat y) {
    TouchDispatcher::instance().ended(toDesign(x, y));
}

// A cancel has no position, so there is nothing to convert.
JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeTouchCancel(JNIEnv*, jobject) {
    TouchDispatcher::instance().cancelled();
}

JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeBackKey(JNIEnv*, jobject) {
    TouchDispatcher::instance().backKey();
}

// Does nothing when there is no application, as when the activity pauses before the first surface
// has come.
JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativePause(JNIEnv*, jobject) {
    if (GameApp* application = GameApp::sharedApplication())
        application->applicationDidEnterBackground();
}

JNIEXPORT void Java_com_lumavark_plumtide_TilewanderRenderer_nativeResume(JNIEnv*, jobject) {
    if (GameApp* application = GameApp::sharedApplication())
        application->applicationWillEnterForeground();
}

// The virtual machine finds a native method by this symbol, built from package, class and method
// name. The spelling must match the Java declaration, and the class here is Tilewander, not
// TilewanderRenderer.
JNIEXPORT void Java_com_lumavark_plumtide_Tilewander_paySeccess(JNIEnv*, jobject) {
    IosAndroid::toIns()->paySeccess();
}

JNIEXPORT void Java_com_lumavark_plumtide_Tilewander_payFail(JNIEnv*, jobject) {
    IosAndroid::toIns()->payFail();
}

} // extern "C"
