// The bridge to the app's Java side, class "qo/utils/QoUtils". Loading the library installs it.
// Java must call the two native entries on the game's main thread.
#include <jni.h>

#include "ZuFramework/utils/Bridge.h"
#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

constexpr char kJavaClass[] = "qo/utils/QoUtils";
constexpr jint kJniVersion = JNI_VERSION_1_6;

// One exchange with Java. Its end frees the local references made meanwhile and drops any exception.
class JavaScope {
public:
    // If the frame cannot be pushed, open_ is false and the destructor pops nothing; a pop would
    // then discard a frame that belongs to the caller.
    explicit JavaScope(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kReferences) == JNI_OK) {}
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope() {
        // A pending exception would make the next JNI calls invalid, or surface in Java once the
        // native code returns.
        env_->ExceptionClear();
        if (open_) env_->PopLocalFrame(nullptr);
    }

    // Texts cross as bytes that Java converts: JNI's own "modified UTF-8" garbles emoji and other four-byte characters.
    jobject toJava(const std::string& text) {
        const auto length = static_cast<jsize>(text.size());
        jbyteArray bytes = env_->NewByteArray(length);
        if (!bytes) return nullptr;
        env_->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass string = env_->FindClass("java/lang/String");
        return env_->NewObject(string, env_->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes, utf8());
    }

    std::string fromJava(jobject string) {
        // The exception check comes first: after a call that threw, the result has no meaning and
        // getBytes must not be called. A null string reads as empty text.
        if (env_->ExceptionCheck() || !string) return {};
        jmethodID getBytes = env_->GetMethodID(env_->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes = static_cast<jbyteArray>(env_->CallObjectMethod(string, getBytes, utf8()));
        if (env_->ExceptionCheck()) return {};
        // Sized in bytes, not in Java's characters: a single emoji that counts as two chars in
        // Java gives a text of size 4.
        std::string text(env_->GetArrayLength(bytes), '\0');
        env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    // Room for the local references of one exchange. The longest, ask, makes nine: the owner
    // class, four in toJava, the answer, and three in fromJava.
    static constexpr jint kReferences = 16;

    jstring utf8() { return env_->NewStringUTF("UTF-8"); }

    JNIEnv* env_;
    bool open_;
};

class JniBridge : public Bridge {
public:
    explicit JniBridge(JavaVM* machine) : machine_(machine) {}

    void send(BridgeAction action, const std::string& argument) override {
        withMethod("cpp_actionvoid", "(ILjava/lang/String;)V", argument, [&](const Call& call) {
            call.env->CallStaticVoidMethod(call.owner, call.method, static_cast<jint>(action), call.argument);
        });
    }

    // JNI reads the variadic arguments by the signature alone, so "II" and the string must match
    // action, param and argument in kind and order.
    void sendWithCallback(BridgeAction action, int param, const std::string& argument) override {
        withMethod("cpp_actionvoid_callback", "(IILjava/lang/String;)V", argument, [&](const Call& call) {
            call.env->CallStaticVoidMethod(call.owner, call.method, static_cast<jint>(action), param, call.argument);
        });
    }

    std::string ask(BridgeAction action, const std::string& argument) override {
        std::string answer;
        withMethod("cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;", argument, [&](const Call& call) {
            // Copied while the scope is still open, since closing it frees the reference to Java's
            // string. If Java threw, or no call was made, the answer stays empty.
            answer = call.scope.fromJava(
                call.env->CallStaticObjectMethod(call.owner, call.method, static_cast<jint>(action), call.argument));
        });
        return answer;
    }

private:
    struct Call {
        JNIEnv* env;
        JavaScope& scope;
        jclass owner;
        jmethodID method;
        jobject argument;
    };

    // Does nothing when the class or the method is missing.
    template <typename Invoke>
    void withMethod(const char* name, const char* signature, const std::string& argument, Invoke invoke) {
        JNIEnv* env = nullptr;
        // Fails on a thread that is not attached to Java, and then nothing is sent.
        if (machine_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return;
        JavaScope scope(env);
        jclass owner = env->FindClass(kJavaClass);
        // Each step runs only if the one before succeeded: a failed lookup leaves an exception
        // pending, which the scope clears at the end.
        jmethodID method = owner ? env->GetStaticMethodID(owner, name, signature) : nullptr;
        jobject text = method ? scope.toJava(argument) : nullptr;
        if (text) invoke(Call{env, scope, owner, method, text});
    }

    // Kept in place of a JNIEnv, which is valid only on its own thread.
    JavaVM* machine_;
};

}
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Static, so that the pointer handed to QoUtils stays valid after this function returns.
    static pellora::JniBridge bridge(machine);
    pellora::QoUtils::setBridge(&bridge);
    return pellora::kJniVersion;
}

JNIEXPORT void JNICALL Java_qo_utils_QoUtils_cppcallback(JNIEnv* env, jclass, jint result, jstring data, jint code) {
    // The scope is a temporary that closes at the end of this statement, so its frame is gone and
    // no exception is pending when the report is handled.
    const std::string text = pellora::JavaScope(env).fromJava(data);
    pellora::QoUtils::receiveReport(result, text, code);
}

JNIEXPORT jstring JNICALL Java_qo_utils_QoUtils_javaActionRetString(JNIEnv* env, jclass, jint) {
    return env->NewStringUTF("");
}

}  // extern "C"
