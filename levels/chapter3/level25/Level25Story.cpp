// The walk of level 25 up to the battle: the opening, the knife's ground hits, the unborns, the
// Other with the dark core, the princess's fall and transformation, and the final blow.
#include "levels/chapter3/level25/Level25Logic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/TimeIncreaser.h"
#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroStateController.h"
#include "bosses/otherbro/scripted/OtherBroDarkWaveEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroTeleportInEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroTeleportOutEmptyStateController.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "content/WorldContent.h"
#include "creatures/princess/PrincessFog.h"
#include "creatures/princess/PrincessHuman.h"
#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornHandler.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/acts/SpawnAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "view/particles/PhysicsParticles.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "objects/receivers/Womb.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateTypeId.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/states/StandingStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "player/states/scripted/PlayerToPrincessStateController.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/camera/WorldCamera.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/lights/BodyOverlap.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>


namespace
{
using Level25StoryShader = CommonShaderEffectHelper::Parameter;

// Gives null for a null object, for one that is not a BaseWorldObject and for one without a body,
// so callers need only one test.
b2Body* level25Body(WorldObject* object)
{
	auto* owner = dynamic_cast<BaseWorldObject*>(object);
	return owner ? owner->getMainBody() : nullptr;
}

/// Moves the body without the display sliding from its old place.
void level25Snap(b2Body* body, const b2Vec2& position, float angle)
{
	if (!body)
		return;
	body->SetTransform(position, angle);
	if (BodyUserData* data = BodyUserData::of(body))
	{
		// The previous and the rendered place both become the new one, which leaves the display no
		// distance to blend across. Otherwise a body moved from x = 0 to x = 10 could be drawn
		// somewhere in between.
		data->previousX = data->renderedX = position.x;
		data->previousY = data->renderedY = position.y;
		data->previousAngle = data->renderedAngle = angle;
	}
}

void level25StartSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void level25SetActive(BaseCameraPoint* point, bool active)
{
	if (point)
		point->setActive(active);
}

// Sends a handler to Dismiss unless it is already idle, being dismissed or in phase 6, so a
// repeated call does not start the dismissal again.
void level25ToDying(UnbornHandler* handler)
{
	if (!handler)
		return;
	const int phase = handler->getState();
	if (phase != UnbornHandler::Idle && phase != UnbornHandler::Dismiss && phase != 6)
		handler->setState(UnbornHandler::Dismiss);
}
} // namespace

// ---- the opening ----

void Level25Logic::runOpening()
{
	// Without the dialog the steps fall at 0, 2.0, 2.5, 3.0 and 4.0 seconds. The controls come
	// back only after the dialog ends, and a held battle is released one second after that.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { introStart(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { sendPlayerCommand(PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    // Leads the values set by introStart back to the normal look. Begun at 2.5 seconds and
		    // lasting 1.5, the ramps end at 4.0, just as the hero starts to walk.
		    rampShader(static_cast<int>(Level25StoryShader::Blur), defaultBlur(), 1.5f);
		    rampShader(static_cast<int>(Level25StoryShader::Vignette), 0.05f, 1.5f);
		    rampShader(static_cast<int>(Level25StoryShader::Noise), 12.0f, 1.5f);
		    rampShader(static_cast<int>(Level25StoryShader::Grayscale), 0.0f, 1.5f);
		    sendPlayerCommand(PlayerCommandId::EmergeFromLight);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendPlayerCommand(PlayerCommandId::LightDustBurst); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { introWalkRight(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level25::OTHER_DIALOG_1)),
	    new SimpleAct([this]() {
		    setPlayerControlEnabled(true);
		    // Must come before the save below: it reads the battle's checkpoint from the same
		    // storage that save is about to write. The other way round, the states left by the
		    // set-up and the opening would replace the saved fight.
		    resumeSavedBattle();
		    if (StateFileStorage* storage = getStateStorage())
			    storage->save();
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { releaseSavedBattle(); }),
	}));
}

