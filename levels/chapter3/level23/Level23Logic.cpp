/*
 * Sets up the puzzles and the fights of the level as callbacks on objects found by name, and runs
 * the longer scenes as acts. The painter's button moves the colour on, and each finished change
 * decides whether the light wall lets things through. Enemies are gathered twice for two uses: by
 * type for the shock wave of a strong knife blow, and by numbered name for the slow motion at
 * their death. The Other's event and the portal exit are guarded so that each runs once. A missing
 * object switches off only its own part, since the pointers are tested before use.
 */
#include "levels/chapter3/level23/Level23Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/scripted/OtherBroJumpPortalStateController.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "content/WorldContent.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "creatures/dog/Dog.h"
#include "level/creatures/DogLevelSetup.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "creatures/headless/Headless.h"
#include "level/creatures/HeadlessSetup.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestHandler.h"
#include "level/creatures/SpiderLevelSetup.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/chapter3/ChapterThreeScriptSteps.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/draggables/DogPile.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/damage/PlayerAttackType.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/QueueEntity.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
constexpr int kLevel23FacingRight = 2;
// Even, so by the test in onPainterButtonPushed it is a resting colour and not a change under way.
constexpr int kLevel23PainterRed = 4;
} // namespace

Level23Logic::Level23Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level23Logic::~Level23Logic()
{
	ChapterThreeScriptSteps::dropShake(&_portalShake);
	if (_music)
	{
		// The manager gives the sound up before the delete, so that it does not keep a pointer to
		// freed memory.
		_music->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_music);
		delete _music;
		_music = nullptr;
	}
	if (_player)
	{
		// The hooks capture this and must not outlive the logic, or the next knife blow would call
		// a destroyed object.
		_player->hooks[Player::onKnifeStrongGroundHit] = nullptr;
		_player->hooks[Player::onKnifeWeakGroundHit] = nullptr;
	}
}

// A failed lookup is stored as null and not tried again. The cast is made on each call, so asking
// for a known name under the wrong type also gives null. The map does not own the objects.
template <typename T>
T* Level23Logic::findNamed(const std::string& name)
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

void Level23Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_music = sounds->createSound("LEVEL_22_MUSIC", SoundGroup::Game);
		_music->setParameterValue("level_23", 1.0f);
		_music->start();
	}
	setupPlayerAppearance();
	collectSpiders(*this);
	if ((_portal = findNamed<Portal>("Portal")))
		_portal->enterCallback = [this]() { startPortalExit(); };
	setupPainter();
	setupPriest();
	restoreDefaultControls();
	HeadlessSetup::setupHeadlessEnemies(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	ArmorMonsterSetup::setupArmorMonsters(this);
	FlyMonsterSetup::setupFlyMonsters(this);
	setupDogEnemies(*this);
	setupOther();
	runAct(ChapterThreeScriptSteps::lightExitOpening(*this, std::string()));
	if (_player)
	{
		_player->hooks[Player::onKnifeWeakGroundHit] = [this]() { onKnifeGroundHit(false); };
		_player->hooks[Player::onKnifeStrongGroundHit] = [this]() { onKnifeGroundHit(true); };
	}
	// The lists are filled here and read later by shockWaveTick; a blow before this point would
	// find them empty.
	collectEnemies();
	setupKillReactions();
	if ((_dogPile = findNamed<DogPile>("DogPile")))
		_dogPile->onFallen = [this](DogPile*) { onDogPileFallen(); };
	// The names count from 1 and the array from 0: i = 0 finds RopeToCut1. A rope that is missing
	// stays null, which cutRope accepts.
	for (int i = 0; i < 3; ++i)
		_ropes[i] = findNamed<RopeDeadDog>("RopeToCut" + std::to_string(i + 1));
}

// ---- the painter and the light wall ----

