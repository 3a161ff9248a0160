#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <set>

class SpriteBodyImage;
class b2PrismaticJoint;
class b2RevoluteJoint;

/// A big circular saw on a platform; the scene's motors turn it, the object keeps the
/// platform standing still.
class BigSaw final : public DefaultWorldObject
{
public:
	BigSaw() = default;
	~BigSaw() override;
	BigSaw(const BigSaw&) = delete;
	BigSaw& operator=(const BigSaw&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	engine::Node* getMainNode() override;
	bool isStateSaved() override { return false; }

	/// Once a frame: a platform that gained speed stands still again.
	void holdPlatform();

	b2Body* getPlatformBody() const { return _platformBody; }

private:
	b2PrismaticJoint* _prismatic = nullptr;
	b2RevoluteJoint* _motor = nullptr;
	b2RevoluteJoint* _platformPlanetJoint = nullptr;
	b2Body* _centerBody = nullptr;
	b2Body* _platformBody = nullptr;
	b2Body* _sawBody = nullptr;
	std::set<b2Fixture*> _spikeFixtures;
	float _lowerLimit = 0.0f;
	float _upperLimit = 0.0f;
	SpriteBodyImage* _centerSprite = nullptr;
};