void Level25Logic::introStart()
{
	setPlayerControlEnabled(false);
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = 2;
		_player->setState(new PlayerLightExitStateController());
	}
	// Events are sent only when the Other has a state to receive them.
	if (_other && _other->getState())
	{
		int pace = OtherBroSpeedMode::Slow;
		_other->sendEvent(OtherBroEvent::Left, &pace);
		_other->sendEvent(OtherBroEvent::StopEmpty);
	}
	// These are set at once, not ramped, so the level opens already blurred and dark.
	setShader(static_cast<int>(Level25StoryShader::Blur), 35.0f);
	setShader(static_cast<int>(Level25StoryShader::Vignette), 1.5f);
	setShader(static_cast<int>(Level25StoryShader::Noise), 6.0f);
	setShader(static_cast<int>(Level25StoryShader::Grayscale), 0.5f);
}

void Level25Logic::introWalkRight()
{
	if (!_player)
		return;
	if (_player->getCurrentState())
	{
		float pace = 0.5f;
		_player->sendCommand(PlayerCommandId::MoveRight, &pace);
	}
	_player->stopMovement();
}

// ---- the knife ----

void Level25Logic::onKnifeWeakGroundHit()
{
	shake(0.1f, 15.5f, 1.2f);
	if (_frontLayer)
		_frontLayer->fadeBlackTo(0.1f, 0.05f, 0.1f, 0.05f);
	// In princess mode the shader pulse is left out, as it is in the unborns' callbacks. The shake
	// and the black fade play in both modes.
	if (!_princessMode)
		runShaderParamRise(0.1f, 0.2f, 0.1f);
}

void Level25Logic::onKnifeStrongGroundHit()
{
	shake(0.2f, 13.5f, 2.2f);
	if (_frontLayer)
		_frontLayer->fadeBlackTo(0.1f, 0.1f, 0.2f, 0.2f);
	if (!_princessMode)
		runShaderParamRise(0.2f, 0.3f, 0.2f);
	// The damage check is given to the 0.4-second delay as its callback instead of being called
	// here.
	runAct(new SequenceAct({new DelayAct(0.4f, [this](float dt) { damageUnbornsNearPlayer(dt); })}));
}

void Level25Logic::damageUnbornsNearPlayer(float)
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (!playerBody)
		return;
	// Goes through the full list of unborns in the level, not only the two that have handlers.
	for (Unborn* unborn : _unborns)
	{
		b2Body* body = unborn ? unborn->getMainBody() : nullptr;
		// The distance is measured between body positions, and an unborn at exactly 4 is still
		// hit.
		if (!body || b2Distance(body->GetPosition(), playerBody->GetPosition()) > 4.0f)
			continue;
		// The player's current attack serial goes into each message, so all the hits made in one
		// pass carry the same number.
		auto* info = new PlayerAttackDamageInfo(_player, 6, _player->attackSerial);
		info->damage = 2.0f;
		info->damagedFixture = body->GetFixtureList();
		info->damagingFixture = _player->getMainFixture();
		// The damage is pushed to the entity queue as a message and not subtracted from the unborn
		// here.
		EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(_player, unborn, info));
	}
}

// ---- the unborns ----