void Level23Logic::setupPainter()
{
	// Done before onColor and onStep are set, so this first white neither tints the sky nor
	// touches the light wall through them.
	if ((_painter = findNamed<Painter>("Painter")))
		_painter->setWhite();
	if (auto* skyBody = findNamed<DefaultWorldObject>("SkyBody"))
		_sky = skyBody->findSprite("Sky1");
	if (_painter)
		_painter->onColor = [this](int r, int g, int b) {
			// The sky follows the painter's colour over 0.3 s. The three values must lie in 0 to
			// 255, because the cast keeps only their low eight bits.
			if (_sky)
				_sky->runAction(engine::TintTo::create(0.3f, static_cast<GLubyte>(r), static_cast<GLubyte>(g),
				                                       static_cast<GLubyte>(b)));
		};
	if ((_painterButton = findNamed<ButtonCatcher>("ButtonPainter")))
	{
		_painterButton->setOn();
		_painterButton->onPushedOn = [this](ButtonCatcher*) { onPainterButtonPushed(); };
	}
	// Solid at every start, whatever the painter's colour was when the level was saved.
	if ((_lightWall = findNamed<LightWall>("RightLightWall")))
		_lightWall->setSolid();
	// Set after the wall has been made solid, so from here on only a finished change of the
	// painter decides about it.
	if (_painter)
		_painter->onStep = [this](Painter*) { onPainterSettled(); };
}

void Level23Logic::onPainterButtonPushed()
{
	if (!_painter)
		return;
	// Even states are resting colours and odd ones are changes: 2 goes on to advance, 3 is
	// ignored. Negative states need their own test, since -1 % 2 is -1 in C++ and not 1.
	const int state = _painter->getPainterState();
	// A press during a change is lost; the button comes back on by itself.
	if (state < 0 || state % 2 == 1)
		return;
	_painter->advance();
	// An accepted push switches the button on again at once, since onPushedOn answers only to a
	// button that is on.
	if (_painterButton)
		_painterButton->setOn();
}

void Level23Logic::onPainterSettled()
{
	if (!_lightWall || !_painter)
		return;
	// Decided anew after each change, so the wall shuts again when the painter moves on from red.
	if (_painter->getPainterState() == kLevel23PainterRed)
		_lightWall->setPassable();
	else
		_lightWall->setSolid();
}

// ---- the dog pile ----

void Level23Logic::cutRope(RopeDeadDog* rope)
{
	if (!rope)
		return;
	if (b2Joint* joint = rope->getCutJoint())
	{
		rope->destroyJoint(joint);
		// Forgotten after it is destroyed, so a second cut of the same rope does not destroy the
		// joint twice. The crack is played even when no joint was left.
		rope->setCutJoint(nullptr);
	}
	if (b2Body* body = rope->getMainBody())
		rope->playSoundOnBody(body, "DOG_BONE_CRACK", true);
}

void Level23Logic::onDogPileFallen()
{
	// Counted from the fall, the ropes are cut at 0, 0.2 and 0.4 s. Each step reads its rope when
	// it runs, and a missing one leaves the timing of the others as it is.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { cutRope(_ropes[0]); }),
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { cutRope(_ropes[1]); }),
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { cutRope(_ropes[2]); }),
	}));
}

// ---- the priest and the corpse wall ----

void Level23Logic::setupPriest()
{
	auto* priest = findNamed<Priest>("Priest");
	auto particles = [this](const char* name) { return findNamedParticles(name); };
	if (priest)
	{
		priest->groundHitParticles = particles("PriestHitGroundParticles");
		priest->bloodHitParticles = particles("PriestBloodHit");
		priest->bloodDeadParticles = particles("PriestBloodDead");
	}
	auto* wall = findNamed<CorpseWall>("CorpseWall");
	// The wall is a local, so its pointer is captured by value. Without a wall the priest's death
	// has no effect here.
	if (priest)
		priest->deathCallback = [wall](Priest*) {
			if (wall)
				wall->setDeathPriest();
		};
	// Marked for a resurrection the priest of this level does not perform: the marks only give
	// the creatures their resurrection burst.
	for (int k = 1; k <= 5; ++k)
		if (auto* headless = findNamed<Headless>("Headless" + std::to_string(k)))
		{
			headless->resurrectable = true;
			headless->hitParticles = particles(("HeadlessResurrectParticles" + std::to_string(k)).c_str());
		}
	// Tested only now because the marks above are given with or without a priest, while the
	// handler needs one.
	if (!priest)
		return;
	_priestHandler = new PriestHandler(priest, _player);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_priestHandler);
	addLogicHandler(_priestHandler);
}

