// The princess boss battle of level 25: its set-up, what the boss's attacks do to the world, the
// stun hits and the princess's human form, the unborn summons, the grab and eat, and the ending.
#include "levels/chapter3/level25/Level25Logic.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroDarkWaveDamageInfo.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessCometBoomDamageInfo.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "bosses/princess/BossPrincessOtherDarkWaveHandler.h"
#include "bosses/princess/BossPrincessPlayerLightHandler.h"
#include "bosses/princess/BossPrincessSpikes.h"
#include "content/WorldContent.h"
#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessHandler.h"
#include "creatures/unborn/UnbornHandler.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"
#include "player/states/deaths/PlayerBossPrincessGrabStateController.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/damage/DamageSimpleItem.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/movement/BodyMovementController.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
using Level25BattleShader = CommonShaderEffectHelper::Parameter;

// Gives null for a null object as well as for one that is no BaseWorldObject, since a dynamic_cast
// of null is null. Callers can pass an unchecked lookup, but must test the result.
b2Body* level25BattleBody(WorldObject* object)
{
	auto* owner = dynamic_cast<BaseWorldObject*>(object);
	return owner ? owner->getMainBody() : nullptr;
}

// Moves a body in one jump. The previous and rendered values are overwritten together with the
// real transform, so no stored trace of the old place is left to draw or blend from.
void level25BattleSnap(b2Body* body, const b2Vec2& position, float angle)
{
	if (!body)
		return;
	body->SetTransform(position, angle);
	if (BodyUserData* data = BodyUserData::of(body))
	{
		data->previousX = data->renderedX = position.x;
		data->previousY = data->renderedY = position.y;
		data->previousAngle = data->renderedAngle = angle;
	}
}

/// 1 when the point lies on the body's negative local x side, else 2.
int level25SideOf(const b2Body* body, const b2Vec2& point)
{
	return body->GetLocalPoint(point).x < 0.0f ? 1 : 2;
}

// Uses the same 1 and 2 as level25SideOf, so a facing and a side can be compared directly: equal
// means the point lies on the side the creature faces. Without a movement controller the answer is
// 1.
int level25Facing(BodyMovementController* movement)
{
	return movement ? movement->facing : 1;
}

// The damage is only queued here; it takes effect when the queue manager handles the message, so
// code after this call must not expect the target to have changed yet.
void level25Send(QueueEntity* from, QueueEntity* to, DamageInfo* info)
{
	EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(from, to, info));
}
} // namespace

// ---- set-up ----