void Level25Logic::setupUnborns()
{
	_meatLeft = findNamed<WorldObject>("MeatLeft");
	_meatCenter = findNamed<WorldObject>("MeatCenter");
	_meatRight = findNamed<WorldObject>("MeatRight");
	auto* hit1 = findNamed<PhysicsParticles>("Unborn1HitParticles");
	auto* hit2 = findNamed<PhysicsParticles>("Unborn2HitParticles");
	auto* hard1 = findNamed<PhysicsParticles>("Unborn1HardDeathParticles");
	auto* hard2 = findNamed<PhysicsParticles>("Unborn2HardDeathParticles");
	auto* impact1 = findNamed<PhysicsParticles>("Unborn1Impact");
	auto* impact2 = findNamed<PhysicsParticles>("Unborn2Impact");
	_unborn1 = findNamed<Unborn>("Unborn1");
	_unborn2 = findNamed<Unborn>("Unborn2");
	// Emptied first, so that running the set-up again would not list an unborn twice.
	_unborns.clear();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByType("Unborn"))
			if (auto* unborn = dynamic_cast<Unborn*>(object))
				_unborns.push_back(unborn);
	// Each unborn's own hard-death emitter: its handler plays it only when it is set.
	const struct
	{
		Unborn* unborn;
		PhysicsParticles* hit;
		PhysicsParticles* impact;
		PhysicsParticles* hard;
		// Points at the member itself, so the loop can store the new handler in _unbornHandler1 or
		// _unbornHandler2.
		UnbornHandler** handler;
	} pairs[] = {{_unborn1, hit1, impact1, hard1, &_unbornHandler1}, {_unborn2, hit2, impact2, hard2, &_unbornHandler2}};
	for (const auto& pair : pairs)
	{
		// The handler of a missing unborn stays null; level25ToDying and loadFromCheckpoint both
		// skip a null one.
		if (!pair.unborn)
			continue;
		pair.unborn->hitParticles = pair.hit;
		pair.unborn->impactParticles = pair.impact;
		pair.unborn->hardDeathParticles = pair.hard;
		*pair.handler = new UnbornHandler(pair.unborn, _player);
		addLogicHandler(*pair.handler);
		// The handler joins the storage so that later saves include it. A checkpoint already read
		// has passed it by, which is why restoreLateHandlers reads its record again.
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(*pair.handler);
		// The callbacks look at _princessMode when the hit lands, so a change of mode takes effect
		// without setting them again.
		pair.unborn->strongHitCallback = [this]() {
			if (!_princessMode)
				runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
		};
		pair.unborn->weakHitCallback = [this]() {
			if (!_princessMode)
				runShaderParamsDip(0.1f, 0.2f, 0.1f, 0.3f);
		};
		pair.unborn->deathCallback = [this]() {
			if (!_princessMode)
				runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
		};
	}
}

void Level25Logic::dismissActiveUnborns()
{
	level25ToDying(_unbornHandler1);
	level25ToDying(_unbornHandler2);
}

// ---- the Other ----

void Level25Logic::setupOther()
{
	_other = findNamed<OtherBro>("Other");
	// The results are dropped, but findObject remembers them, and onOtherGetsDarkCore later asks
	// for the same four names.
	findNamed<WorldObject>("LeftColoumnHolder");
	findNamed<WorldObject>("RightColoumnHolder");
	findNamed<WorldObject>("MainColoumn");
	findNamed<WorldObject>("OtherDarkWaveEventBody");
	// This holds for the first use of the core, which starts the cut-scene. placeForBattle
	// replaces it with a callback that goes straight to the dark wave.
	if (_other)
		_other->onDarkCoreUsed = [this]() { onOtherGetsDarkCore(); };
	// checkDarkWaveKnockdown returns false on every path, so the watch never ends and covers the
	// waves of the cut-scene and of the battle alike.
	runAct(new ConditionAct([this](float dt) { return checkDarkWaveKnockdown(dt); }));
}

bool Level25Logic::checkDarkWaveKnockdown(float)
{
	if (!_player || !_other || !_other->getState() || _other->getStateId() != OtherBroStateId::DarkWaveEmpty)
		return false;
	// In any of these player states the wave does not knock the hero down.
	switch (static_cast<int>(_player->getStateType()))
	{
	case 0: case 3: case 6: case 7: case 8: case 9: case 10: case 11: case 34: case 35:
		return false;
	default:
		break;
	}
	if (_player->isTeleporting())
		return false;
	b2Body* playerBody = _player->getMainBody();
	b2Body* otherBody = _other->getMainBody();
	if (!playerBody || !otherBody)
		return false;
	// The wave's reach is read anew at each check. With the hero 6 away, a reach of 5 leaves him
	// standing and a reach of 6 knocks him down.
	if (b2Distance(playerBody->GetPosition(), otherBody->GetPosition()) > _other->getDarkWaveDistance())
		return false;
	BodyMovementController* movement = _player->getMovementController();
	const int facing = movement ? movement->facing : 1;
	// A hero who faces the Other falls backward and one who faces away falls forward, so both
	// times he falls away from the wave. Without a movement controller his facing counts as 1.
	knockPlayerDown(facing == _player->getDirectionTo(otherBody), 2.0f, 0.0f);
	return false;
}

