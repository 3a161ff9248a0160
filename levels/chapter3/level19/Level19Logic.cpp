/*
 * Runs level 19 by finding named world objects once at set-up and hanging callbacks on them, after
 * which play is driven by those callbacks. The button hook moves the trap doors and ceiling, the
 * contact hook reroutes one spider, and the bell hook feeds the eye-lock opener, whose own hook
 * opens the gate. A missing object leaves its pointer null, and the steps that need it are
 * skipped. The hooks capture this script, so the destructor clears those on the button, event
 * body, bell, pile and opener. One flag, the spider's route change, is saved.
 */
#include "levels/chapter3/level19/Level19Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/spider/Spider.h"
#include "level/creatures/SpiderLevelSetup.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/receivers/Bell.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/switches/UpdownSwitcher.h"
#include "objects/triggers/CustomEventBody.h"
#include "view/camera/PerlinShakeAction.h"
#include "world/damage/DamageInfo.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

namespace
{
// A spider's bite (SpiderDamageInfo).
constexpr int kLevel19SpiderDamageType = 16;
// Store achievement "LVL19_SPIDER_BELL", by table index.
constexpr int kLevel19SpiderBellAchievement = 24;
// Serves both as the movement group to set and as the test for whether the spider is already on
// it.
const char* const kLevel19SecondRoute = "Two";
// Gate states from "Opening" on.
constexpr int kLevel19GateOpening = 4;
} // namespace

Level19Logic::Level19Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level19Logic::~Level19Logic()
{
	// The objects outlive the script by a moment: none of them may call back into it.
	if (_trapButton)
		_trapButton->onPushed = nullptr;
	if (_spiderPuzzleEventBody)
		_spiderPuzzleEventBody->beginContactHook = nullptr;
	if (_spiderBell)
		_spiderBell->onStruck = nullptr;
	// Mirrors the condition in setupSpiderPile: these three hooks are set only when both objects
	// exist.
	if (_pileUpdownSwitcher && _pileMovingBlock)
	{
		_pileUpdownSwitcher->onSwitchedDown = nullptr;
		_pileUpdownSwitcher->onSwitchedUp = nullptr;
		_pileMovingBlock->onWaitElapsed = nullptr;
	}
	if (_eyeLockOpener)
		_eyeLockOpener->onOpened = nullptr;
	if (!_musicSound)
		return;
	_musicSound->stop();
	// Taken off the manager's list before the delete, so the manager is not left with a dangling
	// pointer to it.
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(_musicSound);
	delete _musicSound;
	_musicSound = nullptr;
}