void Level25Logic::setupBossBattle()
{
	// Gathers the fixtures a comet may land on: the planet's first one and the "PileGround" of
	// each pile. It has to be filled before the comet loop below, which copies it into every
	// comet.
	std::set<b2Fixture*> ground;
	if (b2Body* planet = level25BattleBody(findNamed<WorldObject>("Planet")); planet && planet->GetFixtureList())
	{
		b2Fixture* surface = planet->GetFixtureList();
		ground.insert(surface);
		// The spikes rise out of the ground itself, wherever the planet's surface lies.
		if (surface->GetType() == b2Shape::e_circle)
			_spikesRadius = surface->GetShape()->m_radius;
	}
	for (WorldObject* pile : {_pileLeft, _pileRight})
		if (b2Fixture* fixture = pile ? pile->getFixtureByName("PileGround") : nullptr)
			ground.insert(fixture);

	// The list is rebuilt from nothing, so it holds each comet once. Objects of this type that
	// fail the cast are passed over.
	_comets.clear();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByType("BossPrincessComet"))
			if (auto* comet = dynamic_cast<BossPrincessComet*>(object))
			{
				// Each comet finds its effects through its own name: one called "Comet1" would
				// take "Comet1BoomParticles" and "Comet1TargetParticles". Renaming a comet in the
				// level content means renaming both effects.
				const std::string name = comet->getName();
				comet->boomParticles = findNamedParticles(name + "BoomParticles");
				comet->targetParticles = findNamedParticles(name + "TargetParticles");
				comet->onGroundHit = [this]() { onCometLanded(); };
				comet->targetFixtures.insert(ground.begin(), ground.end());
				_comets.push_back(comet);
			}

	auto* teleport = findNamed<PhysicsParticles>("PrincessTeleportingOut");
	if ((_princess = findNamed<Princess>("Princess")))
	{
		_princess->teleportParticles = teleport;
		// The handler exists only when the princess was found, which is why later code tests
		// _princessHandler separately. It is registered twice: with the level logic, and with the
		// state storage when there is one.
		_princessHandler = new PrincessHandler(_princess, _player);
		addLogicHandler(_princessHandler);
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_princessHandler);
	}

	auto* spikesHit = findNamed<PhysicsParticles>("SpikesGroundHit");
	if ((_bossPrincessSpikes = findNamed<BossPrincessSpikes>("BossPrincessSpikes")))
		_bossPrincessSpikes->groundParticles = spikesHit;

	// The position in this table is the only link between a name and its field: entry 4,
	// "BossPrincessTransformationLeft", ends up in transformationLeftParticles. A name inserted or
	// moved here needs the same change in the assignments below.
	PhysicsParticles* effects[10] = {};
	const char* effectNames[10] = {"BossPrincessHitParticles",        "PrincessTailGroundHitParticles",
	                               "BossPrincessScreamParticles",     "BossPrincessSpikesGroundHit",
	                               "BossPrincessTransformationLeft",  "BossPrincessTransformationHead",
	                               "BossPrincessTransformationRight", "BossPrincessAppearingLeft",
	                               "BossPrincessAppearingHead",       "BossPrincessAppearingRight"};
	for (int i = 0; i < 10; ++i)
		effects[i] = findNamed<PhysicsParticles>(effectNames[i]);
	_bossPrincess = findNamed<BossPrincess>("BossPrincess");
	// Without the boss the set-up ends here: the comets and the princess handler stay, but none of
	// the callbacks, player hooks and extra handlers below are connected.
	if (!_bossPrincess)
		return;
	_bossPrincess->setHiddenState();
	_bossPrincess->hitParticles = effects[0];
	_bossPrincess->tailGroundHitParticles = effects[1];
	_bossPrincess->screamParticles = effects[2];
	_bossPrincess->spikesGroundHitParticles = effects[3];
	_bossPrincess->transformationLeftParticles = effects[4];
	_bossPrincess->transformationHeadParticles = effects[5];
	_bossPrincess->transformationRightParticles = effects[6];
	_bossPrincess->appearingLeftParticles = effects[7];
	_bossPrincess->appearingHeadParticles = effects[8];
	_bossPrincess->appearingRightParticles = effects[9];

	// The boss handler gets the place of the central meat as its summon point, or the origin when
	// that object is missing.
	b2Body* meat = level25BattleBody(_meatCenter);
	const b2Vec2 summon = meat ? meat->GetPosition() : b2Vec2(0.0f, 0.0f);
	_bossPrincessHandler = new BossPrincessHandler(_bossPrincess, _bossPrincessSpikes, _player, _unborn1, _unborn2,
	                                               _womb1, _womb2, summon.x, summon.y);
	addLogicHandler(_bossPrincessHandler);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_bossPrincessHandler);

	// From here on the boss reports events and this class turns them into camera, shader, damage
	// and state changes. The lambdas hold a raw this, so the logic has to be alive whenever one of
	// them runs.
	_bossPrincess->onFootstep = [this]() { shakeOnBossFootstep(); };
	_bossPrincess->onMoan = [this]() { pulseRgbShift(0.3f, 0.2f, 0.1f); };
	_bossPrincess->onPawGroundHit = [this]() { shakeOnPawHit(); };
	_bossPrincess->onTailsGroundHit = [this]() { onTailsGroundHit(); };
	_bossPrincess->onSpikesGroundHit = [this]() { runSpikesEruption(); };
	_bossPrincess->onStunnedHit = [this]() { onStunnedBossHit(); };
	_bossPrincess->onKilled = [this]() { onBossFatalHit(); };
	_bossPrincess->onDeathCry = [this]() { flashOnBossDeath(); };
	_bossPrincessHandler->onSummon = [this]() {
		pulseRgbShift(0.5f, 1.0f, 1.0f);
		shake(0.1f, 5.0f, 1.2f);
	};
	// Evaluated at each call and not at set-up, so it follows the unborn handlers as they change.
	// A missing handler counts as a refusal, and one busy unborn is enough to block the summon of
	// both.
	_bossPrincessHandler->canSummon = [this]() {
		return _unbornHandler1 && _unbornHandler2 && _unbornHandler1->getState() == UnbornHandler::Idle &&
		       _unbornHandler2->getState() == UnbornHandler::Idle;
	};
	_bossPrincess->onScream = [this]() { onScream(); };
	_bossPrincess->onScreamStanScream = [this]() { onStunScream(); };
	// When a base camera handler exists it takes over the view as the player is grabbed; otherwise
	// the current one stays.
	_bossPrincess->onPlayerGrabbed = [this]() {
		if (BaseCameraHandler* fixed = getBaseCameraHandler())
			setCameraHandler(fixed);
	};
	_bossPrincess->onDeathFinished = [this]() { finishGame(); };
	if (_player)
	{
		_player->hooks[Player::onEatenByPrincess] = [this]() {
			shake(0.1f, 5.0f, 1.2f);
			runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
		};
		// A touch between player and princess only switches her handler to Approaching; what
		// follows is driven by that handler's own callbacks, set further down.
		_player->hooks[Player::onPrincessTouch] = [this]() {
			if (_princessHandler)
				_princessHandler->setState(PrincessHandler::Approaching);
		};
	}
	_bossPrincess->onHumanTransformationCry = [this]() { startHumanForm(); };
	_bossPrincess->onAppearingScream = [this]() {
		if (_frontLayer)
			_frontLayer->flashWhiteTo(0.1f, 0.1f, 0.3f, 1.0f, false);
		pulseRgbShift(0.3f, 0.2f, 0.1f);
	};
	if (_princess)
	{
		_princess->damagedCallback = [this]() { onPrincessHit(); };
		_princess->crackCallback = [this]() { onPrincessCrack(); };
	}
	if (_princessHandler)
	{
		// The princess phase is run by these four: following tries to summon the unborns,
		// approaching dismisses them, reappearing moves her close to the player, and the finished
		// transformation starts the grab.
		_princessHandler->transformedCallback = [this]() { runGrabAndEat(); };
		_princessHandler->followUpdateCallback = [this]() { trySummonUnborns(); };
		_princessHandler->approachUpdateCallback = [this]() { dismissActiveUnborns(); };
		_princessHandler->reappearCallback = [this]() { placePrincessNearPlayer(); };
	}
	// The same music config, 2, is applied on whichever phase change arrives; the new phase number
	// is not looked at.
	_bossPrincessHandler->onPhaseChanged = [this]() { applyMusicConfig(2); };

	if (_player)
		addLogicHandler(new BossPrincessPlayerLightHandler(_player, _lightAura, _bossPrincess));
	if (_other)
		addLogicHandler(new BossPrincessOtherDarkWaveHandler(_other, _bossPrincess));
}

