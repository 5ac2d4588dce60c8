// The Java transport against a real JVM, which loads the game's library as an app would.
#include <gmock/gmock.h>
#include <jni.h>

#include "ZuFramework/utils/QoUtils.h"
#include "tests/support/EngineTest.h"

// The JVM handles faults of its own, and never frees itself.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace pellora {
namespace {

using ::testing::ElementsAre;

// A process can start only one. A misuse of JNI ends it.
JNIEnv* startJava(const std::string& jar) {
    std::string classPath = "-Djava.class.path=" + jar;
    std::string check = "-Xcheck:jni";
    // The options only point into the two strings, which therefore have to live until the machine
    // has been created.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {check.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();

    jclass side = env->FindClass("qo/utils/QoUtils");
    env->CallStaticVoidMethod(side, env->GetStaticMethodID(side, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(PELLORA_LIBRARY));
    // A call to a void method reports failure only as a pending exception, so it must be asked for
    // here, or later tests would fail far from the cause.
    if (env->ExceptionCheck()) env->FatalError("the library did not load");
    return env;
}

class JniBridgeTest : public EngineTest {
protected:
    static JNIEnv* java() {
        // Starts the machine at the first use and keeps it for all tests of this fixture. The
        // environment is valid only on the thread that created it.
        static JNIEnv* env = startJava(PELLORA_FULL_JAR);
        return env;
    }

    JniBridgeTest() { java(); }
    ~JniBridgeTest() override { QoUtils::reset(); }
};

TEST_F(JniBridgeTest, TextsCrossBothWaysUnharmed) {
    // The emoji lies outside the 16-bit range: JNI's modified UTF-8 writes it as two surrogates,
    // unlike standard UTF-8, so a plain hand-over of the bytes would spoil it.
    QoUtils::umengEvent1("甜点", "é🍩");
    EXPECT_EQ(QoUtils::getLocalizedString("키"), "키=43:甜点,é🍩:5");
    EXPECT_EQ(QoUtils::getDeviceOSFullname(), "[]");
}

TEST_F(JniBridgeTest, AnswersComeBackThroughTheNativeEntry) {
    std::vector<std::string> answers;
    for (const char* text : {"再来?", ""}) {
        QoUtils::showMessageYesNo(
            text, 7, [&](int result, const std::string& data) { answers.push_back(std::to_string(result) + data); });
        // The answer must have arrived after one step. The 7 passed in comes back as 8, and an
        // empty text must give empty data.
        step();
    }
    EXPECT_THAT(answers, ElementsAre("8再来? 好🍦", "8"));
}

TEST_F(JniBridgeTest, NullAndExceptionsAreEmptyAnswers) {
    QoUtils::playVibrateEffect();
    // A pending exception would upset the next JNI call, so the bridge has to clear it before
    // returning.
    EXPECT_FALSE(java()->ExceptionCheck());
    EXPECT_EQ(QoUtils::getOrvaneStyleDeviceType(), "");
    EXPECT_FALSE(java()->ExceptionCheck());
    EXPECT_EQ(QoUtils::getPlatformStoreName(), "");
}

TEST(JniBridgeDeathTest, MissingMethodsDoNoHarm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, for a JVM of its own
    const auto callEachKind = [] {
        JNIEnv* env = startJava(PELLORA_BARE_JAR);
        // One call without arguments, one with a text and one that returns a text, since each can
        // miss its method in its own way.
        QoUtils::hideAds();
        QoUtils::showMessage("hello");
        // Exits with 0 only if the answer is empty and no exception is pending, and skips the
        // usual cleanup at exit.
        std::_Exit(QoUtils::getLocalizedString("key").empty() && !env->ExceptionCheck() ? 0 : 1);
    };
    EXPECT_EXIT(callEachKind(), ::testing::ExitedWithCode(0), "");
}

}
}
