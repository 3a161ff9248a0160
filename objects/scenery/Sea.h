#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class SkeletonAnimationBody;

/// The cardboard sea of the stage: its waves roll and hiss while it is switched on.
class Sea final : public DefaultWorldObject
{
public:
	Sea() = default;
	~Sea() override = default;
	Sea(const Sea&) = delete;
	Sea& operator=(const Sea&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// 0 starts the waves and their sound, 1 stops them; any other value is only kept.
	void setState(int state);
	/// 0 On, 1 Off, 2 not set yet.
	int getState() const { return _state; }
	BaseSound* getWavesSound() const { return _wavesSound; }

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	SkeletonAnimationBody* _skeleton = nullptr;
	// A plain number: a load may store one that is no look of the sea.
	int _state = 2;
	b2Body* _mainBody = nullptr;
	BaseSound* _wavesSound = nullptr;
};