// ---- attack effects and hazards ----

void Level25Logic::onCometLanded()
{
	// Comets landing while the 0.1 s quake is running share it. Without this test each would start
	// another endless shake under the same tag.
	if (_cometShakeActive)
		return;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    _cometShakeActive = true;
		    if (_cameraNode)
		    {
			    engine::Action* quake = PerlinShakeAction::createEndless(5.0f, 1.2f);
			    // The action has no end of its own. The tag lets the last step stop this quake
			    // alone, without cutting off other shakes running on the camera node.
			    quake->setTag(kCometShakeTag);
			    _cameraNode->runAction(quake);
		    }
	    }),
	    new DelayAct(0.1f),
	    new SimpleAct([this]() {
		    // Cleared before the camera is tested, because a flag left up would silence the quake
		    // of every later comet.
		    _cometShakeActive = false;
		    if (_cameraNode)
			    _cameraNode->stopActionByTag(kCometShakeTag);
	    }),
	}));
}

void Level25Logic::shakeOnBossFootstep()
{
	shakeFor(0.2f, 10.0f, 1.0f);
}

// Differs from the footstep only in the first value, 0.4 against 0.2.
void Level25Logic::shakeOnPawHit()
{
	shakeFor(0.4f, 10.0f, 1.0f);
}

