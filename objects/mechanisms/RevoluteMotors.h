#pragma once

#include "objects/mechanisms/BodyAnchor.h"
#include "world/objects/DefaultWorldObject.h"

/// Wheels and gears that the scene's joint motors turn for ever; the object only keeps a
/// node on its main body.
class RevoluteMotors final : public DefaultWorldObject
{
public:
	RevoluteMotors() = default;
	~RevoluteMotors() override = default;
	RevoluteMotors(const RevoluteMotors&) = delete;
	RevoluteMotors& operator=(const RevoluteMotors&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	void addViewToLayer() override;
	engine::Node* getMainNode() override;
	bool isStateSaved() override { return false; }

	/// Places the anchor node on the main body (every frame).
	void syncAnchorNode();

private:
	b2Body* _mainBody = nullptr;
	BodyAnchor _anchor;
};
