#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <vector>

class BaseSound;

/// A platform that travels round its move points for ever, waiting at each, and keeps upright
/// on a planet.
class MovingPlatform final : public DefaultWorldObject, public LogicEntity
{
public:
	MovingPlatform() = default;
	~MovingPlatform() override = default;
	MovingPlatform(const MovingPlatform&) = delete;
	MovingPlatform& operator=(const MovingPlatform&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: the travel and the upright turn.
	void fixedUpdate(float dt) override;

	bool isStateSaved() override { return false; }

	/// One stop of the loop: where, how long to wait there, how fast to get there.
	struct MovePoint
	{
		b2Body* body = nullptr;
		float delay = 1.0f;
		float speed = 1.0f;
	};

	const std::vector<MovePoint>& getMovePoints() const { return _points; }
	size_t getIndex() const { return _index; }
	/// 0 travelling to the current point, 1 waiting at it.
	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Travelling = 0,
		Waiting = 1
	};

	void turnUpright();
	void travel(float dt);

	std::vector<MovePoint> _points;
	b2Body* _mainBody = nullptr;
	size_t _index = 0;
	float _timer = 0.0f;
	State _state = State::Travelling;
	BaseSound* _sound = nullptr;
	/// False when the scene gave too few points for a loop: the platform then stays still.
	bool _canTravel = false;
};
