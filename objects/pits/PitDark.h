#pragma once

#include "world/objects/DefaultWorldObject.h"

class SpriteBodyImage;

/// The darkness over a pit; a level fades it in and out, and a checkpoint brings the fade back.
class PitDark final : public DefaultWorldObject
{
public:
	PitDark() = default;
	~PitDark() override = default;
	PitDark(const PitDark&) = delete;
	PitDark& operator=(const PitDark&) = delete;

	bool createView() override;
	int getType() override;

	// IStateble: {"State"}: 1 fades the darkness in, 2 out.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	SpriteBodyImage* getDarkSprite() const { return _darkSprite; }

private:
	int _state = 0;
	SpriteBodyImage* _darkSprite = nullptr;
};