// Plays the cut-scene of the first dark wave. The Other walks to his spot while the dialog runs,
// the wave spreads until it reaches the column and frees it, the princess cries, and a last dialog
// gives the controls back.
void Level25Logic::onOtherGetsDarkCore()
{
	WorldObject* eventBody = findNamed<WorldObject>("OtherDarkWaveEventBody");
	WorldObject* column = findNamed<WorldObject>("MainColoumn");
	auto* leftHolder = findNamed<WorldObject>("LeftColoumnHolder");
	auto* rightHolder = findNamed<WorldObject>("RightColoumnHolder");
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setPlayerControlEnabled(false);
		    sendPlayerCommand(PlayerCommandId::CloseInventory);
		    // The bars stay up between the cut-scene's dialogs.
		    if (_dialogLayer)
			    _dialogLayer->showFrames();
	    }),
	    new SpawnAct({
	        new ConditionAct([this, eventBody](float) {
		        // A missing Other ends the step, so the sequence is not left waiting for him.
		        if (!_other)
			        return true;
		        int pace = OtherBroSpeedMode::Slow;
		        // Sent again at each update until he reaches the spot, which keeps him walking.
		        _other->sendEvent(OtherBroEvent::Right, &pace);
		        b2Body* target = level25Body(eventBody);
		        // Without the spot the Other stops where he stands.
		        if (target && !bodiesOverlap(_other->getMainBody(), target))
			        return false;
		        _other->setState(new OtherBroStandingEmptyStateController());
		        return true;
	        }),
	        new DialogAct(_dialogLayer, getDialog(scriptwords::level25::OTHER_DIALOG_2)),
	    }),
	    new SimpleAct([this]() {
		    if (_other)
			    _other->setState(new OtherBroDarkWaveEmptyStateController());
	    }),
	    new ConditionAct([this, column, leftHolder, rightHolder](float) {
		    // Until the wave starts this step waits. If the Other or the column is missing it ends
		    // at once, so the dialog and the return of the controls still follow.
		    if (!_other || _other->getStateId() != OtherBroStateId::DarkWaveEmpty)
			    return !_other || !column;
		    b2Body* columnBody = level25Body(column);
		    b2Body* otherBody = _other->getMainBody();
		    if (!columnBody || !otherBody)
			    return true;
		    if (b2Distance(columnBody->GetPosition(), otherBody->GetPosition()) > _other->getDarkWaveDistance())
			    return false;
		    // Box2D lets two fixtures touch only if each one's category is in the other's mask.
		    // With category 0 the holder matches no mask, so it no longer supports what rests on
		    // it.
		    if (leftHolder)
			    leftHolder->setCategoryBits(0);
		    if (rightHolder)
			    rightHolder->setCategoryBits(0);
		    // The cast also gives null for a null holder, so the sound is skipped when the left
		    // one is missing.
		    if (auto* holder = dynamic_cast<BaseWorldObject*>(leftHolder); holder && holder->getMainBody())
			    holder->playSoundOnBody(holder->getMainBody(), "LVL_16_COLUMN_BREAK", true);
		    return true;
	    }),
	    new SimpleAct([this]() {
		    if (_princessHuman)
			    _princessHuman->setCryState();
		    // These ramps last 7 seconds and go on behind the 2-second pause and the dialog that
		    // follow.
		    rampShader(static_cast<int>(Level25StoryShader::Grayscale), 0.5f, 7.0f);
		    rampShader(static_cast<int>(Level25StoryShader::Noise), 6.0f, 7.0f);
	    }),
	    new DelayAct(2.0f),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level25::OTHER_DIALOG_3)),
	    new SimpleAct([this]() {
		    if (_dialogLayer)
		    {
			    _dialogLayer->hideFrames();
		    }
		    setPlayerControlEnabled(true);
	    }),
	}));
}

// Installed by placeForBattle, so it serves the waves of the battle and not the one in the
// cut-scene. It passes the core from the Other to a womb and then sends him away.
void Level25Logic::onOtherDarkWaveFinished()
{
	// Either womb, evenly, through the game's seedable source.
	Womb* womb = engine::RandomHelper::random_int(0, 1) == 0 ? _womb1 : _womb2;
	// The core is taken from the Other before a womb receives it, in the same order as in
	// startTransformation.
	if (_other && _darkCore)
		_other->resetItem(_darkCore);
	if (womb)
	{
		if (_darkCore)
			womb->applyItem(_darkCore);
		// The womb gives birth even when there is no core to put into it.
		womb->giveBirth();
	}
	runAct(new SequenceAct({new DelayAct(0.5f), new SimpleAct([this]() { otherTeleportIn(); })}));
}

