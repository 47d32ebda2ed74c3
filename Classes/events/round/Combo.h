#pragma once

#include "engine/scene/Node.h"

struct PlayRecord;

struct ComboStyle {
    engine::Vec2 place;  // Of the burst; the number stands a little above it.
    float startScale;    // Of the number.
    float burstScale = 1;
};

// A burst with the length of the combo on it.
void showCombo(engine::Node& parent, int combo, const ComboStyle& style);
void warmUpCombo(engine::Node& layer);

// Back to nothing, with a groan.
void breakCombo(PlayRecord& record);

// One of the eight calls of praise, at random.
void playPraise();
// For the events of single shots: in fever every fifth hit gets a shout. Answers whether this one did.
bool shoutForCombo(int combo, bool inFever);
// For the fast events: praise for every fifth hit; in fever every tenth gets a shout instead.
void cheerCombo(int combo, bool inFever);
