#pragma once

#include "world/entities/LogicEntity.h"

class BaseLevelWorld;

namespace engine
{
class Node;
}

/// The level's one camera: keeps the newest camera view in the level world at each fixed step
/// and, after the steps of a frame, has the world blend and apply the last two.
class WorldCamera final : public LogicEntity
{
public:
	explicit WorldCamera(BaseLevelWorld* world);
	~WorldCamera() = default;

	WorldCamera(const WorldCamera&) = delete;
	WorldCamera& operator=(const WorldCamera&) = delete;

	void fixedUpdate(float) override {}
	/// The world blends the stored views by alpha and applies them to its layers.
	void interpolationUpdate(float alpha) override;
	void postStepUpdate(float) override {}

	/// Stores the node's scale, rotation (negated) and position as the world's newest view; the
	/// newest becomes the previous one. Nothing without a node or a world.
	void captureView();

	BaseLevelWorld* getWorld() const { return _world; }
	/// The node the current handler moves; null until a handler starts.
	engine::Node* getNode() const { return _node; }
	void setNode(engine::Node* node) { _node = node; }

private:
	BaseLevelWorld* _world;
	engine::Node* _node = nullptr;
};