void Level25Logic::otherTeleportIn()
{
	if (!_other)
		return;
	_other->setState(new OtherBroTeleportInEmptyStateController());
	// The 3.5-second wait starts only when the teleport reports its end, so the time he stays away
	// does not depend on how long the animation takes.
	_other->onTeleportInFinished = [this]() {
		runAct(new SequenceAct({new DelayAct(3.5f), new SimpleAct([this]() { otherTeleportOut(); })}));
	};
}

// Brings the Other out at the hero position farther from where he vanished. If his body or either
// spot is missing he is not moved and his state stays as it is.
void Level25Logic::otherTeleportOut()
{
	b2Body* otherBody = _other ? _other->getMainBody() : nullptr;
	b2Body* spot1 = level25Body(_playerPosition1);
	b2Body* spot2 = level25Body(_playerPosition2);
	if (!otherBody || !spot1 || !spot2)
		return;
	const float d1 = b2Distance(spot1->GetPosition(), otherBody->GetPosition());
	const float d2 = b2Distance(spot2->GetPosition(), otherBody->GetPosition());
	// With d1 = 3 and d2 = 12 he comes out at the second spot with facing 2. Equal distances
	// choose the second spot as well.
	b2Body* spot = d1 <= d2 ? spot2 : spot1;
	if (BodyMovementController* movement = _other->getMovementController())
		movement->facing = d1 <= d2 ? 2 : 1;
	// He is moved before the state changes, so the teleport-out begins at the new place.
	level25Snap(otherBody, spot->GetPosition(), spot->GetAngle());
	_other->setState(new OtherBroTeleportOutEmptyStateController());
}

// ---- the princess's fall and the transformation ----

void Level25Logic::setupPrincessHuman()
{
	if ((_princessHuman = findNamed<PrincessHuman>("PrincessHuman")))
	{
		_princessHuman->setWaitState();
		_princessHuman->transformationStartCallback = [this]() { level25StartSound(_transformationSound); };
		// Despite its name this callback turns on the boss's camera point; the falling sound is
		// started by onPrincessReached.
		_princessHuman->fallSoundCallback = [this]() { level25SetActive(_bossPrincessCameraPoint, true); };
		_princessHuman->landedCallback = [this]() { onPrincessHumanLanded(); };
	}
	if ((_princessEventBody = findNamed<EventBody>("PrincessEventBody")))
		_princessEventBody->enterHook = [this]() { onPrincessReached(); };
}

void Level25Logic::onPrincessReached()
{
	// Switched off first, so walking into the area again cannot start the fall a second time.
	if (_princessEventBody)
		_princessEventBody->setActive(false);
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startPrincessFall(); }),
	    new DelayAct(4.8f),
	    new SimpleAct([this]() { level25StartSound(_introFallingSound); }),
	}));
}

void Level25Logic::startPrincessFall()
{
	setPlayerControlEnabled(false);
	// The frames stay up through the fall and the transformation until placeForBattle hides them.
	if (_dialogLayer)
		_dialogLayer->showFrames();
	rampShader(static_cast<int>(Level25StoryShader::Vignette), 1.5f, 5.0f);
	if (_player)
	{
		_player->stopMovement();
		_player->setState(new PlayerToPrincessStateController());
	}
	if (_princessHuman)
		_princessHuman->setFallingState();
}

void Level25Logic::onPrincessHumanLanded()
{
	runAct(new SequenceAct({
	    new SimpleAct([]() {}),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { startTransformation(); }),
	}));
}

// Moves the core from the Other to the second womb, which gives birth in placeForBattle, and puts
// the fog, the boss and the human princess into their transformation states together. The boss's
// two callbacks then carry the story on to the battle.
void Level25Logic::startTransformation()
{
	if (_other && _darkCore)
		_other->resetItem(_darkCore);
	if (_womb2 && _darkCore)
		_womb2->applyItem(_darkCore);
	if (_princessFog)
		_princessFog->setTransformationMaskState();
	if (_bossPrincess)
		_bossPrincess->setTransformationState();
	if (_princessHuman)
		_princessHuman->setTransformationState();
	if (_bossPrincess)
	{
		_bossPrincess->onTransformationScream = [this]() { onTransformationScream(); };
		_bossPrincess->onTransformationFinished = [this]() { onTransformationFinished(); };
	}
}

