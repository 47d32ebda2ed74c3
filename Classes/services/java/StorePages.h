#pragma once

#include <string>

// Opens another app's page in the store.
void otherApp(const std::string& storeLink);

// Both open the page of our other apps.
void moreapps();
void showMoreApps();

// Both open this game's own page, where it is reviewed and updated.
void write_review();
void showReviewPage();