// ---- combat ----

void Level23Logic::collectEnemies()
{
	// Without content the three lists stay empty and a shock wave finds nobody to hit.
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	_headlessEnemies = content->findObjectsByType("Headless");
	_dogEnemies = content->findObjectsByType("Dog");
	_headlessFastEnemies = content->findObjectsByType("HeadlessFast");
}

void Level23Logic::setupKillReactions()
{
	// Only thirteen numbered creatures slow the game down when they die: five headless, two fast
	// headless and six dogs. Others of the same types still take the shock wave, because
	// collectEnemies goes by type.
	for (int k = 1; k <= 5; ++k)
		if (auto* headless = findNamed<Headless>("Headless" + std::to_string(k)))
			headless->onDeath = [this]() { onNamedKill(); };
	for (int k = 1; k <= 2; ++k)
		if (auto* fast = findNamed<HeadlessFast>("HeadlessFast" + std::to_string(k)))
			fast->onDeath = [this]() { onNamedKill(); };
	for (int k = 1; k <= 6; ++k)
		if (auto* dog = findNamed<Dog>("Dog" + std::to_string(k)))
			dog->onDeath = [this]() { onNamedKill(); };
}

void Level23Logic::onNamedKill()
{
	runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
	runSlowMotion(_music, 0.1f, 0.2f, 0.1f, 0.4f);
}

void Level23Logic::onKnifeGroundHit(bool heavy)
{
	ChapterThreeScriptSteps::knifeImpact(*this, heavy);
	// A weak blow ends with the impact. A strong one adds a delay whose callback is the tick, so
	// the wave lasts exactly as long as the 0.4 s delay.
	if (heavy)
		runAct(new SequenceAct({new DelayAct(0.4f, [this](float) { shockWaveTick(); })}));
}

void Level23Logic::shockWaveTick()
{
	ChapterThreeScriptSteps::shockWaveTick(_player, {&_headlessEnemies, &_headlessFastEnemies, &_dogEnemies});
}

// ---- the Other and the portal ----

void Level23Logic::setupOther()
{
	_otherEvent = findNamed<EventBody>("OtherEvent");
	if ((_other = findNamed<OtherBro>("Other")))
	{
		if (BodyMovementController* movement = _other->getMovementController())
			movement->facing = kLevel23FacingRight;
		_other->setState(new OtherBroStandingEmptyStateController());
		// Reads the body's position at the moment of the leap, so the portal's effect appears
		// where the Other then is.
		_other->onPortalJump = [this]() {
			b2Body* body = _other ? _other->getMainBody() : nullptr;
			if (_portal && body)
				_portal->playEnterEffect(body->GetPosition().x, body->GetPosition().y);
		};
	}
	if (_otherEvent)
		_otherEvent->enterHook = [this]() { onOtherEvent(); };
}

void Level23Logic::onOtherEvent()
{
	if (!_otherEvent || !_otherEvent->isActive())
		return;
	// The inactive flag is what makes this happen once; later entries return at the test above.
	_otherEvent->setActive(false);
	if (_other)
		_other->setState(new OtherBroJumpPortalStateController());
}

void Level23Logic::startPortalExit()
{
	if (_portalExitRunning || !_portal)
		return;
	// Raised before the act starts and not lowered in this class, so a second entry into the
	// portal does not run the exit twice.
	_portalExitRunning = true;
	// The fixed camera: it stops following the player and only shows where the glide takes it.
	runAct(ChapterThreeScriptSteps::portalExit(*this, _portal, getBaseCameraHandler(), &_portalShake));
}
