#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <array>

class BaseSound;
class GravityPointApplicableObject;
class ParticlesBody;
class SpriteBodyImage;

/// A glowing point of attraction: inside its aura the player jumps higher and slower; bursts of
/// light and a sound mark where anything crosses the rim.
class GravityPoint : public DefaultWorldObject
{
public:
	/// Shows the player how to read gravity points.
	GravityPoint();
	~GravityPoint() override = default;
	GravityPoint(const GravityPoint&) = delete;
	GravityPoint& operator=(const GravityPoint&) = delete;

	/// Reads its "Radius" (30 m when absent).
	bool init() override;
	/// The aura scaled to the radius, the six bursts and the hum.
	bool createView() override;
	int getType() override;

	/// The point's position (metres).
	virtual b2Vec2 getPosition();
	/// The radius of its range (metres).
	virtual float getRadius() const { return _radius; }
	void setRadius(float radius) { _radius = radius; }

	virtual void onObjectEnter(GravityPointApplicableObject* object);
	virtual void onObjectExit(GravityPointApplicableObject* object);

	SpriteBodyImage* getAura() const { return _aura; }
	int getNextEnterBurst() const { return _nextEnter; }
	int getNextExitBurst() const { return _nextExit; }

protected:
	float _radius = 30.0f;

private:
	using Bursts = std::array<ParticlesBody*, 3>;

	/// Fires the next burst of the list just inside the rim where the object crosses it.
	void burst(GravityPointApplicableObject* object, Bursts& bursts, int& next, const char* sound);

	SpriteBodyImage* _aura = nullptr;
	BaseSound* _hum = nullptr;
	Bursts _enterBursts{};
	Bursts _exitBursts{};
	int _nextEnter = 0;
	int _nextExit = 0;
};