// Sorts the player by distance from the tail's bone: up to 3 the comet boom's damage, up to 9 the
// boss's own damage, beyond that no damage but possibly a fall. At 5 he is hurt by the boss's
// damage; at 12 he may be knocked down.
void Level25Logic::onTailsGroundHit()
{
	runShaderParamRise(0.2f, 0.3f, 0.2f);
	shake(0.1f, 17.5f, 1.2f);
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	SkeletonAnimationBody* skeleton = _bossPrincess ? _bossPrincess->getSkeleton() : nullptr;
	if (!playerBody || !skeleton)
		return;
	// The bone is taken in the main layer's space and then compared directly with a body position,
	// so both must be in the same coordinates.
	const engine::Vec2 tail =
	    spineBonePositionByName(skeleton, "tail1_bone5", _world ? _world->getLayer("MAIN_LAYER") : nullptr);
	const float d = b2Distance(playerBody->GetPosition(), b2Vec2(tail.x, tail.y));
	b2Body* bossBody = _bossPrincess->getMainBody();
	DamageInfo* info = nullptr;
	if (d <= 3.0f)
		info = new BossPrincessCometBoomDamageInfo();
	else if (d <= 9.0f)
	{
		DamageSimpleItem item;
		info = _bossPrincess->getDamageInfo(&item);
	}
	if (info)
	{
		info->damagedFixture = playerBody->GetFixtureList();
		info->damagingFixture = bossBody ? bossBody->GetFixtureList() : nullptr;
		level25Send(_bossPrincess, _player, info);
		return;
	}
	// A distance of 9 or less gets here only when the boss supplied no damage info; the player is
	// then spared the fall as well. The farther tier also needs playerCanFall.
	if (d <= 9.0f || !playerCanFall())
		return;
	b2Body* otherBody = _other ? _other->getMainBody() : nullptr;
	const int facing = level25Facing(_player->getMovementController());
	knockPlayerDown(otherBody && _player->getDirectionTo(otherBody) == facing, 2.0f, 0.0f);
}

void Level25Logic::runSpikesEruption()
{
	runAct(new SequenceAct({
	    new DelayAct(0.3f),
	    new SimpleAct([this]() { placeSpikesUnderPlayer(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_bossPrincessSpikes)
			    _bossPrincessSpikes->crack();
	    }),
	    new DelayAct(0.3f),
	    new SimpleAct([this]() {
		    if (_bossPrincessSpikes)
			    _bossPrincessSpikes->startWave();
	    }),
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { stopCamera(); }),
	}));
}

// Also starts an endless camera shake that it does not stop itself; the last step of
// runSpikesEruption does. Any other caller would have to stop the camera too.
void Level25Logic::placeSpikesUnderPlayer()
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	b2Body* spikes = _bossPrincessSpikes ? _bossPrincessSpikes->getMainBody() : nullptr;
	const PhysicsWorld* physics = playerBody ? PhysicsWorld::of(playerBody) : nullptr;
	if (!spikes || !physics)
		return;
	// A quarter turn added to the player's angle gives his upward direction, seen from the point
	// getGravity returns. With angle 0 the sine is 1 and the cosine 0, so the spikes stand
	// straight above that point at _spikesRadius. His height in a jump does not matter.
	const float theta = playerBody->GetAngle() + b2_pi / 2.0f;
	const b2Vec2 at = physics->getGravity() + _spikesRadius * b2Vec2(std::cos(theta), std::sin(theta));
	// The row's drawing stands up along its own y, as the hero does: it takes his angle.
	level25BattleSnap(spikes, at, playerBody->GetAngle());
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::createEndless(10.0f, 1.0f));
	_bossPrincessSpikes->playSoundOnBody(spikes, "SPINE_LIFT_GROUND_HIT", true);
	_bossPrincessSpikes->raiseDust();
}

void Level25Logic::onScream()
{
	pulseRgbShift(0.3f, 0.5f, 0.3f);
	shake(0.1f, 5.0f, 1.2f);
	// The tick runs throughout the 2 s and not just at the start, so a player who steps into reach
	// late in the scream can still be knocked down.
	runAct(new DelayAct(2.0f, [this](float dt) { screamKnockdownTick(dt); }));
}

// The weaker scream of the stunned boss: it uses the same knockdown test, but for 1 s instead of
// 2.
void Level25Logic::onStunScream()
{
	pulseRgbShift(0.2f, 0.4f, 0.2f);
	shake(0.1f, 5.0f, 1.2f);
	runAct(new DelayAct(1.0f, [this](float dt) { screamKnockdownTick(dt); }));
}

