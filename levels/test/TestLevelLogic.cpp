/*
 * Sets up a playground level, holds a still camera over its bodies and lets a debug key carry the
 * player from creature to creature. setupLevel runs the base setup, adds the creatures, frames the
 * view and registers the key callback; an accepted press then goes through onDeveloperKey to
 * placePlayerBeside. The callback captures this object, so its id is kept and the callback is
 * removed on exit or, at the latest, in the destructor.
 */
#include "levels/test/TestLevelLogic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "level/creatures/DogLevelSetup.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "level/creatures/HeadlessSetup.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/GameKeyCode.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "view/camera/BaseCameraHandler.h"
#include "world/objects/BaseWorldObject.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr int kTestLevelKeyPressed = 1;
// How far along the ground from a creature F4 puts the player: inside every creature's waking
// distance in this level, outside its reach.
constexpr float kTestLevelBesideMetres = 3.2f;
// Used for the zoom alone; the camera position goes through metersToPixels, so the two scales have
// to agree.
constexpr float kTestLevelPixelsPerMetre = 20.0f;

void testLevelLog(const std::string& line)
{
	Logger::getInstance()->log("TestLevelLogic - " + line);
}
} // namespace

TestLevelLogic::TestLevelLogic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

TestLevelLogic::~TestLevelLogic()
{
	removeDeveloperKey();
}

void TestLevelLogic::onExitTransitionDidStart()
{
	removeDeveloperKey();
	PlanetLevelLogic::onExitTransitionDidStart();
}

// Runs from both the exit hook and the destructor; a negative id means nothing is registered, so
// the second call returns at once.
void TestLevelLogic::removeDeveloperKey()
{
	if (_keyCallbackId < 0)
		return;
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->removeKeyCallback(static_cast<int>(_keyCallbackId));
	_keyCallbackId = -1;
}

const std::vector<std::string>& TestLevelLogic::creatureNames()
{
	static const std::vector<std::string> names{"Headless1", "Dog1", "Armor1", "Flier1"};
	return names;
}

void TestLevelLogic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	setupCreatures();
	frameWholeLevel();
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onDeveloperKey(event); });
	testLevelLog(_player ? "ready with the player" : "ready without a player");
}

void TestLevelLogic::setupCreatures()
{
	// After the checkpoint storage exists, so each handler is saved with the level.
	const size_t headless = HeadlessSetup::setupHeadlessEnemies(this).size();
	const size_t dogs = setupDogEnemies(*this).size();
	const size_t armoured = ArmorMonsterSetup::setupArmorMonsters(this).size();
	const size_t fliers = FlyMonsterSetup::setupFlyMonsters(this).size();
	testLevelLog("creatures: " + std::to_string(headless) + " headless, " + std::to_string(dogs) + " dog, " +
	             std::to_string(armoured) + " armour, " + std::to_string(fliers) + " flier");
}

void TestLevelLogic::frameWholeLevel()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	PhysicsWorld* physics = content ? content->getPhysicsWorld() : nullptr;
	engine::Node* cameraNode = getCameraNode();
	if (!physics || !cameraNode)
		return;
	b2AABB bounds;
	// The box starts inside out, so the first Combine takes over that fixture's bounds unchanged.
	bounds.lowerBound.Set(FLT_MAX, FLT_MAX);
	bounds.upperBound.Set(-FLT_MAX, -FLT_MAX);
	bool any = false;
	for (b2Body* body = physics->GetBodyList(); body; body = body->GetNext())
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
			for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
			{
				b2AABB box;
				fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
				bounds.Combine(box);
				any = true;
			}
	if (!any)
		return;
	const b2Vec2 middle = bounds.GetCenter();
	const b2Vec2 extent = bounds.GetExtents();
	float zoom = 1.0f;
	const engine::Size& window = engine::Director::getInstance()->getWinSize();
	// Extents are half sizes, hence the doubling; the floor of one pixel keeps the divisions below
	// from dividing by zero.
	const float width = std::max(extent.x * 2.0f * kTestLevelPixelsPerMetre, 1.0f);
	const float height = std::max(extent.y * 2.0f * kTestLevelPixelsPerMetre, 1.0f);
	// The tighter side decides, a tenth is left as margin, and the zoom never exceeds 1. Bodies
	// spanning 40 by 40 metres take 800 pixels each way; a 1280 by 720 window then gives 0.9 *
	// min(1.6, 0.9) = 0.81.
	if (window.width > 0.0f && window.height > 0.0f)
		zoom = std::min(1.0f, 0.9f * std::min(window.width / width, window.height / height));
	// The camera stays still: the base handler keeps capturing the node where it is put.
	cameraNode->setPosition(metersToPixels(middle.x, middle.y));
	cameraNode->setRotation(0.0f);
	cameraNode->setScale(zoom);
	_world->seedCamera(cameraNode->getPosition(), 0.0f, zoom);
	_world->updateCamera(1.0f);
	setCameraHandler(getBaseCameraHandler());
}

bool TestLevelLogic::placePlayerBeside(const std::string& name)
{
	auto* object = dynamic_cast<BaseWorldObject*>(findNamedObject(name));
	b2Body* target = object ? object->getMainBody() : nullptr;
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (!target || !body)
	{
		if (object)
			testLevelLog(target ? "no player to place" : name + " has no main body to place the player beside");
		return false;
	}
	const b2Vec2 at = target->GetPosition();
	// Fallback radius when no circular planet is found: the creature's distance from the world
	// origin less a metre, at least 1 so the division below stays finite.
	float ground = std::max(at.Length() - 1.0f, 1.0f);
	auto* planet = dynamic_cast<BaseWorldObject*>(findNamedObject("Planet"));
	if (b2Body* planetBody = planet ? planet->getMainBody() : nullptr)
		if (b2Fixture* circle = planetBody->GetFixtureList())
			if (circle->GetShape()->GetType() == b2Shape::e_circle)
				ground = circle->GetShape()->m_radius;
	// Counter-clockwise of the creature: the level keeps that side free of the next one.
	const float polar = std::atan2(at.y, at.x) + kTestLevelBesideMetres / ground;
	// The angle above is arc length over radius: on a planet of radius 16 the step is 3.2 / 16 =
	// 0.2 radians. It is measured about the world origin, so the planet has to be centred there.
	const float lift = ground + 0.85f;
	// Taking off a quarter turn points the body's up axis away from the centre: at the top of the
	// planet polar is pi/2 and the body angle 0.
	body->SetTransform(b2Vec2(lift * std::cos(polar), lift * std::sin(polar)), polar - 0.5f * b2_pi);
	// Moving a body keeps its velocity, and a sleeping body is not simulated; without these two
	// calls the player could carry on an old fall or hang in the air.
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAwake(true);
	testLevelLog("the player goes beside " + name);
	return true;
}

bool TestLevelLogic::onDeveloperKey(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != kTestLevelKeyPressed || event->getKeyCode() != GK_F4)
		return false;
	if (!GameSettings::getInstance()->isDebugMode())
		return false;
	const std::vector<std::string>& names = creatureNames();
	placePlayerBeside(names[_nextCreature % names.size()]);
	// Advances even if the placement failed, so one missing creature does not block the rest. With
	// four names the index runs 0, 1, 2, 3 and back to 0.
	_nextCreature = (_nextCreature + 1) % names.size();
	return false;
}