void Level25Logic::onTransformationScream()
{
	// This shake has no end of its own; onTransformationFinished stops it through stopCamera.
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::createEndless(18.0f, 2.8f));
	// The blur climbs for 1 second, stays until 1.5 and is back to normal at 3.5, alongside the
	// flash sequence below.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    rampShader(static_cast<int>(Level25StoryShader::Blur), 35.0f, 1.0f);
		    pulseRgbShift(0.5f, 0.5f, 1.0f);
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { rampShader(static_cast<int>(Level25StoryShader::Blur), defaultBlur(), 2.0f); }),
	}));
	// Counted from the scream, the hero and the camera are moved at 2.0 seconds, after the white
	// flash has begun. The battle starts at 5.5, and the controls and the checkpoint follow at
	// 5.6.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhiteHold(1.5f, 3.5f, 4.0f);
	    }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    runAct(new SequenceAct({
		        new SimpleAct([this]() { placeForBattle(); }),
		        new DelayAct(3.5f),
		        new SimpleAct([this]() { startBattle(); }),
		        new DelayAct(0.1f),
		        new SimpleAct([this]() {
			        setPlayerControlEnabled(true);
			        // Saved after startBattle, so the record holds music config 1, by which
			        // setupLevel recognises a battle checkpoint. Only 0.1 seconds have passed,
			        // which is why resumeSavedBattle may find the Other still teleporting out.
			        if (StateFileStorage* storage = getStateStorage())
				        storage->save();
		        }),
		    }));
	    }),
	}));
}

void Level25Logic::onTransformationFinished()
{
	stopCamera();
	// The human princess and the fog are hidden but not removed, so their pointers stay usable.
	if (_princessHuman && _princessHuman->getSkeleton())
		_princessHuman->getSkeleton()->setVisible(false);
	if (_princessFog && _princessFog->getSkeleton())
		_princessFog->getSkeleton()->setVisible(false);
}

// Sets the scene during the white flash: the hero at the second position in his battle skin, the
// camera on him, the screen back to its normal look and the Other's callbacks changed over to the
// battle.
void Level25Logic::placeForBattle()
{
	setPlayerControlEnabled(false);
	if (_dialogLayer)
	{
		_dialogLayer->hideFrames();
	}
	b2Body* spot = level25Body(_playerPosition2);
	if (_player && spot)
	{
		_player->setTransform(spot->GetPosition().x, spot->GetPosition().y, spot->GetAngle());
		_player->setState(new StandingStateController());
		_player->setSkinMode(2);
		_player->applySkin();
	}
	// The boss's camera point is switched off before the camera is placed on the hero below.
	level25SetActive(_bossPrincessCameraPoint, false);
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (_cameraNode && playerBody)
	{
		const b2Vec2 p = playerBody->GetPosition();
		_cameraNode->setPosition(metersToPixels(p.x, p.y));
		// Turns the body's angle into degrees and takes off a quarter turn: an angle of 1.5708 is
		// 90 degrees and gives a camera rotation of 0.
		_cameraNode->setRotation(playerBody->GetAngle() * 57.29578f - 90.0f);
		// Taken twice, the jump is both the previous and the newest view: no blend from the old one.
		if (WorldCamera* camera = getWorldCamera())
		{
			camera->captureView();
			camera->captureView();
		}
	}
	if (_womb2)
		_womb2->giveBirth();
	rampShader(static_cast<int>(Level25StoryShader::Vignette), 0.05f, 1.0f);
	rampShader(static_cast<int>(Level25StoryShader::Noise), 12.0f, 2.0f);
	rampShader(static_cast<int>(Level25StoryShader::Grayscale), 0.0f, 1.0f);
	if (_other)
	{
		// From now on each use of the core goes straight to the dark wave, and the end of the wave
		// starts the round of womb, teleport in and teleport out.
		_other->onDarkCoreUsed = [this]() {
			if (_other)
				_other->setState(new OtherBroDarkWaveEmptyStateController());
		};
		_other->onDarkWaveFinished = [this]() { onOtherDarkWaveFinished(); };
	}
}

