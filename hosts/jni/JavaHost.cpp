/*
 * Carries the game's requests to the Java activity through JNI. Each request builds an
 * ActivityCall, which finds the thread's JNI environment, the activity and the method afresh; only
 * the virtual machine pointer is kept between requests. The request must then ask isPossible
 * before it uses run or ask, since those two use the activity and the method unchecked. A failure
 * on the way leaves the method null, so the request is logged and dropped, and an exception from
 * Java is cleared before control returns to the game.
 */
#include "jni/JavaHost.h"

#include "Core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/text/TextLayout.h"

#include <vector>

namespace tilewander::jni {
namespace {

constexpr char activityClass[] = "com/lumavark/plumtide/Tilewander";
constexpr std::string_view gotActivity = "正确获取到 jobj";
constexpr std::string_view noSuchMethod = "该函数不存在";

/// JNI's own conversion takes a dialect of UTF-8 that differs beyond U+FFFF.
std::vector<jchar> toUtf16(const std::string& text) {
    std::vector<jchar> units;
    for (char32_t code : decodeUtf8(text)) {
        if (code > 0xFFFF) {
            // Beyond U+FFFF a character takes two units. U+1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and whose lower ten bits give 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            code = 0xDC00 + (code & 0x3FF);
        }
        units.push_back(static_cast<jchar>(code));
    }
    return units;
}

/// One call of a method of the activity. Its local references end with it.
class ActivityCall {
public:
    // Keeps the pointer to the name, so the name must outlive the call; the callers pass literals.
    // GetEnv fails on a thread that is not attached to the machine, and the method then stays
    // null.
    ActivityCall(JavaVM* machine, const char* name, const char* signature) : name_(name) {
        if (!machine || machine->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) != JNI_OK)
            return;
        hasFrame_ = env_->PushLocalFrame(localReferences) == JNI_OK;
        if (hasFrame_)
            lookUp(signature);
        // A failed frame or lookup leaves an exception such as NoSuchMethodError pending, and few
        // JNI functions may be called while one is.
        env_->ExceptionClear();
    }
    // A copy would pop the same local frame a second time.
    ActivityCall(const ActivityCall&) = delete;
    ActivityCall& operator=(const ActivityCall&) = delete;
    ~ActivityCall() {
        if (hasFrame_)
            env_->PopLocalFrame(nullptr);
    }

    // Can be true while isPossible is false: the activity was found but lacks the method.
    bool hasActivity() const { return activity_ != nullptr; }

    /// Logs that the method is missing when it is.
    bool isPossible() const {
        if (!method_)
            log::info("{}", noSuchMethod);
        return method_ != nullptr;
    }

    // The strings are made inside the local frame, so the destructor releases them.
    template <class... Texts>
    void run(const Texts&... texts) {
        env_->CallVoidMethod(activity_, method_, toJava(texts)...);
        returnedNormally();
    }

    bool ask() {
        const bool answer = env_->CallBooleanMethod(activity_, method_);
        // After an exception the answer means nothing, so it counts as false.
        return returnedNormally() && answer;
    }

private:
    // Enough for the class, the activity and the two strings of agentEvent.
    static constexpr jint localReferences = 8;

    void lookUp(const char* signature) {
        const jclass type = env_->FindClass(activityClass);
        const jmethodID getter =
            type ? env_->GetStaticMethodID(type, "rtnActivity", "()Ljava/lang/Object;") : nullptr;
        if (!getter)
            return;
        const jobject activity = env_->CallStaticObjectMethod(type, getter);
        // The getter is declared to return a plain Object, and a method id taken from this class
        // may only be used on an instance of it.
        if (env_->ExceptionCheck() || !activity || !env_->IsInstanceOf(activity, type))
            return;
        activity_ = activity;
        method_ = env_->GetMethodID(type, name_, signature);
    }

    jstring toJava(const std::string& text) {
        const std::vector<jchar> units = toUtf16(text);
        // Takes a length, so a zero character within the text does not cut it short.
        return env_->NewString(units.data(), static_cast<jsize>(units.size()));
    }

    bool returnedNormally() {
        if (!env_->ExceptionCheck())
            return true;
        env_->ExceptionClear();
        log::fault("The activity's method {} threw an exception", name_);
        return false;
    }

    const char* name_;
    JNIEnv* env_ = nullptr;
    bool hasFrame_ = false;
    jobject activity_ = nullptr;
    jmethodID method_ = nullptr;
};

} // namespace

void JavaHost::payBySms(const std::string& code) {
    if (ActivityCall call(machine_, "payBySms", "(Ljava/lang/String;)V"); call.isPossible())
        call.run(code);
}

void JavaHost::agentEvent(const std::string& event, const std::string& label) {
    if (ActivityCall call(machine_, "agentEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
        call.isPossible())
        call.run(event, label);
}

bool JavaHost::isMusicOn() {
    // Without an activity or the method, or when it throws, the music counts as off.
    ActivityCall call(machine_, "isMusicOn", "()Z");
    return call.isPossible() && call.ask();
}

void JavaHost::moreGame() {
    ActivityCall call(machine_, "moreGame", "()V");
    if (call.hasActivity())
        log::info("{}", gotActivity);
    if (call.isPossible())
        call.run();
}

void JavaHost::finishTheGame() {
    log::info("className === {}", activityClass);
    ActivityCall call(machine_, "finishTheGame", "()V");
    if (call.hasActivity())
        log::info("{}", gotActivity);
    if (!call.isPossible())
        return;
    log::info("======================== 进来");
    call.run();
    // Also logged when the method threw, because run clears the exception and returns.
    log::info("======================== 没有闪退");
}

} // namespace tilewander::jni
