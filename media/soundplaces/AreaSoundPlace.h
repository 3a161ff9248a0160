#pragma once

#include "media/soundplaces/SoundPlace.h"

class WorldObject;

// A sound place whose sounds play while the player's main body overlaps the place's body.
class AreaSoundPlace final : public SoundPlace
{
public:
    static constexpr int kType = 101;

    AreaSoundPlace() = default;

    int getType() override { return kType; }
    void updatePlace(float dt) override;

    /// The level's player; without one the place does nothing.
    void setListenerObject(WorldObject* listener) { _listenerObject = listener; }
    WorldObject* getListenerObject() const { return _listenerObject; }

private:
    bool listenerInside() const;

    WorldObject* _listenerObject = nullptr;
};
