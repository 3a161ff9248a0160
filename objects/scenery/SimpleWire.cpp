/*
 * Draws a smooth curve through the positions of a set of physics bodies and redraws it on each
 * update. init fixes the order of the bodies and reads width and z-order; createView builds a draw
 * node that schedules update on itself. The colour methods only set a mode and colour, which
 * update then reads. The scheduled callback captures this object, so it must be dropped before the
 * object goes: releaseNode does that for the destructor, removeFromWorld and a repeated
 * createView.
 */
#include "objects/scenery/SimpleWire.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/DrawNode.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/WorldSoundHelper.h"
#include "world/properties/BodyProperties.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <json/value.h>

namespace
{
constexpr int kSimpleWireType = 86;
constexpr unsigned int kSegments = 50;
constexpr float kFadeShare = 40.0f;
const char* const kUpdateKey = "SimpleWireUpdate";
} // namespace

SimpleWire::~SimpleWire()
{
	releaseNode();
}

bool SimpleWire::init()
{
	if (!BaseWorldObject::init())
		return false;
	_wireBodies = getBodies();
	// The curve follows descending objectId: ids 3, 9 and 5 are joined as 9, 5, 3. An entry whose
	// second part is null counts as 0, and equal ids keep the order they came in.
	std::stable_sort(_wireBodies.begin(), _wireBodies.end(), [](const BodyInfo& a, const BodyInfo& b) {
		const int idA = a.second ? a.second->objectId : 0;
		const int idB = b.second ? b.second->objectId : 0;
		return idA > idB;
	});
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject())
	{
		if (properties["RenderOrder"].isInt())
			_renderOrder = properties["RenderOrder"].asInt();
		if (properties["Size"].isInt())
			_size = properties["Size"].asInt();
	}
	_points.reserve(_wireBodies.size());
	return true;
}

bool SimpleWire::createView()
{
	releaseNode();
	_wireNode = engine::DrawNode::create(2.0f);
	_wireNode->retain();
	_wireNode->setLocalZOrder(_renderOrder);
	setBlack();
	_wireNode->schedule([this](float dt) { update(dt); }, kUpdateKey);
	return true;
}

engine::Node* SimpleWire::getMainNode()
{
	return _wireNode;
}

int SimpleWire::getType()
{
	return kSimpleWireType;
}

void SimpleWire::removeFromWorld()
{
	if (_wireNode)
		_wireNode->removeFromParentAndCleanup(true);
	releaseNode();
	BaseWorldObject::removeFromWorld();
}

void SimpleWire::releaseNode()
{
	if (!_wireNode)
		return;
	_wireNode->unschedule(kUpdateKey);
	_wireNode->release();
	_wireNode = nullptr;
}

void SimpleWire::setBlack()
{
	_mode = 3;
	_color = engine::Color4F(0.0f, 0.0f, 0.0f, 1.0f);
}

void SimpleWire::setWhite()
{
	_mode = 2;
	_color = engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f);
}

// Changes the mode alone, so a fade turned round halfway goes on from the current colour without a
// jump.
void SimpleWire::lightUp()
{
	_mode = 0;
}

void SimpleWire::dim()
{
	_mode = 1;
}

void SimpleWire::update(float)
{
	if (_mode == 1)
	{
		// Each step takes a fortieth of what is left, so the fade slows down as it goes: from 1.0
		// to 0.975, then to about 0.951.
		_color.r += (0.0f - _color.r) / kFadeShare;
		_color.g += (0.0f - _color.g) / kFadeShare;
		_color.b += (0.0f - _color.b) / kFadeShare;
		_color.a = 1.0f;
		if (_color.r <= 0.0f)
			setBlack();
	}
	else if (_mode == 0)
	{
		_color.r -= (_color.r - 1.0f) / kFadeShare;
		_color.g -= (_color.g - 1.0f) / kFadeShare;
		_color.b -= (_color.b - 1.0f) / kFadeShare;
		_color.a = 1.0f;
		if (_color.r >= 1.0f)
			setWhite();
	}
	if (!_wireNode)
		return;
	_wireNode->clear();
	_points.clear();
	BaseLevelWorld* world = getWorld();
	engine::Node* space = world ? world->getLayer(WorldSoundHelper::kMainLayerName) : nullptr;
	for (const BodyInfo& info : _wireBodies)
	{
		if (!info.first)
			continue;
		const b2Vec2& at = info.first->GetPosition();
		engine::Vec2 point = metersToPixels(at.x, at.y);
		// Body positions are pixels of the main layer, while the wire node may hang under another
		// parent, so points pass through world space into the node's own space. With no layer, the
		// pixel position is taken as world space already.
		if (space)
			point = space->convertToWorldSpace(point);
		_points.push_back(_wireNode->convertToNodeSpaceAR(point));
	}
	_wireNode->setLineWidth(static_cast<float>(_size));
	if (_points.size() >= 2)
		_wireNode->drawCatmullRom(_points, kSegments, _color);
}
