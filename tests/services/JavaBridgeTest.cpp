/*
 * Checks the bridge between C++ and Java in both directions: calls that go out to scripted Java
 * methods, and answers that come in through the script's helpers or the exported native functions.
 * A call that expects an answer takes a key, and the answer finds its handler by that key alone.
 * The tests also count global references and attached threads, so a lookup that keeps something it
 * should release shows up as a wrong number.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jni/Strings.h"
#include "services/java/Activity.h"
#include "services/java/EntryPoints.h"
#include "services/java/JNIRelper.h"
#include "services/java/ML.h"
#include "services/java/StorePages.h"
#include "support/EngineTest.h"
#include "support/ScriptedJava.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Shop final : engine::Object {
    // Joins both arguments into one text, so that "large:5" shows the product, the result and, by
    // its place in the list, the order.
    void finishPurchase(const std::string& productId, int result) {
        heard.push_back(productId + ':' + std::to_string(result));
    }

    std::vector<std::string> heard;
};

const JNIRelper& relper() {
    return *JNIRelper::getInstance();
}

class JavaBridge : public EngineTest {
protected:
    ScriptedJava java;
};

using NoJavaSide = EngineTest;

// This fixture has no scripted Java, so each call must give its own substitute: the key itself for
// a text, "0" for a price and false for a purchase.
TEST_F(NoJavaSide, EveryCallFallsBack) {
    EXPECT_EQ(ML::key("netfail"), "netfail");
    EXPECT_EQ(relper().callJava_getPrice("ruby"), "0");
    EXPECT_FALSE(relper().callJava_buyItem("ruby", [](const std::string&, int) {}));
}

TEST_F(JavaBridge, TextsFallBackHoweverTheMethodOrTheActivityFails) {
    for (const char* failing : {"getUTF8String", "getActivity"}) {
        for (const auto fail : {&ScriptedJava::remove, &ScriptedJava::returnsNull, &ScriptedJava::throws}) {
            // Scripted anew in each pass, so that when only the activity fails there is a text
            // that could wrongly come through.
            java.returns("getUTF8String", "No network");
            (java.*fail)(failing);
            // The passes in which getUTF8String fails may still find the activity. Naming the
            // class again keeps the getActivity passes from working on with that one.
            JNIRelper::getInstance()->setJNI(kActivityClass);
            EXPECT_EQ(ML::key("netfail"), "netfail") << failing;
        }
    }
    JNIRelper::getInstance()->setJNI("com.vorbek.lib.Nothing");
    EXPECT_EQ(ML::key("netfail"), "netfail");
    EXPECT_EQ(java.liveGlobalReferences(), 0);
}

TEST_F(JavaBridge, AnEmptyPriceIsZeroButAnEmptyTextStaysEmpty) {
    java.returns("getUTF8String", "");
    EXPECT_EQ(ML::key("netfail"), "");
    EXPECT_EQ(relper().callJava_getPrice("unknown"), "0");
    java.returns("getPrice", "₩1,100");
    EXPECT_EQ(relper().callJava_getPrice("ruby"), "₩1,100");
    // One lookup of the activity serves all three calls above, and the single global reference
    // counted below is what stays held for it.
    EXPECT_EQ(java.calls("getActivity").size(), 1U);
    EXPECT_EQ(java.liveGlobalReferences(), 1);
}

TEST_F(JavaBridge, TextsCrossWholeAndWhatIsNoCharacterIsReplaced) {
    // The length is given because the text would otherwise end at its NUL. It counts bytes: 1 + 1
    // + 3 + 4 + 4 = 13.
    const std::string text("a\0한😀\U0010FFFF", 13);
    EXPECT_EQ(ML::key(text), text);
    EXPECT_EQ(java.lastCall("getUTF8String").text(0), text);
    // The byte FF occurs nowhere in valid UTF-8. The hyphen after it also ends the escape, which a
    // hexadecimal digit would have prolonged.
    EXPECT_EQ(ML::key("a\xFF-"), "a\uFFFD-");

    JNIEnv& env = *jni::env();
    // The first two units are the halves of a surrogate pair in the wrong order, and the last has
    // nothing after it. Each of the three becomes one replacement character, while the x between
    // them survives.
    const std::vector<jchar> loneHalves{0xDE00, 0xD83D, 'x', 0xD83D};
    EXPECT_EQ(jni::fromJava(env, jni::own(env, env.NewString(loneHalves.data(), 4)).get()), "\uFFFD\uFFFDx\uFFFD");
    EXPECT_EQ(jni::fromJava(env, nullptr), "");
}

TEST_F(JavaBridge, AnotherThreadIsAttachedUntilItEnds) {
    std::thread([&] {
        EXPECT_EQ(findActivity(kActivityClass).callForText("getDeviceInfo"), ScriptedJava::kDeviceInfo);
        // Counted inside the thread, while it is still attached. The count after the join shows
        // that the end of the thread detaches it.
        EXPECT_EQ(java.attachedThreads(), 1);
    }).join();
    EXPECT_EQ(java.attachedThreads(), 0);
    EXPECT_EQ(java.liveGlobalReferences(), 0);
}

TEST_F(JavaBridge, EachPurchaseIsAnsweredOnceInAnyOrder) {
    Shop first;
    Shop second;
    relper().callJava_buyItem("small", &first, &Shop::finishPurchase);
    relper().callJava_buyItem("large", &second, &Shop::finishPurchase);
    EXPECT_THAT(java.calls("buyItem").at(0).arguments, ElementsAre("small", 1));
    EXPECT_THAT(java.calls("buyItem").at(1).arguments, ElementsAre("large", 2));

    // Key 7 was never handed out, so this answer must be dropped without disturbing the two that
    // wait.
    java.answerPurchase(7, "stray");
    java.answerPurchase(2, "large", 5);
    // The product id is a null Java string here, which the shop hears as an empty one: ":3".
    Java_com_vorbek_lib_RVActivityBase_sendInAppData(jni::env(), nullptr, nullptr, 3, 1);
    java.answerPurchase(2, "large", 5);
    EXPECT_THAT(first.heard, ElementsAre(":3"));
    EXPECT_THAT(second.heard, ElementsAre("large:5"));
}

TEST_F(JavaBridge, ARemovedTargetHearsNothingWhileAPurchaseWithNoTargetIsStillCredited) {
    Shop shop;
    std::string credited;
    relper().callJava_buyItem("small", &shop, &Shop::finishPurchase);
    relper().callJava_buyItem("large", [&](const std::string& productId, int) { credited += productId; });
    InAppDelegator::getInstance()->removeTarget(&shop);
    // A purchase without a target must not count as belonging to the null target, or this call
    // would drop the one that credits "large".
    InAppDelegator::getInstance()->removeTarget(nullptr);
    java.answerPurchase(1, "small");
    java.answerPurchase(2, "large");
    EXPECT_THAT(shop.heard, IsEmpty());
    EXPECT_EQ(credited, "large");
}

TEST_F(JavaBridge, AMissingMethodTakesNoKeyAndAnAnswerMayComeDuringTheCall) {
    Shop shop;
    java.remove("buyItem");
    // The failed call must not use up a key, because the next purchase is answered under key 1.
    EXPECT_FALSE(relper().callJava_buyItem("lost", &shop, &Shop::finishPurchase));
    // Java answers before buyItem has returned, so the handler has to be registered under its key
    // before the call goes out.
    java.script("buyItem", [&](const ScriptedJava::Call& call) {
        java.answerPurchase(1, call.text(0));
        return std::nullopt;
    });
    EXPECT_TRUE(relper().callJava_buyItem("prompt", &shop, &Shop::finishPurchase));
    EXPECT_THAT(shop.heard, ElementsAre("prompt:0"));
}

TEST_F(JavaBridge, PagesAndWebViewsReachTheirMethods) {
    otherApp("https://store.example/app");
    moreapps();
    write_review();
    EXPECT_THAT(java.lastCall("otherApp").arguments, ElementsAre("https://store.example/app"));
    EXPECT_EQ(java.calls("showMoreApps").size(), 1U);
    EXPECT_EQ(java.calls("showReview").size(), 1U);

    std::string heard;
    // One callback serves two calls, each under a key of its own: 1 for the download and 2 for the
    // web view.
    const URLDelegator::Callback listen(nullptr, [&](const std::string& text) { heard += text; });
    relper().callJava_getDataFromURL("data", listen);
    relper().callJava_addWebView("page", 10, 20, 30, 40, listen);
    EXPECT_THAT(java.lastCall("addWebView").arguments, ElementsAre("page", 10, 20, 30, 40, 2));
    java.answerDownload(1, "downloaded, ");
    Java_com_vorbek_lib_RVActivityBase_sendWebViewData(jni::env(), nullptr, jni::toJava(*jni::env(), "shown").get(), 2);
    EXPECT_EQ(heard, "downloaded, shown");
}

}  // namespace
