#pragma once

#include "view/camera/CameraSubject.h"
#include "view/camera/CameraView.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/BaseWorldObject.h"

#include <json/value.h>

#include <set>

namespace engine
{
class Node;
}

/// A level marker that shapes the camera: the handlers pass the view through their points in
/// Order, and each active point that allows the subject's direction pulls the view toward its own.
class BaseCameraPoint : public BaseWorldObject, public LogicEntity
{
public:
	BaseCameraPoint();
	~BaseCameraPoint() override;

	BaseCameraPoint(const BaseCameraPoint&) = delete;
	BaseCameraPoint& operator=(const BaseCameraPoint&) = delete;

	bool init() override;
	/// The node at the main body's rendered pose; the point starts its per-step passes.
	bool createView() override;
	engine::Node* getMainNode() override { return _node; }

	// LogicEntity: the node follows the body's blended pose.
	void interpolationUpdate(float alpha) override;

	// IStateble: {"Active": bool}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// The view through this point, or the view unchanged when it is off or not for this direction.
	virtual CameraView applyIfAllowed(const CameraSubject& subject, const CameraView& view);
	virtual void setActive(bool active);
	virtual CameraView apply(const CameraSubject& subject, const CameraView& view) = 0;

	bool isActive() const { return _active; }
	int getOrder() const { return _order; }
	void setOrder(int order) { _order = order; }
	/// Subject directions the point applies to (1 left, 2 right); empty: all.
	const std::set<int>& getDirections() const { return _directions; }

protected:
	/// The node's position and rotation from the main body's rendered pose.
	void placeNode();

	// Readers of the custom properties: a missing key or one of another type keeps the default.
	static float readFloat(const Json::Value& properties, const char* key, float fallback);
	/// A divisor of the blends: zero or not finite would wreck the view, so it keeps the default.
	float readSmooth(const Json::Value& properties, const char* key, float fallback) const;
	static int readInt(const Json::Value& properties, const char* key, int fallback);
	static bool readBool(const Json::Value& properties, const char* key, bool fallback);
	static bool hasNumber(const Json::Value& properties, const char* key);
	static bool hasBool(const Json::Value& properties, const char* key);

	b2Body* _mainBody = nullptr;
	engine::Node* _node = nullptr;
	std::set<int> _directions;
	bool _active = true;
	int _order = 0;
};