void Level25Logic::screamKnockdownTick(float)
{
	if (!_player || !_bossPrincess)
		return;
	// A player in one of the states 6 to 11 is left alone by the scream. The cases are bare
	// numbers, so a change in the order of the state enum has to be carried over here.
	switch (static_cast<int>(_player->getStateType()))
	{
	case 6: case 7: case 8: case 9: case 10: case 11:
		return;
	default:
		break;
	}
	const int bossFacing = _bossPrincess->getFacing();
	b2Body* head = _bossPrincess->getHeadBody();
	b2Body* playerBody = _player->getMainBody();
	if (!head || !playerBody)
		return;
	// The scream reaches only forward: the player's side of the head must equal the boss's facing.
	// With the boss facing 1, a player at a positive local x of the head gets side 2 and is not
	// touched.
	const int side = level25SideOf(head, playerBody->GetPosition());
	if (side != bossFacing)
		return;
	if (b2Distance(head->GetPosition(), playerBody->GetPosition()) > 9.0f || !playerCanFall())
		return;
	_player->emitParticlesTowards(_player->getDirectionTo(head), head->GetPosition().x, head->GetPosition().y);
	const int facing = level25Facing(_player->getMovementController());
	// Side and facing differ when the player looks towards the head: standing on side 1 and facing
	// 2, for example. He then falls with the first argument true and a last value of 1; with his
	// back to the head it is false and 0.
	if (side != facing)
		knockPlayerDown(true, 2.0f, 1.0f);
	else
		knockPlayerDown(false, 2.0f, 0.0f);
}

// ---- stun hits and the human form ----

void Level25Logic::onStunnedBossHit()
{
	shakeFor(0.1f, 18.0f, 2.8f);
	if (_cameraNode)
	{
		// The scale is remembered only on the first hit. A second hit during the zoom would
		// otherwise store a scale from the middle of it, and the original would be lost.
		if (!_cameraZoomed)
			_cameraScale = _cameraNode->getScale();
		_cameraZoomed = true;
		// The zoom repeats without an end of its own, so it lasts until something stops the camera
		// node's actions.
		_cameraNode->runAction(engine::RepeatForever::create(
		    engine::Sequence::create({engine::EaseBackOut::create(engine::ScaleBy::create(1.0f, -0.4f)),
		                              engine::ScaleBy::create(0.8f, 0.4f)})));
	}
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	b2Body* bossBody = _bossPrincess ? _bossPrincess->getMainBody() : nullptr;
	if (playerBody && bossBody)
	{
		// The first argument is true when the boss is on the side the player faces. The second is
		// 6, against the 2 used for screams and tail blows.
		const int facing = level25Facing(_player->getMovementController());
		knockPlayerDown(level25SideOf(playerBody, bossBody->GetPosition()) == facing, 6.0f, 0.0f);
	}
	// The music box begins with the stun hit, before the human form is shown. It is switched off
	// in runReturnToMonster or startGrabAndEat, whichever ends the phase.
	if (_princess)
		_princess->setPlayMusicBox(true);
	rampMusicParameters(2.0f, 1.0f, 0.5f);
}

void Level25Logic::startHumanForm()
{
	// The timeout is connected only now, so the return to the monster cannot be triggered by the
	// handler before a first human form has begun.
	if (_princessHandler)
		_princessHandler->phaseTimeoutCallback = [this]() { runReturnToMonster(); };
	runAct(new SequenceAct({
	    new SimpleAct([this]() { showPrincessAtBoss(); }),
	    new DelayAct(0.8f),
	    new SimpleAct([this]() {
		    if (_princess)
			    _princess->sendEvent(3);
	    }),
	}));
}

void Level25Logic::showPrincessAtBoss()
{
	_princessMode = true;
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.2f, 0.1f, 0.3f, 0.5f, false);
	pulseRgbShift(0.5f, 1.0f, 1.0f);
	if (_princessHandler)
	{
		// Every human form starts its handler afresh: waiting, phase 0, no time spent.
		// trySummonUnborns advances this phase and picks the comet waves by it, so a leftover
		// number would shift the waves.
		_princessHandler->setState(PrincessHandler::Waiting);
		_princessHandler->setPhase(0);
		_princessHandler->setStateTime(0.0f);
	}
	// These four shader values make the look of the princess phase. onPrincessCrack and grabFlash
	// each bring the same four back, so a parameter added here has to be added in both.
	rampShader(static_cast<int>(Level25BattleShader::Vignette), 1.5f, 0.2f);
	rampShader(static_cast<int>(Level25BattleShader::Noise), 6.0f, 0.2f);
	rampShader(static_cast<int>(Level25BattleShader::Grayscale), 0.5f, 0.2f);
	rampShader(static_cast<int>(Level25BattleShader::Blur), 35.0f, 0.2f);
	b2Body* bossBody = _bossPrincess ? _bossPrincess->getMainBody() : nullptr;
	if (_princess && bossBody)
	{
		// She must be moved before her facing is worked out, because the side is measured from her
		// body's new place. A player at her negative local x gives 1, which turns her to him.
		_princess->setTransform(bossBody->GetPosition(), bossBody->GetAngle());
		b2Body* princessBody = _princess->getMainBody();
		b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
		if (princessBody && playerBody && _princess->getMovement())
			_princess->getMovement()->facing = level25SideOf(princessBody, playerBody->GetPosition());
		_princess->setAppearingState();
	}
	shake(0.1f, 17.5f, 1.2f);
}