template <typename T>
T* Level19Logic::findNamed(const char* name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	// A failed lookup is cached as null too, so later calls neither search nor log again. An
	// object of the wrong kind is cached as found, and the cast below turns it into null for this
	// T.
	if (known == _named.end())
	{
		WorldObject* found = findNamedObject(name);
		if (found && !dynamic_cast<T*>(found))
			Logger::getInstance()->log(std::string("Level19Logic - ") + name +
			                           " is not of the kind the script needs: its steps are skipped");
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

void Level19Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
		if ((_musicSound = sounds->createSound("LEVEL_17_MUSIC", SoundGroup::Game)))
		{
			// The level-19 layer plays from the first note.
			_musicSound->setParameterValue("level_19", 1.0f);
			// Started after the parameter is set, as the layer has to be in place at the first
			// note.
			_musicSound->start();
		}
	setupPlayerAppearance();
	FlyMonsterSetup::setupFlyMonsters(this);
	ArmorMonsterSetup::setupArmorMonsters(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	// Filled before the bell is wired, since onSpiderBellHit walks this list to raise the alarm.
	_levelSpiders = collectSpiders(*this);
	setupSpiderHandlers(*this);
	setupTraps();
	setupSpiderBell();
	setupSpiderPile();
	setupHome();
	restoreDefaultControls();
	setupArmorMonsterHooks();
	setupAct3HomeDoor(std::string());
}

void Level19Logic::finishLevel()
{
	runLevelEndSequence("HELLO_WORLD");
}

ObjectState* Level19Logic::save()
{
	Json::Value state(Json::objectValue);
	state["_spiderChangeGroupEventActive"] = _spiderChangeGroupEventActive;
	return new ObjectState(state, &getStateKey());
}

bool Level19Logic::load(ObjectState* state)
{
	// No state at all reads as a JSON null, which fails isObject below and leaves the flag false.
	const Json::Value& saved = state ? state->getState() : Json::Value::nullSingleton();
	// The isObject test has to come first, because looking up a key in a JSON array or number is
	// an error. The value must be a real boolean: a stored 1 fails isBool and reads as false.
	_spiderChangeGroupEventActive = saved.isObject() && saved["_spiderChangeGroupEventActive"].isBool() &&
	                                saved["_spiderChangeGroupEventActive"].asBool();
	return true;
}

// ---- the trap corridor ----

void Level19Logic::setupTraps()
{
	_doorOutTrap = findNamed<PrismaticMechanism>("DoorOutTrap");
	_doorInTrap = findNamed<PrismaticMechanism>("DoorInTrap");
	_deadlyCeiling = findNamed<PrismaticMechanism>("DeadlyCeiling");
	_trapButton = findNamed<PrismaticButton>("TrapButton");
	// The starting pose is the reverse of the sprung one: onTrapButtonPressed swaps the limits of
	// both doors.
	if (_doorOutTrap)
		_doorOutTrap->moveToUpperLimit();
	if (_doorInTrap)
		_doorInTrap->moveToLowerLimit();
	// Held where it hangs until the trap springs.
	if (_deadlyCeiling)
		_deadlyCeiling->onUpperLimitReached();
	if (_trapButton)
		_trapButton->onPushed = [this](PrismaticButton* button) { onTrapButtonPressed(button); };
}

void Level19Logic::onTrapButtonPressed(PrismaticButton*)
{
	if (_doorInTrap)
		_doorInTrap->moveToUpperLimit();
	if (_doorOutTrap)
		_doorOutTrap->moveToLowerLimit();
	if (_deadlyCeiling)
		_deadlyCeiling->moveToLowerLimit();
}

// ---- the pile and the spider's route ----

void Level19Logic::setupSpiderPile()
{
	_pileMovingBlock = findNamed<BigMovingBlock>("PileMovingBlock");
	_pileUpdownSwitcher = findNamed<UpdownSwitcher>("PileUpdownSwitcher");
	if (_pileMovingBlock)
		_pileMovingBlock->stopAtLowerLimit();
	// The lambdas use both pointers unchecked, so they are installed only when both were found.
	if (_pileUpdownSwitcher && _pileMovingBlock)
	{
		_pileUpdownSwitcher->onSwitchedDown = [this]() { _pileMovingBlock->moveToLowerLimit(); };
		_pileUpdownSwitcher->onSwitchedUp = [this]() { _pileMovingBlock->moveToUpperLimit(); };
		// A block sent up comes back down by itself once it has waited at the top.
		_pileMovingBlock->onWaitElapsed = [this]() { _pileUpdownSwitcher->switchDown(); };
	}
	_spiderPile = findNamed<Spider>("SpiderPile");
	_spiderPuzzleEventBody = findNamed<CustomEventBody>("SpiderPazzleEventBody");
	if (_spiderPuzzleEventBody)
		_spiderPuzzleEventBody->beginContactHook = [this](b2Fixture* fixture) { onSpiderPuzzleContact(fixture); };
}

void Level19Logic::onSpiderPuzzleContact(b2Fixture* fixture)
{
	if (!fixture || !_spiderPile || _spiderChangeGroupEventActive)
		return;
	// Only the spider's jaws on its back mark the place, not its legs or anyone else.
	b2Body* attackBody = _spiderPile->getAttackBody();
	if (!attackBody || fixture->GetBody() != attackBody)
		return;
	if (_spiderPile->getMovementGroupName() != kLevel19SecondRoute)
		_spiderPile->setMovementGroup(kLevel19SecondRoute);
	// Set even when the spider was already on the route, so later contacts return early, and
	// save() carries that into a continue.
	_spiderChangeGroupEventActive = true;
}

// ---- the spider bell and its gate ----

void Level19Logic::setupSpiderBell()
{
	// Several locks share one name, so the content is asked directly; findNamed keeps a single
	// object per name.
	std::vector<EyeLock*> eyeLocks;
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByName("SpiderEyeLock"))
			if (auto* eyeLock = dynamic_cast<EyeLock*>(object))
				eyeLocks.push_back(eyeLock);
	if (eyeLocks.empty())
		Logger::getInstance()->log("Level19Logic - no object SpiderEyeLock: the spider gate opens from no bite");
	_spiderBell = findNamed<Bell>("SpiderBell");
	_spiderGate = findNamed<Gate>("SpiderGate");
	// A continue has restored the gate already: one the spiders opened stays open, and its
	// opener counts as done, so no bite opens it a second time.
	const bool openedBefore = _spiderGate && _spiderGate->getState() >= kLevel19GateOpening;
	// With the threshold at 4, a gate restored in state 3 is closed again here, while one in state
	// 4 or above is left alone.
	if (_spiderGate && !openedBefore)
		_spiderGate->setClosed();
	_eyeLockOpener = new SpiderEyeLockGateOpener(eyeLocks, 0);
	// Done before onOpened is assigned below, so restoring the opener cannot call the gate's
	// open().
	_eyeLockOpener->setOpened(openedBefore);
	addLogicHandler(_eyeLockOpener);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_eyeLockOpener);
	if (_spiderBell)
		_spiderBell->onStruck = [this](DamageInfo* info) { onSpiderBellHit(info); };
	_eyeLockOpener->onOpened = [this]() {
		if (_spiderGate)
			_spiderGate->open();
	};
}

