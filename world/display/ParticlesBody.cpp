/*
 * Shows a particle effect on a physics body and can skip drawing it while a given rectangle is off
 * screen. init loads the effect, applies the image's settings, registers the node with the entity
 * manager and prepares the optional rectangle. After that the interpolation pass moves the node,
 * and draw tests the rectangle against the view, keeping the answer until the node moves or the
 * view changes.
 */
#include "world/display/ParticlesBody.h"

#include "world/display/BodyNodePlacement.h"
#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/math/Color3B.h"
#include "engine/math/Mat4.h"
#include "world/entities/EntityManager.h"
#include "world/properties/AnimationParams.h"

#include <algorithm>
#include <cmath>

namespace
{
// Reads a two-number corner and multiplies it by scale; a missing or malformed corner gives the
// origin, so bad scene data cannot stop the set-up.
b2Vec2 readCorner(const Json::Value& rect, const char* name, float scale)
{
	if (!rect.isObject())
		return b2Vec2(0.0f, 0.0f);
	const Json::Value& corner = rect[name];
	if (!corner.isArray() || corner.size() < 2 || !corner[0].isNumeric() || !corner[1].isNumeric())
		return b2Vec2(0.0f, 0.0f);
	return b2Vec2(corner[0].asFloat() * scale, corner[1].asFloat() * scale);
}
} // namespace

ParticlesBody::ParticlesBody(b2Body* body, AnimationParams* params, engine::Node* layer)
	: _body(body)
	, _params(params)
	, _layer(layer)
{
}

ParticlesBody::~ParticlesBody()
{
	delete _params;
}

bool ParticlesBody::init()
{
	if (!_params || !initWithFile(_params->animationFile))
		return false;

	setLocalZOrder(_params->renderOrder);
	setColor(engine::Color3B(static_cast<GLubyte>(_params->colorTint[0]), static_cast<GLubyte>(_params->colorTint[1]),
	                         static_cast<GLubyte>(_params->colorTint[2])));
	setOpacity(static_cast<GLubyte>(_params->colorTint[3]));
	setScale(_params->animationScale);

	const Json::Value& properties = _params->properties;
	// An absent value means "Relative". A value that is not a string becomes an empty type,
	// matches no branch and leaves the position type as it was.
	const Json::Value positionType =
		properties.isObject() ? properties.get("PositionType", "Relative") : Json::Value("Relative");
	const std::string type = positionType.isString() ? positionType.asString() : std::string();
	if (type == "Relative")
		setPositionType(PositionType::RELATIVE);
	else if (type == "Grouped")
		setPositionType(PositionType::GROUPED);
	else if (type == "Free")
		setPositionType(PositionType::FREE);

	// Registered after the file has loaded, so a failed init leaves no entry behind.
	EntityManager::getInstance()->add(this);

	// Any other name leaves the system in the state that loading gave it.
	if (_params->animationName == "On")
		resetSystem();
	else if (_params->animationName == "Off")
		stopSystem();

	setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	setupCulling();

	if (properties.isObject())
	{
		if (properties.isMember("StartSize") && properties["StartSize"].isNumeric())
			setStartSize(properties["StartSize"].asFloat());
		// Divides the loaded speed: 120 with a delimiter of 2 becomes 60. Zero is skipped because
		// it would divide by zero.
		if (properties.isMember("SpeedDelimiter") && properties["SpeedDelimiter"].isNumeric() &&
		    properties["SpeedDelimiter"].asFloat() != 0.0f)
			setSpeed(getSpeed() / properties["SpeedDelimiter"].asFloat());
	}
	return true;
}

void ParticlesBody::setupCulling()
{
	const Json::Value& properties = _params->properties;
	if (!properties.isObject() || !properties.isMember("CullingRect"))
	{
		_useCulling = false;
		_lastVisible = true;
		return;
	}
	const Json::Value& rect = properties["CullingRect"];
	// The factor is 1 plus the distance of the scale from 1, so it is at least 1: scales of 1.5
	// and 0.5 both give 1.5, and a shrunken effect gets a wider margin too.
	_cullingScale = std::fabs(1.0f - _params->animationScale) + 1.0f;
	_cullingLeftBottom = readCorner(rect, "LeftBottom", _cullingScale);
	_cullingRightTop = readCorner(rect, "RightTop", _cullingScale);
	const Json::Value useCulling = rect.isObject() ? rect.get("UseCulling", true) : Json::Value(true);
	_useCulling = useCulling.isBool() ? useCulling.asBool() : true;
	if (!_useCulling)
		_lastVisible = true;
	const engine::Vec2 origin = metersToPixels(_cullingLeftBottom.x, _cullingLeftBottom.y);
	// Absolute differences keep the size from going negative: at factor 1, corners (-2, -1) and
	// (2, 3) give 4 by 4 metres before the change to pixels.
	const engine::Vec2 size = metersToPixels(std::fabs(_cullingRightTop.x - _cullingLeftBottom.x),
	                                         std::fabs(_cullingRightTop.y - _cullingLeftBottom.y));
	_cullingRect = engine::Rect(origin.x, origin.y, size.x, size.y);
}

bool ParticlesBody::isInView(const engine::Mat4& transform) const
{
	engine::Director* director = engine::Director::getInstance();
	const engine::Vec2 visibleOrigin = director->getVisibleOrigin();
	const engine::Size visibleSize = director->getVisibleSize();
	const engine::Rect view(visibleOrigin.x, visibleOrigin.y, visibleSize.width, visibleSize.height);

	const engine::Mat4 scaled = transform * engine::Mat4::scaling(_cullingScale, _cullingScale, 1.0f);
	// A rotated node can have any corner as its extreme, so all four are transformed and boxed.
	// That upright box may be larger than the rotated rectangle, so the test can keep a hidden
	// effect but does not drop a rectangle that is in view.
	const engine::Vec2 corners[4] = {
		scaled.transformPoint(engine::Vec2(_cullingRect.getMinX(), _cullingRect.getMinY())),
		scaled.transformPoint(engine::Vec2(_cullingRect.getMaxX(), _cullingRect.getMinY())),
		scaled.transformPoint(engine::Vec2(_cullingRect.getMinX(), _cullingRect.getMaxY())),
		scaled.transformPoint(engine::Vec2(_cullingRect.getMaxX(), _cullingRect.getMaxY())),
	};
	float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
	for (const engine::Vec2& c : corners)
	{
		minX = std::min(minX, c.x);
		maxX = std::max(maxX, c.x);
		minY = std::min(minY, c.y);
		maxY = std::max(maxY, c.y);
	}
	return engine::Rect(minX, minY, maxX - minX, maxY - minY).intersectsRect(view);
}

void ParticlesBody::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
	if (_useCulling)
	{
		// Test again only when the node moved or the view changed.
		engine::Director* director = engine::Director::getInstance();
		const engine::Vec2 origin = director->getVisibleOrigin();
		const engine::Size size = director->getVisibleSize();
		const engine::Rect view(origin.x, origin.y, size.width, size.height);
		const bool viewChanged = !view.equals(_lastView);
		if ((flags & engine::FLAGS_TRANSFORM_DIRTY) != 0 || viewChanged)
		{
			_lastVisible = isInView(transform);
			_lastView = view;
		}
	}
	// Without culling _lastVisible stays true, so the particle count alone decides.
	if (_lastVisible && getParticleCount() > 0)
		engine::ParticleSystemQuad::draw(renderer, transform, flags);
}

void ParticlesBody::interpolationUpdate(float alpha)
{
	if (followOverride)
		followOverride(alpha);
	else
		placeNodeOnBodyImage(this, _body, _params);
}
