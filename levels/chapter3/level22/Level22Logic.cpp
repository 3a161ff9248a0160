/*
 * Joins the named objects of the level through callbacks and leaves the staged scenes to acts.
 * setupLevel finds the objects, starts the music and the saws and hangs a lambda on each trigger;
 * afterwards control comes back through those lambdas. A button push overloads the catcher and
 * lowers the island, and the catcher's switching off raises it again. The event body and the
 * portal each start their scene once, guarded by the body's active flag and by _portalExitRunning.
 * An object of the level may be missing, so the pointers are tested before use.
 */
#include "levels/chapter3/level22/Level22Logic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/scripted/OtherBroJumpPortalStateController.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter3/ChapterThreeScriptSteps.h"
#include "levels/tools/SawContinueHold.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/moons/Catcher.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/scripted/PlayerPortalStateController.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/camera/PlayerCameraHandler.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <vector>

namespace
{
constexpr float kLevel22SawSpeed = 4.0f;
constexpr int kLevel22OtherFacingLeft = 1;
constexpr int kLevel22CatcherWaiting = 1;
} // namespace

Level22Logic::Level22Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level22Logic::~Level22Logic()
{
	ChapterThreeScriptSteps::dropShake(&_exitShake);
	if (_levelMusic)
	{
		// Stopped and taken out of the manager before the delete, so that the manager is not left
		// with a pointer to freed memory.
		_levelMusic->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_levelMusic);
		delete _levelMusic;
		_levelMusic = nullptr;
	}
	if (_player)
	{
		// Both hooks capture this; left in place, a knife blow after the logic is gone would call
		// into a destroyed object.
		_player->hooks[Player::onKnifeStrongGroundHit] = nullptr;
		_player->hooks[Player::onKnifeWeakGroundHit] = nullptr;
	}
}

// The map keeps the plain object and the cast is made on each call, so an object of another type
// gives null just as a missing one does. The map does not own what it points to.
template <typename T>
T* Level22Logic::findNamed(const char* name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	if (known == _named.end())
	{
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

void Level22Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_levelMusic = sounds->createSound("LEVEL_22_MUSIC", SoundGroup::Game);
		_levelMusic->setParameterValue("level_22", 1.0f);
		_levelMusic->start();
	}
	setupSaws();
	setupIsland();
	if ((_portal = findNamed<Portal>("Portal")))
		_portal->enterCallback = [this]() { startPortalExit(); };
	setupOther();
	restoreDefaultControls();
	runAct(ChapterThreeScriptSteps::lightExitOpening(*this, scriptwords::level22::HERO_RAGE_2));
	if (_player)
	{
		_player->hooks[Player::onKnifeStrongGroundHit] = [this]() { onKnifeGroundHit(true); };
		_player->hooks[Player::onKnifeWeakGroundHit] = [this]() { onKnifeGroundHit(false); };
	}
}

void Level22Logic::setupSaws()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	std::vector<SawMotors*> saws;
	for (WorldObject* object : content->findObjectsByName("SawMotor"))
		if (auto* saw = dynamic_cast<SawMotors*>(object))
			saws.push_back(saw);
	std::vector<SawPlatform*> platforms;
	for (WorldObject* object : content->findObjectsByName("SawPlatform"))
		if (auto* platform = dynamic_cast<SawPlatform*>(object))
			platforms.push_back(platform);
	if (platforms.size() > saws.size())
		Logger::getInstance()->log("Level22Logic - more saw platforms than saws: the extra platforms stay without one");
	// Paired by position in the two lists: with three platforms and two saws, platforms 0 and 1
	// get saws 0 and 1 and platform 2 gets none.
	for (size_t i = 0; i < platforms.size() && i < saws.size(); ++i)
		platforms[i]->setMotors(saws[i]);
	// Every saw runs, also one that no platform was left for.
	for (SawMotors* saw : saws)
	{
		saw->start();
		saw->runAt(kLevel22SawSpeed);
	}
	SawContinueHold::holdThroughOpening(*this, saws);
}

void Level22Logic::setupIsland()
{
	if (auto* button = findNamed<ButtonCatcher>("ButtonCatcher"))
	{
		button->setOn();
		button->onPushedOn = [this](ButtonCatcher*) { onCatcherButtonPushed(); };
	}
	// A continue finds the island and the catcher as its records left them (the island may be
	// down already); only a new game starts the puzzle from the top.
	const bool fresh = !isContinued();
	// The lookup stands first in the condition, so _island is filled on a continue too and only
	// the move is skipped.
	if ((_island = findNamed<PrismaticMechanism>("IslandPrismatic")) && fresh)
		_island->moveToUpperLimit();
	if ((_catcher = findNamed<Catcher>("Catcher")))
	{
		// Switched off before the hook goes in: this first switch-off leaves the island alone.
		if (fresh)
			_catcher->switchOff();
		// The way back up: onCatcherButtonPushed lowers the island, and the catcher's switching
		// off lifts it. The island is read when the hook fires, not when it is set.
		_catcher->onSwitchedOff = [this]() {
			if (_island)
				_island->moveToUpperLimit();
		};
	}
}

void Level22Logic::setupOther()
{
	_otherEvent = findNamed<EventBody>("OtherEvent");
	if ((_other = findNamed<OtherBro>("Other")))
	{
		if (BodyMovementController* movement = _other->getMovementController())
			movement->facing = kLevel22OtherFacingLeft;
		_other->setState(new OtherBroStandingEmptyStateController());
		// The effect is placed where the Other's body stands at the moment of the leap, so it
		// needs both the portal and the body.
		_other->onPortalJump = [this]() {
			b2Body* body = _other ? _other->getMainBody() : nullptr;
			if (_portal && body)
				_portal->playEnterEffect(body->GetPosition().x, body->GetPosition().y);
		};
	}
	if (_otherEvent)
		_otherEvent->enterHook = [this]() { onOtherEvent(); };
}

void Level22Logic::onOtherEvent()
{
	if (!_otherEvent || !_otherEvent->isActive())
		return;
	// Switching the body off makes the event happen once: the next entry stops at the test above.
	// It is spent even when the Other is missing.
	_otherEvent->setActive(false);
	if (_other)
		_other->setState(new OtherBroJumpPortalStateController());
}

void Level22Logic::onCatcherButtonPushed()
{
	// In any other state the push does nothing at all: no overload, no sound and no move of the
	// island.
	if (!_catcher || _catcher->getState() != kLevel22CatcherWaiting)
		return;
	_catcher->overloadLite();
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget("LEVEL_4_CLOUD_APPEAR", SoundGroup::Game);
	if (_island)
		_island->moveToLowerLimit();
}

void Level22Logic::onKnifeGroundHit(bool heavy)
{
	ChapterThreeScriptSteps::knifeImpact(*this, heavy);
}

void Level22Logic::startPortalExit()
{
	if (_portalExitRunning || !_portal)
		return;
	// Set before the act starts and not cleared in this class, so walking into the portal again
	// cannot start a second exit. The address of _exitShake goes along so that the shared steps
	// work on the field the destructor drops.
	_portalExitRunning = true;
	runAct(ChapterThreeScriptSteps::portalExit(*this, _portal, nullptr, &_exitShake));
}
