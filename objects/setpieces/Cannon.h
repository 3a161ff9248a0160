#pragma once

#include "engine/math/Vec2.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <vector>

class b2Body;

/// The festival cannon a level script fires: it launches a rocket along its barrel and sets off
/// a firework show around where the rocket bursts.
class Cannon final : public DefaultWorldObject
{
public:
	Cannon() = default;
	~Cannon() override = default;
	Cannon(const Cannon&) = delete;
	Cannon& operator=(const Cannon&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	void setWait();
	void shoot();

	/// One second after the last burst of a show.
	std::function<void()> onFireworksFinished;
	std::function<void()> onRocketLaunched;

	bool isShooting() const { return _state == CannonState::Shooting; }
	b2Body* getRocketBody() const { return _rocketBody; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	const std::vector<ParticlesBody*>& getFireworks() const { return _fireworks; }
	int getFireworkCounter() const { return _fireworkCounter; }

	void startFireworks();
	void launchNextFirework();

private:
	enum class CannonState
	{
		Wait = 0,
		Shooting = 1,
	};

	void followBone();

	SkeletonAnimationBody* _skeleton = nullptr;
	CannonState _state = CannonState::Wait;
	b2Body* _rocketBody = nullptr;
	int _fireworkCounter = 0;
	engine::Vec2 _launchPoint;
	std::vector<ParticlesBody*> _fireworks;
};
