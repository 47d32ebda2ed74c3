/*
 * Passes each request to the activity through JNIRelper; paired names end in the same Java method,
 * and no outcome is reported.
 */
#include "services/java/StorePages.h"

#include "services/java/JNIRelper.h"

void otherApp(const std::string& storeLink) {
    JNIRelper::getInstance()->callJava_otherApp(storeLink);
}

void moreapps() {
    showMoreApps();
}

void showMoreApps() {
    JNIRelper::getInstance()->callJava_simple("showMoreApps");
}

void write_review() {
    showReviewPage();
}

void showReviewPage() {
    JNIRelper::getInstance()->callJava_simple("showReview");
}
