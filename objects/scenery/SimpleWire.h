#pragma once

#include "engine/math/Color4F.h"
#include "engine/math/Vec2.h"
#include "world/objects/BaseWorldObject.h"

#include <vector>

namespace engine
{
class DrawNode;
}

/// A cable drawn as a smooth curve through its swinging bodies; scripts light it up and dim it.
class SimpleWire final : public BaseWorldObject
{
public:
	SimpleWire() = default;
	~SimpleWire() override;
	SimpleWire(const SimpleWire&) = delete;
	SimpleWire& operator=(const SimpleWire&) = delete;

	bool init() override;
	bool createView() override;
	engine::Node* getMainNode() override;
	int getType() override;
	void removeFromWorld() override;
	bool isStateSaved() override { return false; }

	void setBlack();
	void setWhite();
	/// Fades to white, a fortieth of the gap each frame.
	void lightUp();
	/// Fades to black, a fortieth of the gap each frame.
	void dim();
	/// One frame: the fade, then the curve redrawn through the bodies.
	void update(float dt);

	/// 0 lighting up, 1 dimming, 2 white, 3 black.
	int getMode() const { return _mode; }
	const engine::Color4F& getColor() const { return _color; }
	int getSize() const { return _size; }
	int getRenderOrder() const { return _renderOrder; }
	/// The curve's control points of the last frame, in the wire node's space.
	const std::vector<engine::Vec2>& getControlPoints() const { return _points; }
	engine::DrawNode* getWireNode() const { return _wireNode; }

private:
	void releaseNode();

	std::vector<BodyInfo> _wireBodies;
	engine::Color4F _color;
	engine::DrawNode* _wireNode = nullptr;
	int _mode = 3;
	int _renderOrder = 0;
	int _size = 1;
	std::vector<engine::Vec2> _points;
};