// The slow way out of the princess look, with ramps of 3.2 where grabFlash uses 0.5. _princessMode
// stays up for the first 3 s of it.
void Level25Logic::onPrincessCrack()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(1.0f, 0.2f, 0.6f, 0.5f, false);
		    rampShader(static_cast<int>(Level25BattleShader::Blur), defaultBlur(), 3.2f);
		    rampShader(static_cast<int>(Level25BattleShader::Noise), 12.0f, 3.2f);
		    rampShader(static_cast<int>(Level25BattleShader::Grayscale), 0.0f, 3.2f);
		    rampShader(static_cast<int>(Level25BattleShader::Vignette), 0.05f, 3.2f);
		    rampMusicParameters(3.0f, 0.0f, 1.0f);
	    }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { _princessMode = false; }),
	}));
}

// The change back takes 2 s: she starts transforming, the boss takes her place after 0.5 s, and
// the endless shake is stopped 1.5 s after that. The last step runs even if the boss could not be
// placed, so the camera does not go on shaking.
void Level25Logic::runReturnToMonster()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_princess)
		    {
			    _princess->setPlayMusicBox(false);
			    _princess->setTransformationState();
		    }
		    if (_cameraNode)
			    _cameraNode->runAction(PerlinShakeAction::createEndless(18.0f, 2.8f));
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    b2Body* princessBody = _princess ? _princess->getMainBody() : nullptr;
		    if (!_bossPrincess || !princessBody)
			    return;
		    // Her position is read at this moment and not when the sequence began, so the boss
		    // appears where she is now. He also takes her angle and facing before the appearing
		    // state starts.
		    level25BattleSnap(_bossPrincess->getMainBody(), princessBody->GetPosition(), princessBody->GetAngle());
		    _bossPrincess->setFacing(level25Facing(_princess->getMovement()));
		    _bossPrincess->setAppearingState();
		    if (_bossPrincessHandler)
			    _bossPrincessHandler->setState(BossPrincessHandler::Chase);
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { stopCamera(); }),
	}));
}

// ---- the princess phase ----

void Level25Logic::trySummonUnborns()
{
	// Safe to call on every follow update: setting both handlers to Spawn below makes this test
	// fail until both are idle again, so the phase advances once for each pair summoned.
	if (!_unbornHandler1 || !_unbornHandler2 || _unbornHandler1->getState() != UnbornHandler::Idle ||
	    _unbornHandler2->getState() != UnbornHandler::Idle)
		return;
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.1f, 0.2f, 0.3f, 0.6f, true);
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	b2Body* left = level25BattleBody(_meatLeft);
	b2Body* right = level25BattleBody(_meatRight);
	int side1 = 1;
	int side2 = 2;
	// Normally one unborn comes on each side. Within 35 of the left meat both get side 2, within
	// 35 of the right both get side 1: at 20 from the left the pair is 2 and 2, at 40 from both it
	// is 1 and 2. The left is tested first and wins if both are near.
	if (playerBody && left && b2Distance(playerBody->GetPosition(), left->GetPosition()) <= 35.0f)
		side1 = side2 = 2;
	else if (playerBody && right && b2Distance(playerBody->GetPosition(), right->GetPosition()) <= 35.0f)
		side1 = side2 = 1;
	_unbornHandler1->side = side1;
	_unbornHandler2->side = side2;
	_unbornHandler1->setState(UnbornHandler::Spawn);
	_unbornHandler2->setState(UnbornHandler::Spawn);
	if (!_princessHandler)
		return;
	_princessHandler->advancePhase();
	// Read after the advance, so the test below sees the new stage. In boss phase 1 comets come
	// with stage 2, in boss phase 2 with stages 1 and 3; phase 0, also used when there is no boss
	// handler, brings none.
	const int stage = _princessHandler->getPhase();
	const int bossPhase = _bossPrincessHandler ? _bossPrincessHandler->getPhase() : 0;
	if ((bossPhase == 1 && stage == 2) || (bossPhase == 2 && (stage == 1 || stage == 3)))
	{
		pulseRgbShift(0.2f, 0.5f, 0.5f);
		launchNextCometWave();
	}
}

