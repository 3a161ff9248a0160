#pragma once

#include "debug/editor/ItemEditView.h"
#include "debug/editor/player/PlayerEditValues.h"

#include <functional>

// "Player Properties": tunes the player's walking, running, pushing, pulling and jumping
// figures in the running level; "Save" hands them to the player.
class PlayerEditView final : public ItemEditView
{
public:
    explicit PlayerEditView(const PlayerEditValues& values);

    void draw() override;
    bool isClosed() const override { return !_open; }

    /// Calls the setter (when bound) with the edited figures.
    void save();
    /// Keeps the jump heights ordered after one of them was typed.
    void minJumpHeightChanged();
    void maxJumpHeightChanged();

    std::function<bool(PlayerEditValues*)> setter;
    PlayerEditValues& values() { return _values; }

private:
    PlayerEditValues _values;
    bool _open = true;
};
