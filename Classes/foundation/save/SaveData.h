#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "json/JsonBox.h"

// All that the player owns or has chosen: one JSON object of encrypted keys and values, rewritten after every change.
// For the game's thread only.
class SaveData final {
public:
    // The changes made while one lives go out in one write, so that no crash can part a price from what it bought.
    class Transaction final {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
    };

    static SaveData* sharedObject();

    // Loads the save file. One that is missing or damaged gives an empty store.
    void createJSON();

    // An empty text clears the key. A change that cannot be written goes out with the next one that can.
    void setKeyValue(std::string_view key, std::string_view value);
    void setKeyValue(std::string_view key, int value);

    std::string getValue(std::string_view key, std::string_view fallback);
    int getValue(std::string_view key, int fallback);

    // Whether every change has reached the file. While not, the game still holds them all.
    bool isSaved() const { return saved_; }
    // The reason that the last write failed for; none while all is saved.
    std::error_code whyUnsaved() const;
    // Writes again what the file has not taken. Answers whether all is saved now.
    bool saveAgain();
    // Writes the file again when it has gone, as it does when its folder is removed and made anew.
    void checkFile();

private:
    std::string storedText(std::string_view key);
    void save();

    JsonBox::Value document_;
    // The file holds something that could not be loaded, and may be all that is left of a player's progress.
    bool fileIsDamaged_ = false;
    bool saved_ = true;
    // The file has held the store in this run, so that a file gone since has been lost.
    bool fileHeldIt_ = false;
    int openTransactions_ = 0;
};

inline SaveData* const saveData = SaveData::sharedObject();

// Replaces the save file, which is left wholly new or wholly old, even by a power cut. Answers whether it is new.
bool testF(std::string_view text);
// The text of the save file; empty when it cannot be read.
std::string readF();

// A key or a value as the save file holds it, and back. A text that is not hexadecimal decodes as empty.
std::string stringEnc(std::string_view text);
std::string stringDecode(std::string_view text);
