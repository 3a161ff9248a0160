#pragma once

#include "engine/nodes/Node.h"

#include <memory>
#include <unordered_map>

class b2Body;
class BaseLevelWorld;
class DefaultControllerListener;
class Player;
class FixedTimeInterpolationTest;
class LevelInfo;

namespace engine
{
class DrawNode;
}

/// Runs a level that has no script of its own: steps its physics at the fixed rate, shows every
/// body as a plain shape that follows it, and frames the whole level with a still camera. A
/// player in it is shown by its own skeleton and takes the keys and pads.
class LevelPreviewDriver final : public engine::Node
{
public:
	explicit LevelPreviewDriver(BaseLevelWorld* world);
	~LevelPreviewDriver() override;

	LevelPreviewDriver(const LevelPreviewDriver&) = delete;
	LevelPreviewDriver& operator=(const LevelPreviewDriver&) = delete;

	void setLevelInfo(LevelInfo* levelInfo) { _levelInfo = levelInfo; }
	LevelInfo* getLevelInfo() const { return _levelInfo; }

	/// Hooks the fixed-step driver to the level's physics, draws the bodies, places the camera
	/// and starts stepping after every other update of the frame.
	void setupLevel();
	void update(float dt) override;

	FixedTimeInterpolationTest* getPhysicsDriver() const { return _physicsDriver.get(); }
	/// The shape drawn for the body, or null.
	engine::DrawNode* getBodyShape(b2Body* body) const;
	Player* getPlayer() const { return _player; }
	DefaultControllerListener* getControllerListener() const { return _listener.get(); }

private:
	struct BodyShape
	{
		engine::DrawNode* node = nullptr;
		unsigned int seenFrame = 0;
	};

	void createBodyShapes(engine::Node* layer);
	void placeBodyShapes();
	void frameCamera();
	void setupPlayer();

	BaseLevelWorld* _world;
	LevelInfo* _levelInfo = nullptr;
	std::unique_ptr<FixedTimeInterpolationTest> _physicsDriver;
	std::unordered_map<b2Body*, BodyShape> _shapes;
	unsigned int _frame = 0;
	Player* _player = nullptr;
	std::unique_ptr<DefaultControllerListener> _listener;
};
