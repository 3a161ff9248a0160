#pragma once

#include "objects/cowardly/StimulusObject.h"

class BaseWorldObject;

/// The player as the scenery sees it: always frightening, from the origin of its main body.
class PlayerStimulus final : public StimulusObject
{
public:
	explicit PlayerStimulus(BaseWorldObject* player) : _player(player) {}
	~PlayerStimulus() override = default;
	PlayerStimulus(const PlayerStimulus&) = delete;
	PlayerStimulus& operator=(const PlayerStimulus&) = delete;

	engine::Vec2 getStimulusPosition() override;
	/// False only while the player has no body to be seen by.
	bool isStimulating() override;

private:
	BaseWorldObject* _player;
};
