#pragma once

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include "engine/math/Vec2.h"

namespace engine
{
class Node;
}

/// A spot the player character looks at while its main body is inside the spot's region: the
/// view-point handler offers it, the player turns its head to it over `time`, and the player's
/// camera point shifts the focus toward it by `cameraAlpha`.
class PlayerViewPoint : public BaseWorldObject
{
public:
	PlayerViewPoint();
	~PlayerViewPoint() override;

	PlayerViewPoint(const PlayerViewPoint&) = delete;
	PlayerViewPoint& operator=(const PlayerViewPoint&) = delete;

	int getType() override { return ObjectType::PlayerViewPoint; }
	/// Reads "MainBody", "Active", "Order", "Smooth", "CameraAlpha" and "Time".
	bool init() override;
	/// A node that follows the main body every frame.
	bool createView() override;
	engine::Node* getMainNode() override { return _node; }
	b2Body* getMainBody() override;

	// IStateble: {"active": bool}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Puts the node at the main body's rendered pose.
	virtual void update(float dt);
	/// The region test; the position is in engine points.
	virtual bool isInside(const engine::Vec2& position) = 0;

	/// The main body's position in world space (through the level's main layer), where the
	/// player measures its head's look angle.
	engine::Vec2 getWorldPosition();

	/// Offered to the player only while active.
	bool isActive() const { return _active; }
	void setActive(bool active) { _active = active; }
	/// Rank among the points offered at once; higher wins.
	int getOrder() const { return _order; }
	void setOrder(int order) { _order = order; }
	/// Seconds the player's head takes to turn here.
	float getTime() const { return _time; }
	/// How far the player camera moves its focus toward this point: 0 not at all, 1 onto it.
	float getCameraAlpha() const { return _cameraAlpha; }
	void setCameraAlpha(float alpha) { _cameraAlpha = alpha; }
	float getSmooth() const { return _smooth; }

protected:
	engine::Node* _node = nullptr;
	b2Body* _mainBody = nullptr;
	bool _active = true;
	int _order = 0;
	float _smooth = 40.0f;
	float _time = 1.0f;
	float _cameraAlpha = 0.0f;
};
