#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_world_callbacks.h>

#include <vector>

/// An unseen blast: the bodies around it that feel gravity are thrown outward.
class BoomPlace final : public DefaultWorldObject, public b2QueryCallback
{
public:
	BoomPlace() = default;
	~BoomPlace() override = default;
	BoomPlace(const BoomPlace&) = delete;
	BoomPlace& operator=(const BoomPlace&) = delete;

	bool init() override;

	/// Pushes every gravity body within the radius away from the centre.
	virtual void boom();

	// b2QueryCallback
	bool ReportFixture(b2Fixture* fixture) override;

	float getRadius() const { return _radius; }
	float getForce() const { return _force; }

private:
	b2Body* _mainBody = nullptr;
	std::vector<b2Body*> _found;
	b2Vec2 _centre = b2Vec2(0.0f, 0.0f);
	float _radius = 0.0f;
	float _force = 0.0f;
};