// Two cases: a player on a pile gets her at the pile's far end; otherwise she is set 15 degrees
// along the ground from him, at his own distance from the planet's centre.
void Level25Logic::placePrincessNearPlayer()
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (!_princess || !playerBody)
		return;
	const b2Vec2 p = playerBody->GetPosition();
	for (WorldObject* pile : {_pileLeft, _pileRight})
	{
		b2Body* body = level25BattleBody(pile);
		if (!body)
			continue;
		const b2Vec2 local = body->GetLocalPoint(p);
		// The player counts as on the pile when he is at most 6 to either side of its centre and
		// above it, in the pile's own axes: (3, 4) is on it, (7, 4) is not.
		if (std::fabs(local.x) > 6.0f || local.y <= 0.0f)
			continue;
		// The two ends of the pile top, of which the farther is taken. For a player at local x 3
		// they are 2 and 8 away sideways, so she appears at the one at -5.
		const b2Vec2 a = body->GetWorldPoint(b2Vec2(5.0f, 3.9f));
		const b2Vec2 b = body->GetWorldPoint(b2Vec2(-5.0f, 3.9f));
		// A tie (within rounding) takes the second end.
		_princess->setTransform(b2Distance(a, p) > b2Distance(b, p) + 1.0e-4f ? a : b, playerBody->GetAngle());
		return;
	}
	const float degrees = 0.017453292f;
	b2Body* left = level25BattleBody(_meatLeft);
	b2Body* right = level25BattleBody(_meatRight);
	// The offset is subtracted below, so -15 turns counterclockwise: to the negative x side of an
	// upright player, which is ahead of him when he faces 1. Near one of the meats the facing is
	// ignored, and the side is the one trySummonUnborns gives the unborns there.
	float offset = level25Facing(_player->getMovementController()) == 1 ? -15.0f * degrees : 15.0f * degrees;
	if (left && b2Distance(p, left->GetPosition()) <= 35.0f)
		offset = 15.0f * degrees;
	else if (right && b2Distance(p, right->GetPosition()) <= 35.0f)
		offset = -15.0f * degrees;
	const PhysicsWorld* physics = PhysicsWorld::of(playerBody);
	const b2Vec2 g = physics ? physics->getGravity() : b2Vec2(0.0f, 0.0f);
	const b2Vec2 c = playerBody->GetWorldCenter();
	const float r = (c - g).Length();
	// The arctangent points from the player to the centre, and the half turn makes it the player's
	// own angle seen from the centre. With the centre at (0, 0), the player at (0, 100) and offset
	// -15 degrees, t is about 105 degrees and she lands near (-26, 97).
	const float t = std::atan2(g.y - c.y, g.x - c.x) + 3.14f - offset;
	_princess->setTransform(b2Vec2(g.x + r * std::cos(t), g.y + r * std::sin(t)), playerBody->GetAngle());
}

// Striking the princess turns against the player: 0.1 s later a damage is sent from her to him.
void Level25Logic::onPrincessHit()
{
	runAct(new SequenceAct({new DelayAct(0.1f), new SimpleAct([this]() { killPlayerByPrincess(); })}));
}

void Level25Logic::killPlayerByPrincess()
{
	// Looked up again here because this runs after a delay; if the player or her body is gone,
	// nothing is sent.
	b2Body* princessBody = _princess ? _princess->getMainBody() : nullptr;
	if (!_player || !princessBody)
		return;
	// Borrows the damage type of the Other's dark wave, but the message names the princess as the
	// sender.
	auto* info = new OtherBroDarkWaveDamageInfo();
	info->damage = 1.0f;
	info->damagedFixture = _player->getMainFixture();
	info->damagingFixture = princessBody->GetFixtureList();
	level25Send(_princess, _player, info);
}

// The flash comes first, and the princess is exchanged for the boss 1.4 s later. All positions are
// read in that second step, so the player may still move in between.
void Level25Logic::runGrabAndEat()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { grabFlash(); }),
	    new DelayAct(1.4f),
	    new SimpleAct([this]() { startGrabAndEat(); }),
	}));
}

