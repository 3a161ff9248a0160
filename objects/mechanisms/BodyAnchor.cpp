/*
 * Keeps an empty scene node at a physics body's blended pose through a callback scheduled on the
 * node itself. create makes the node once and places it straight away; addToLayer then gives it a
 * parent, and does nothing if it already has one.
 */
#include "objects/mechanisms/BodyAnchor.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "world/properties/BodyUserData.h"

namespace
{
constexpr float kDegreesPerRadian = 57.29578f;
}

BodyAnchor::~BodyAnchor()
{
	if (!_node)
		return;
	// The callback captures this object, and the node may outlive it if something else holds a
	// reference, so the callback goes first.
	_node->unschedule(_key);
	_node->removeFromParentAndCleanup(true);
	_node->release();
}

void BodyAnchor::create(b2Body* body, const std::string& scheduleKey)
{
	if (_node)
		return;
	_body = body;
	_key = scheduleKey;
	_node = engine::Node::create();
	// Keeps the node alive while it has no parent; the destructor's release pairs with it.
	_node->retain();
	_node->schedule([this](float) { sync(); }, _key);
	sync();
}

void BodyAnchor::sync()
{
	const BodyUserData* data = _body ? BodyUserData::of(_body) : nullptr;
	if (!_node || !data)
		return;
	const float scale = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	_node->setPosition(data->renderedX * scale, data->renderedY * scale);
	// Radians become degrees with the sign turned: 1.5708 gives about -90.
	_node->setRotation(-(data->renderedAngle * kDegreesPerRadian));
}

void BodyAnchor::addToLayer(BaseLevelWorld* world)
{
	engine::Node* layer = world ? world->getLayer("MAIN_LAYER") : nullptr;
	if (_node && layer && !_node->getParent())
		layer->addChild(_node);
}