// A blow with no info, or of another damage type, skips the lock and the achievement but still
// raises the alarm.
void Level19Logic::onSpiderBellHit(DamageInfo* info)
{
	if (info && info->getType() == kLevel19SpiderDamageType)
	{
		if (_eyeLockOpener)
			_eyeLockOpener->registerHit(info->getDamage());
		// Lasts as long as this script object, as save() does not write it.
		if (!_spiderBellAchieved)
		{
			_spiderBellAchieved = true;
			if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
				achievements->unlock(kLevel19SpiderBellAchievement);
		}
	}
	b2Body* bell = _spiderBell ? _spiderBell->getMainBody() : nullptr;
	// Without a body there is no place to call the spiders to; the bite has already been
	// registered by then.
	if (!bell)
		return;
	const b2Vec2 at = bell->GetPosition();
	for (Spider* spider : _levelSpiders)
		if (spider)
			spider->raiseAlarm(at.x, at.y);
}

// ---- the armoured monsters' ground hits ----

void Level19Logic::setupArmorMonsterHooks()
{
	for (const char* name : {"ArmorMonster1", "ArmorMonster2"})
		if (auto* monster = findNamed<ArmorMonster>(name))
		{
			monster->weakGroundHitCallback = [this]() { onArmorWeakGroundHit(); };
			monster->strongGroundHitCallback = [this]() { onArmorStrongGroundHit(); };
		}
}

void Level19Logic::onArmorWeakGroundHit()
{
	groundHit(5.0f, 0.1f, 0.2f, 0.1f);
}

void Level19Logic::onArmorStrongGroundHit()
{
	groundHit(17.5f, 0.2f, 0.3f, 0.2f);
}

// Both hits share the shake's first and last arguments and differ in speed and in the shader's
// timing: the weak one takes 0.1 + 0.2 + 0.1 = 0.4 in all, the strong one 0.2 + 0.3 + 0.2 = 0.7.
// The shader part runs even when there is no camera node.
void Level19Logic::groundHit(float shakeSpeed, float rise, float hold, float fall)
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, shakeSpeed, 1.2f));
	runShaderParamRise(rise, hold, fall);
}