void Level25Logic::grabFlash()
{
	if (_frontLayer)
		_frontLayer->flashWhiteTo(1.3f, 1.2f, 0.3f, 1.0f, false);
	rampShader(static_cast<int>(Level25BattleShader::Vignette), 0.05f, 0.5f);
	rampShader(static_cast<int>(Level25BattleShader::Noise), 12.0f, 0.5f);
	rampShader(static_cast<int>(Level25BattleShader::Grayscale), 0.0f, 0.5f);
	rampShader(static_cast<int>(Level25BattleShader::Blur), defaultBlur(), 0.5f);
}

void Level25Logic::startGrabAndEat()
{
	// She is put away before the checks on player and boss, so her music box and her figure end
	// even if the grab cannot take place.
	if (_princess)
	{
		_princess->setPlayMusicBox(false);
		_princess->setNoneState();
	}
	rampMusicParameters(1.0f, 0.0f, 1.0f);
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (!_player || !playerBody || !_bossPrincess)
		return;
	// Whatever the player was doing is replaced by plain standing first; the grab state follows at
	// the end, once the boss is in place.
	_player->setState(new StandingStateController());
	if (SkeletonAnimationBody* skeleton = _bossPrincess->getSkeleton())
		skeleton->setOpacity(255);
	b2Body* princessBody = _princess ? _princess->getMainBody() : nullptr;
	if (princessBody)
		_bossPrincess->setFacing(level25SideOf(princessBody, playerBody->GetPosition()));
	_bossPrincess->grabbedPlayer = _player;
	// The boss is set 5 in front of the player, in his own axes: facing 2 gives +5, facing 1 gives
	// -5. Taking his angle as well keeps the two level on the round ground.
	const float reach = level25Facing(_player->getMovementController()) == 2 ? 5.0f : -5.0f;
	level25BattleSnap(_bossPrincess->getMainBody(), playerBody->GetWorldPoint(b2Vec2(reach, 0.0f)),
	                  playerBody->GetAngle());
	// The boss needs grabbedPlayer and his new place before this state begins, and the player's
	// grab state is given last, with the boss as its partner.
	_bossPrincess->setGrabAndEatState();
	_player->setState(new PlayerBossPrincessGrabStateController(_bossPrincess));
}

// ---- the ending ----

void Level25Logic::flashOnBossDeath()
{
	// Only the white flash belongs to the death cry; the level itself is closed by finishGame,
	// once the boss reports the death as finished.
	runAct(new SequenceAct({new SimpleAct([this]() {
		if (_frontLayer)
			_frontLayer->flashWhiteTo(2.0f, 8.0f, 4.0f, 1.0f, true);
	})}));
}

void Level25Logic::finishGame()
{
	// The ending runs once: a second report would otherwise unlock, save and start the video
	// again.
	if (_gameFinished)
		return;
	_gameFinished = true;
	// The battle won is the last level: no completeLevel follows, the ending video does.
	PlayReport::get().noteFinished();
	// The scheduler belongs to the director and outlives the level, so a slow motion still running
	// would carry over into the video and the menu.
	engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
	unlockEndAchievements();
	if (GameSettings* settings = GameSettings::getInstance())
	{
		settings->setGameComplite(true);
		settings->saveSettings();
	}
	// No next level follows: the row is closed here, so the menu stops offering to continue into
	// the battle that has just been won.
	if (_levelInfo)
	{
		// A checkpoint still being written would come back after the delete.
		if (StateFileStorage* checkpoint = getStateStorage())
			checkpoint->waitForWrites();
		// Both changes to the row are made before the storage is saved, so the file written holds
		// the completed mark and the removed checkpoint together.
		_levelInfo->setCompleted(true);
		_levelInfo->deleteSaveFile();
		if (StateFileStorage* rows = LevelsInfo::getInstance()->getStorage())
			rows->save();
	}
	GameStatistics* statistics = GameStatistics::getInstance();
	// The karma picks the ending video, and 0 stands in when there are no statistics. It is read
	// before the level is stopped, and the video is shown after.
	const int video = endingVideoForKarma(statistics ? statistics->getKarma() : 0);
	stopLevel();
	if (_videoScene)
		_videoScene->showVideo(video, kEndingFinishMode);
}
