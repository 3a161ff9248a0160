/*
 * Draws the planet's picture once into a texture sized to the circle of its physics body and shows
 * that texture instead of the sprite. init finds the body, createView bakes the picture, and
 * addViewToLayer puts it into the world. The object holds its own references to sprite and texture
 * until removeFromWorld or the destructor lets them go. If a step of the baking fails, the planet
 * remains without a picture.
 */
#include "objects/setpieces/Planet.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace
{
constexpr int kPlanetType = 10;
constexpr int kPlanetZOrder = 3;
const char* const kPlanetPicture = "world/planet/planet1.png";
} // namespace

Planet::~Planet()
{
	releaseTexture();
}

bool Planet::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_planetBody = getBodyByName("Planet");
	_planetFixture = getFixtureByName("fixturePlanet");
	return true;
}

bool Planet::createView()
{
	// The body may carry other shapes too; the first circle in its fixture list sets the size.
	b2Fixture* fixture = _planetBody ? _planetBody->GetFixtureList() : nullptr;
	while (fixture && fixture->GetType() != b2Shape::e_circle)
		fixture = fixture->GetNext();
	if (!fixture)
	{
		Logger::getInstance()->log("Planet " + getName() + " has no circle to size its picture");
		return true;
	}
	_planetSprite = engine::Sprite::create(kPlanetPicture);
	if (!_planetSprite)
	{
		Logger::getInstance()->log("Planet " + getName() + " cannot load " + kPlanetPicture);
		return true;
	}
	_planetSprite->retain();
	const float ppm = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	// Radius in metres to diameter in pixels: a radius of 3 at 32 pixels per metre gives 192, and
	// a picture 256 wide is then scaled by 0.75.
	_diameter = 2.0f * fixture->GetShape()->m_radius * ppm;
	const float width = _planetSprite->getBoundingBox().size.width;
	if (width > 0.0f)
		_planetSprite->setScale(_diameter / width);
	// The fraction is cut off, so a diameter below one pixel gives 0 and no texture is made.
	const int size = static_cast<int>(_diameter);
	if (size <= 0)
		return true;
	_planetTexture = engine::RenderTexture::create(size, size, engine::Texture2D::PixelFormat::RGBA8888);
	if (!_planetTexture)
	{
		Logger::getInstance()->log("Planet " + getName() + " cannot make its texture");
		return true;
	}
	_planetTexture->retain();
	_planetTexture->setLocalZOrder(kPlanetZOrder);
	const b2Vec2 position = _planetBody->GetPosition();
	_planetTexture->setPosition(position.x * ppm, position.y * ppm);
	_planetTexture->begin();
	// The centre of the texture, not of the world: while baking, positions count from the
	// texture's corner.
	_planetSprite->setPosition(_diameter * 0.5f, _diameter * 0.5f);
	_planetSprite->visit();
	_planetTexture->end();
	if (engine::Sprite* shown = _planetTexture->getSprite())
		if (engine::Texture2D* texture = shown->getTexture())
			texture->setAntiAliasTexParameters();
	return true;
}

void Planet::addViewToLayer()
{
	engine::Node* layer = getWorld() ? getWorld()->getLayer(getLayerName()) : nullptr;
	if (layer && _planetTexture)
		layer->addChild(_planetTexture, _planetTexture->getLocalZOrder());
}

void Planet::removeFromWorld()
{
	// Taken off its parent first, while the reference held here still keeps the texture alive.
	if (_planetTexture)
		_planetTexture->removeFromParentAndCleanup(true);
	releaseTexture();
	DefaultWorldObject::removeFromWorld();
}

void Planet::releaseTexture()
{
	if (_planetTexture)
		_planetTexture->release();
	if (_planetSprite)
		_planetSprite->release();
	// Cleared so that the destructor, running after removeFromWorld, does not release the same
	// objects twice.
	_planetTexture = nullptr;
	_planetSprite = nullptr;
}

engine::Node* Planet::getMainNode()
{
	return _planetTexture;
}

int Planet::getType()
{
	return kPlanetType;
}

ObjectState* Planet::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
