/*
 * Looks up a game's store by its code and reads and writes its best scores through saveData.
 * submit compares a score with the best of all time first, then with the week's.
 */
#include "events/records/RecordStore.h"

#include <algorithm>

#include "foundation/save/SaveData.h"

const RecordStore* RecordStore::of(const std::string& code) {
    const auto* found = std::ranges::find(kAllStores, code, &RecordStore::gameCode);
    return found == kAllStores.end() ? nullptr : *found;
}

int RecordStore::getMaxScore() const {
    return saveData->getValue(bestKey, 0);
}

void RecordStore::setMaxScore(int score) const {
    saveData->setKeyValue(bestKey, score);
}

RecordStore::Weekly RecordStore::getWeeklyMaxScore() const {
    const int score = saveData->getValue(weeklyKey, 0);
    return {saveData->getValue(weekKey, 0), score};
}

void RecordStore::setWeeklyMaxScore(int week, int score) const {
    saveData->setKeyValue(weeklyKey, score);
    saveData->setKeyValue(weekKey, week);
}

RecordStore::Outcome RecordStore::submit(int week, int score) const {
    if (score > getMaxScore()) {
        setMaxScore(score);
        // A new best is also the week's best, so both are written and only Best is reported.
        setWeeklyMaxScore(week, score);
        return Outcome::Best;
    }
    // With 500 stored for week 7, submit(8, 20) sets a weekly best, while submit(7, 500) sets
    // nothing because a tie does not count.
    if (const Weekly weekly = getWeeklyMaxScore(); weekly.week != week || score > weekly.score) {
        setWeeklyMaxScore(week, score);
        return Outcome::WeeklyBest;
    }
    return Outcome::None;
}