void Level25Logic::startBattle()
{
	b2Body* spot = level25Body(_playerPosition2);
	if (_other && _other->getMainBody() && spot)
	{
		// The offset of 2 is turned by the spot's angle, so it runs along the ground there and not
		// along the world's x axis. From a spot at (10, 5), angle 0 gives (8, 5) and a quarter
		// turn gives (10, 3).
		const b2Vec2 beside = spot->GetPosition() + b2Mul(b2Rot(spot->GetAngle()), b2Vec2(-2.0f, 0.0f));
		level25Snap(_other->getMainBody(), beside, spot->GetAngle());
		_other->setState(new OtherBroTeleportOutEmptyStateController());
	}
	setPlayerControlEnabled(true);
	if (_transformationSound)
		_transformationSound->stop();
	b2Body* princessSpot = level25Body(_princessPosition);
	if (_bossPrincess && princessSpot)
	{
		// The boss is put in place before her handler begins to chase, so the chase starts from
		// this spot.
		level25Snap(_bossPrincess->getMainBody(), princessSpot->GetPosition(), princessSpot->GetAngle());
		_bossPrincess->setFacing(1);
		_bossPrincess->setWalkState(1);
	}
	if (_bossPrincessHandler)
		_bossPrincessHandler->setState(BossPrincessHandler::Chase);
	// Starts the music and also sets the config that marks later saves as made in the battle.
	applyMusicConfig(1);
}

// ---- the final blow ----

void Level25Logic::onBossFatalHit()
{
	dismissActiveUnborns();
	shakeFor(7.0f, 18.0f, 2.8f);
	// The acts below keep these raw pointers, so the two ramps must not be replaced while the
	// sequence runs; they are restarted, never made anew.
	TimeIncreaser* a = _finalTimeScaleRamp.get();
	TimeIncreaser* b = _finalSlowMoRamp.get();
	if (!a || !b)
		return;
	// Spreads the two ramps over everything that slows down. At a = 0.3 and b = 1 the game and the
	// boss's animation run at 0.3, the hero's animation stands still and the music has full slow
	// motion. _slowMoMusicValue is not touched, so save does not pick up this passing value.
	auto apply = [this, a, b]() {
		engine::Director::getInstance()->getScheduler()->setTimeScale(a->getValue());
		if (_player && _player->getSkeleton())
			_player->getSkeleton()->setTimeScale(1.0f - b->getValue());
		if (_bossPrincess && _bossPrincess->getSkeleton())
			_bossPrincess->getSkeleton()->setTimeScale(a->getValue());
		if (_music)
			_music->setParameterValue("slowmo", b->getValue());
	};
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    rampShader(static_cast<int>(Level25StoryShader::Vignette), 1.5f, 0.2f);
		    rampShader(static_cast<int>(Level25StoryShader::Noise), 6.0f, 0.2f);
		    rampShader(static_cast<int>(Level25StoryShader::Grayscale), 0.5f, 0.2f);
		    rampShader(static_cast<int>(Level25StoryShader::Blur), 35.0f, 0.2f);
	    }),
	    new SimpleAct([a, b]() {
		    a->start(0.6f, 1.0f, 0.3f);
		    b->start(0.6f, 0.0f, 1.0f);
	    }),
	    new ConditionAct([a, b, apply](float dt) {
		    // Both ramps advance before apply, so their end values are in force when the step
		    // finishes.
		    a->update(dt);
		    b->update(dt);
		    apply();
		    return a->getState() == TimeIncreaser::kFinished && b->getState() == TimeIncreaser::kFinished;
	    }),
	    new SimpleAct([a, b]() {
		    // The return takes 0.1 seconds against 0.6 for the slowing, so time snaps back
		    // quickly.
		    a->start(0.1f, 0.2f, 1.0f);
		    b->start(0.1f, 1.0f, 0.0f);
	    }),
	    // The return brings the animations and the music back with the time, not only the time.
	    new ConditionAct([a, b, apply](float dt) {
		    a->update(dt);
		    b->update(dt);
		    apply();
		    // The sequence ends with a = 1 and b = 0, which apply has already passed on. The
		    // scheduler, both skeletons and the music are then at normal speed, and nothing stays
		    // slowed for the steps that follow.
		    return a->getState() == TimeIncreaser::kFinished && b->getState() == TimeIncreaser::kFinished;
	    }),
	}));
}
