#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// The hub's panel for choosing a game: a column of pages, with the four events in a random order and the tournament
// last, that is turned by dragging or by tapping its upper or lower edge.
class GameSelect final : public engine::Layer, public HubPanel<GameSelect> {
public:
    void init();

    // The game code of the page in the middle.
    std::string selectedGame() const;

    void showGames();
    void hideGames();

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    struct Entry;

    static constexpr int kPages = 5;
    static const std::array<Entry, kPages> kEntries;

    engine::TouchRule touchRule() const override { return engine::TouchRule::sharing(0); }

    engine::Node* makePage(const Entry& entry);
    void RECORD_HURDLE();
    void RECORD_ARCHER();
    void RECORD_CLAY();
    void RECORD_BASKETBALL();
    void RECORD_TORNAVEL();
    void showRecords(const char* handlerName, const char* gameCode);

    // One page on for 1, back for -1. Answers false at either end.
    bool turnPage(int direction, float seconds);
    void finishMoving();
    void reportPage();

    engine::Node* back_ = nullptr;
    std::vector<engine::Node*> pages_;
    std::array<int, kPages> order_{0, 1, 2, 3, 4};  // The entry on each page.
    int currentPage_ = 0;
    bool moving_ = false;

    // In the back's coordinates; nothing when the touch began outside it.
    std::optional<float> touchStartY_;
    bool moved_ = false;  // This touch has turned a page.
};
