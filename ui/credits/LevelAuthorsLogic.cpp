/*
 * Runs the credits as a timed show. setupLevel finds the scene's objects, starts the music, aims
 * the camera, and queues delayed acts that recolour the sky and start the pages. The end of the
 * pages, or a missing HUD layer, leads to onCreditsFinished, which fades out and leaves for the
 * menu. The queued acts capture this and read the members when they fire, so those pointers must
 * still be valid minutes after setup.
 */
#include "ui/credits/LevelAuthorsLogic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "objects/lookouts/Telescope.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/Tardis.h"
#include "player/Player.h"
#include "ui/credits/AuthorsView.h"
#include "view/camera/BaseCameraHandler.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_body.h>

#include <cmath>

LevelAuthorsLogic::LevelAuthorsLogic(BaseLevelWorld* world)
	: PlanetLevelLogic(world)
{
}

LevelAuthorsLogic::~LevelAuthorsLogic()
{
	// The sound is stopped and taken off the manager before it is deleted, so the manager is not
	// left holding a freed pointer. The manager may already be gone, hence the check.
	if (_authorsSound)
	{
		_authorsSound->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_authorsSound);
		delete _authorsSound;
	}
}

void LevelAuthorsLogic::setupLevel()
{
	// Names LevelLogic directly, so a setupLevel in PlanetLevelLogic would be skipped here.
	LevelLogic::setupLevel();
	if (!_videoScene)
	{
		// The member holds its own reference, so the video scene stays alive whether or not a
		// parent node keeps it.
		_videoScene = VideoScene::create(this);
		if (_videoScene)
			_videoScene->retain();
	}
	setupChurchCrows();
	if (_frontLayer)
	{
		_frontLayer->hideDeathCounter();
		_frontLayer->fadeOutHearts();
	}
	setupTeleports();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_authorsSound = sounds->createSound("AUTHORS", SoundGroup::Game);
		if (_authorsSound)
			_authorsSound->start();
	}
	lookThroughTelescope();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	// The tardis is a rare guest, not a part of the credits.
	_tardis = dynamic_cast<Tardis*>(findNamedObject("Tardis"));
	// The cast gives null both when the object is missing and when it has another type, and either
	// way the painting is skipped.
	_painter = dynamic_cast<Painter*>(findNamedObject("Painter"));
	if (_painter)
		startPainting(content);
	else
		Logger::getInstance()->log("LevelAuthorsLogic - no Painter in the credits scene; the sky keeps its colour");

	// The credits are a show: the hero stays out of it.
	if (_player && _player->getSkeleton())
		_player->getSkeleton()->setVisible(false);

	if (engine::Node* hud = _world ? _world->getLayer(LayerNames::kHud) : nullptr)
	{
		// No key handling: the credits level cannot be skipped.
		_authorsView = AuthorsView::create(hud, false);
		// Must be set before the act below starts the view, or the end of the pages would go
		// unnoticed.
		_authorsView->onFinished = [this]() { onCreditsFinished(); };
		runAct(new SequenceAct({new DelayAct(3.0f), new SimpleAct([this]() { _authorsView->start(); })}));
	}
	else
	{
		Logger::getInstance()->log("LevelAuthorsLogic - no HUD layer; the credits go straight back to the menu");
		// The same ending as after the last page: the music just started stops again and the menu
		// follows two seconds later.
		onCreditsFinished();
	}
	setControllerListener(nullptr);
}

void LevelAuthorsLogic::startPainting(WorldContent* content)
{
	_painter->setWhite();
	auto* skyBody = dynamic_cast<DefaultWorldObject*>(content->findObjectByName("SkyBody", getMissOwner()));
	if (SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr)
		_painter->onColor = [sky](int red, int green, int blue) {
			// The lambda keeps a raw pointer to the sprite, so the sprite must outlive the
			// painter's callback. The casts keep the low eight bits: 255 stays 255, but 256 would
			// become 0.
			sky->runAction(engine::TintTo::create(0.3f, static_cast<GLubyte>(red), static_cast<GLubyte>(green),
			                                      static_cast<GLubyte>(blue)));
		};
	else
		Logger::getInstance()->log("LevelAuthorsLogic - no sky sprite \"Sky1\"; the painter paints nothing");
	// The painter moves on every so often, whatever the pages do; mid-change it lets a step pass.
	auto paint = [this]() { _painter->advance(); };
	// The delays add up: the tardis gets its chance at 10 s, and the painter advances at 50, 100,
	// 160 and 220 s.
	runAct(new SequenceAct({new DelayAct(10.0f), new SimpleAct([this]() {
		                        if (_tardis)
			                        _tardis->tryAppear();
	                        }),
	                        new DelayAct(40.0f), new SimpleAct(paint), new DelayAct(50.0f), new SimpleAct(paint),
	                        new DelayAct(60.0f), new SimpleAct(paint), new DelayAct(60.0f), new SimpleAct(paint)}));
}

void LevelAuthorsLogic::lookThroughTelescope()
{
	auto* telescope = dynamic_cast<BaseWorldObject*>(findNamedObject("Telecope13"));
	// A real telescope with its camera point flies the view out; otherwise the camera rests on it.
	auto* lookout = dynamic_cast<Telescope*>(telescope);
	if (lookout && lookout->getCameraPoint())
	{
		lookout->startLooking();
		return;
	}
	b2Body* body = telescope ? telescope->getMainBody() : nullptr;
	if (!body || !_cameraNode)
	{
		Logger::getInstance()->log("LevelAuthorsLogic - no telescope \"Telecope13\"; the camera stays where it is");
		return;
	}
	const b2Vec2 position = body->GetPosition();
	_cameraNode->setPosition(metersToPixels(position.x, position.y));
	// Box2D angles are radians and counterclockwise, while the node takes degrees with the
	// opposite sign: a body at pi/2 gives a rotation of -90.
	_cameraNode->setRotation(-body->GetAngle() * 180.0f / static_cast<float>(M_PI));
	if (_world)
	{
		// The sign is turned back here, so the world receives the body's own angle in degrees, +90
		// for the example above.
		_world->seedCamera(_cameraNode->getPosition(), -_cameraNode->getRotation(), _cameraNode->getScale());
		_world->updateCamera(1.0f);
	}
	if (_baseCameraHandler)
		setCameraHandler(_baseCameraHandler);
}

void LevelAuthorsLogic::onCreditsFinished()
{
	// Makes the ending happen once, however often it is called; a second call would queue another
	// exit.
	if (_finished)
		return;
	_finished = true;
	PlayReport::get().noteFinished();
	if (_frontLayer)
		_frontLayer->fadeBlackTo(2.0f, 4.0f, 4.0f, 255.0f);
	// Stopped but not deleted; the destructor still owns it.
	if (_authorsSound)
		_authorsSound->stop();
	runAct(new SequenceAct({new DelayAct(2.0f), new SimpleAct([this]() { exitToMenu(); })}));
}
