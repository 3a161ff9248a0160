#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2RevoluteJoint;

/// The deadly big saw of a cave: its engine roars from the start and every touch kills.
class CaveBigSaw final : public DefaultWorldObject, public DamageEntity
{
public:
	CaveBigSaw() = default;
	~CaveBigSaw() override = default;
	CaveBigSaw(const CaveBigSaw&) = delete;
	CaveBigSaw& operator=(const CaveBigSaw&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	// DamageEntity: every touch.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	/// Its second sound, which the player it kills starts.
	BaseSound* getStartSound() const { return _startSound; }

private:
	b2Body* _mainBody = nullptr;
	b2RevoluteJoint* _mainJoint = nullptr;
	b2RevoluteJoint* _joint = nullptr;
	BaseSound* _engineSound = nullptr;
	BaseSound* _startSound = nullptr;
};
