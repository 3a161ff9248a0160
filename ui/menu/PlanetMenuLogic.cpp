/*
 * Runs a level whose camera is tied to a free node and a default camera handler. placeCamera
 * creates the node, the world camera and the handler; createCameraPointMenu then gives each point
 * to that handler, so it has to run after placeCamera or the points reach only the menu. The menu
 * is left disabled once started, so its focus changes come from code.
 */
#include "ui/menu/PlanetMenuLogic.h"

#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "ui/menu/CameraPointMenuItem.h"
#include "ui/menu/GameMenu.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/DefaultCameraHandler.h"
#include "view/camera/WorldCamera.h"
#include "world/entities/EntityManager.h"

#include <climits>

PlanetMenuLogic::PlanetMenuLogic(BaseLevelWorld* world)
	: PlanetLevelLogic(world)
{
}

PlanetMenuLogic::~PlanetMenuLogic()
{
	// The camera handler is one of the level's handlers: the base deletes it.
	delete _cameraPointMenu;
	_cameraPointMenu = nullptr;
}

void PlanetMenuLogic::setupLevel()
{
	setupPlanetMenu();
}

void PlanetMenuLogic::setupPlanetMenu()
{
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->fadeInMainBus(3.0f);
	scheduleUpdateWithPriority(INT_MAX);
	createPhysicsStepper();
	setupSoundPlaces();
}

void PlanetMenuLogic::placeCamera()
{
	if (!_world)
		return;
	_cameraNode = engine::Node::create();
	// This reference keeps the node alive even when there is no MAIN_LAYER to take it as a child.
	_cameraNode->retain();
	_world->seedCamera(_cameraNode->getPosition(), -_cameraNode->getRotation(), _cameraNode->getScale());
	_world->updateCamera(1.0f);
	_worldCamera = std::make_unique<WorldCamera>(_world);
	EntityManager::getInstance()->add(_worldCamera.get());
	if (engine::Node* mainLayer = _world->getLayer("MAIN_LAYER"))
		mainLayer->addChild(_cameraNode);
	_defaultCameraHandler = new DefaultCameraHandler(_worldCamera.get(), _cameraNode);
	setCameraHandler(_defaultCameraHandler);
	if (WorldSoundHelper* sounds = _world->getWorldSoundHelper())
		sounds->setListenerNode(_cameraNode);
	_worldCamera->setNode(_cameraNode);
	_worldCamera->captureView();
}

void PlanetMenuLogic::createCameraPointMenu(std::vector<BaseCameraPoint*> points)
{
	delete _cameraPointMenu;
	_cameraPointMenu = new GameMenu();
	_cameraPointMenu->loop = true;
	for (BaseCameraPoint* point : points)
	{
		// A null point still gets an entry, which keeps menu indexes equal to positions in points;
		// only the handler skips it.
		_cameraPointMenu->items.push_back(new CameraPointMenuItem(point));
		if (point && _defaultCameraHandler)
			_defaultCameraHandler->addCameraPoint(point);
	}
	// Never keyed: only setFocus moves it.
	_cameraPointMenu->start(-1, 0);
	_cameraPointMenu->disable();
}
