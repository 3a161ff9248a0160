/*
 * Builds the timed sequences that open a level out of the light and end it through a portal, and
 * plays the one-off effects of knife impacts and shock waves. The sequences are returned as acts
 * for the caller to run; their steps capture pointers to the level, the portal and the shake slot,
 * so these must outlive the act. Player commands go through sendCommand, and the portal's camera
 * shake is shared between steps through the caller's slot.
 */
#include "levels/chapter3/ChapterThreeScriptSteps.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "app/state/StateFileStorage.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "player/states/scripted/PlayerPortalStateController.h"
#include "objects/teleports/Portal.h"
#include "view/camera/PlayerCameraHandler.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/QueueEntity.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
using Chapter3Shader = CommonShaderEffectHelper::Parameter;
constexpr int kChapter3FacingRight = 2;

CommonShaderEffectHelper* chapter3ShaderOf(BaseLevelLogic& level)
{
	return level.getWorld() ? level.getWorld()->getShaderEffectHelper() : nullptr;
}

// Takes control from the player until chapter3Release gives it back, so a sequence that starts
// with this step has to reach that one.
void chapter3Arrive(BaseLevelLogic& level, bool bars)
{
	Player* player = level.getPlayer();
	if (player)
	{
		if (BodyMovementController* movement = player->getMovementController())
			movement->facing = kChapter3FacingRight;
		player->setState(new PlayerLightExitStateController());
	}
	// The hazy look of the light, set at once.
	if (CommonShaderEffectHelper* shader = chapter3ShaderOf(level))
	{
		// These are the starting values from which chapter3ClearLook later ramps away, for
		// instance noise from 6 to 12.
		shader->setValue(Chapter3Shader::Blur, 35.0f);
		shader->setValue(Chapter3Shader::Vignette, 1.5f);
		shader->setValue(Chapter3Shader::Noise, 6.0f);
		shader->setValue(Chapter3Shader::Grayscale, 0.5f);
	}
	DialogLayer* dialogs = level.getDialogLayer();
	if (bars && dialogs)
	{
		dialogs->keepFrames = true;
		dialogs->showFrames();
	}
	level.setPlayerControlEnabled(false);
}

// The ramps last 1.5 s and run on beside the following steps of the sequence. The world needs no
// check of its own, since a shader helper is found only through an existing world.
void chapter3ClearLook(BaseLevelLogic& level)
{
	if (CommonShaderEffectHelper* shader = chapter3ShaderOf(level))
	{
		shader->rampTo(Chapter3Shader::Blur, level.getWorld()->defaultBlur, 1.5f);
		shader->rampTo(Chapter3Shader::Vignette, 0.05f, 1.5f);
		shader->rampTo(Chapter3Shader::Noise, 12.0f, 1.5f);
		shader->rampTo(Chapter3Shader::Grayscale, 0.0f, 1.5f);
	}
	ChapterThreeScriptSteps::sendCommand(level.getPlayer(), PlayerCommandId::EmergeFromLight);
}

// Needs the same bars flag as chapter3Arrive; otherwise the dialog frames would stay up, or be
// hidden without having been shown.
void chapter3Release(BaseLevelLogic& level, bool bars)
{
	level.setPlayerControlEnabled(true);
	DialogLayer* dialogs = level.getDialogLayer();
	if (bars && dialogs)
	{
		dialogs->keepFrames = false;
		dialogs->hideFrames();
	}
	// Saving comes last, after control has been handed back.
	if (StateFileStorage* storage = level.getStateStorage())
		storage->save();
}
} // namespace

// A command for a missing player, or one without a current state, is dropped silently, so scripts
// can send without checking.
void ChapterThreeScriptSteps::sendCommand(Player* player, int id, void* argument)
{
	if (player && player->getCurrentState())
		player->sendCommand(id, argument);
}

// An empty dialog name means no bars and a one-second pause in place of the speech. The delays
// then add up to the burst at 2.0 s, the look clearing from 2.5 s, the dust at 3.0 s and control
// back at 4.0 s, just as the 1.5 s ramps end. With a dialog, the release waits for the speech.
BaseAct* ChapterThreeScriptSteps::lightExitOpening(BaseLevelLogic& level, const std::string& dialogName)
{
	BaseLevelLogic* owner = &level;
	const bool bars = !dialogName.empty();
	BaseAct* speech = bars ? static_cast<BaseAct*>(new DialogAct(level.getDialogLayer(), level.getDialog(dialogName)))
	                       : new DelayAct(1.0f);
	return new SequenceAct({
	    new SimpleAct([owner, bars]() { chapter3Arrive(*owner, bars); }),
	    new DelayAct(2.0f),
	    new SimpleAct([owner]() { sendCommand(owner->getPlayer(), PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([owner]() { chapter3ClearLook(*owner); }),
	    new DelayAct(0.5f),
	    new SimpleAct([owner]() { sendCommand(owner->getPlayer(), PlayerCommandId::LightDustBurst); }),
	    speech,
	    new SimpleAct([owner, bars]() { chapter3Release(*owner, bars); }),
	});
}

// Camera and front layer are optional and skipped when absent; the shader rise runs in either
// case, with its strength chosen by the same flag.
void ChapterThreeScriptSteps::knifeImpact(BaseLevelLogic& level, bool heavy)
{
	if (engine::Node* camera = level.getCameraNode())
		camera->runAction(heavy ? PerlinShakeAction::create(0.2f, 13.5f, 2.2f)
		                        : PerlinShakeAction::create(0.1f, 15.5f, 1.2f));
	if (FrontLayer* front = level.getFrontLayer())
	{
		if (heavy)
			front->fadeBlackTo(0.1f, 0.1f, 0.2f, 0.2f);
		else
			front->fadeBlackTo(0.1f, 0.05f, 0.1f, 0.05f);
	}
	if (heavy)
		level.runShaderParamRise(0.2f, 0.3f, 0.2f);
	else
		level.runShaderParamRise(0.1f, 0.2f, 0.1f);
}

// Gives up the slot's own reference and empties it, so a second call does nothing and later steps
// see that no shake is held.
void ChapterThreeScriptSteps::dropShake(PerlinShakeAction** shakeSlot)
{
	if (!shakeSlot || !*shakeSlot)
		return;
	(*shakeSlot)->release();
	*shakeSlot = nullptr;
}

BaseAct* ChapterThreeScriptSteps::portalExit(BaseLevelLogic& level, Portal* portal, LogicHandler* camera,
                                             PerlinShakeAction** shakeSlot)
{
	BaseLevelLogic* owner = &level;
	auto setShake = [shakeSlot](float speed, float strength) {
		// The slot stays empty when there was no camera node to shake, and the step then changes
		// nothing.
		if (*shakeSlot)
			(*shakeSlot)->setSpeedAndStrength(speed, strength);
	};
	return new SequenceAct({
	    // The portal calls from inside the physics step: this first delay moves the rest after it.
	    new DelayAct(0.0f),
	    new SimpleAct([owner, portal, camera, shakeSlot]() {
		    // A null camera argument falls back to the player's camera handler.
		    if (LogicHandler* handler = camera ? camera : owner->getPlayerCameraHandler())
			    owner->setCameraHandler(handler);
		    Player* player = owner->getPlayer();
		    if (engine::Node* cameraNode = owner->getCameraNode())
		    {
			    const b2Vec2 centre = portal->getCenterPosition();
			    cameraNode->runAction(engine::MoveTo::create(1.0f, metersToPixels(centre.x, centre.y)));
			    // Frees a shake left from before, since the slot is about to be overwritten; the
			    // new one is retained because later steps reach it through the slot.
			    dropShake(shakeSlot);
			    *shakeSlot = PerlinShakeAction::createEndless(5.0f, 1.2f);
			    (*shakeSlot)->retain();
			    cameraNode->runAction(*shakeSlot);
		    }
		    if (player)
			    player->setState(new PlayerPortalStateController(portal));
		    portal->startEntering();
		    if (b2Body* body = player ? player->getMainBody() : nullptr)
			    portal->playEnterEffect(body->GetPosition().x, body->GetPosition().y);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([setShake]() { setShake(10.0f, 2.2f); }),
	    new DelayAct(0.5f),
	    new SimpleAct([setShake]() { setShake(12.5f, 3.2f); }),
	    new DelayAct(2.1f),
	    new SimpleAct([owner, portal, setShake]() {
		    float push = 1.0f;
		    sendCommand(owner->getPlayer(), PlayerCommandId::MoveLeft, &push);
		    portal->collapse();
		    setShake(17.5f, 5.2f);
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([owner, shakeSlot]() {
		    // The shake has to be stopped before the slot is emptied, because stopAction needs the
		    // pointer.
		    if (engine::Node* cameraNode = owner->getCameraNode(); cameraNode && *shakeSlot)
			    cameraNode->stopAction(*shakeSlot);
		    dropShake(shakeSlot);
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([owner, portal]() {
		    portal->explode();
		    // This shake is not put in the slot: no later step adjusts or stops it.
		    if (engine::Node* cameraNode = owner->getCameraNode())
			    cameraNode->runAction(PerlinShakeAction::createEndless(12.5f, 4.0f));
		    if (FrontLayer* front = owner->getFrontLayer())
			    front->flashWhite(8.0f);
	    }),
	    new DelayAct(2.2f),
	    // A player who died in the blast stays with the death handling: no completion.
	    new SimpleAct([owner]() { owner->completeLevel(); }),
	});
}

// Strikes around the player's position at the moment of the call; each call deals the damage anew
// to whatever is in reach. Without a player body nothing happens.
void ChapterThreeScriptSteps::shockWaveTick(Player* player,
                                            std::initializer_list<const std::vector<WorldObject*>*> groups)
{
	b2Body* hero = player ? player->getMainBody() : nullptr;
	if (!hero)
		return;
	const b2Vec2 at = hero->GetPosition();
	for (const std::vector<WorldObject*>* group : groups)
		for (WorldObject* object : *group)
		{
			// A target needs both sides: a body to measure the distance and a queue entity to
			// receive the message. Null entries fail both casts and are skipped.
			auto* creature = dynamic_cast<BaseWorldObject*>(object);
			auto* receiver = dynamic_cast<QueueEntity*>(object);
			b2Body* body = creature ? creature->getMainBody() : nullptr;
			if (!body || !receiver)
				continue;
			const b2Vec2 d = body->GetPosition() - at;
			// Measured between body origins, with 4 m still included: an offset of (3, 2) is about
			// 3.6 and is hit, (3, 3) is about 4.2 and is passed over.
			if (std::sqrt(d.x * d.x + d.y * d.y) > 4.0f)
				continue;
			// Each target gets an info of its own, as the damaged fixture differs, while the
			// attack serial is the player's current one for the whole loop.
			auto* info = new PlayerAttackDamageInfo(player, PlayerAttackType::KnifeStrong, player->attackSerial);
			info->damage = 2.0f;
			info->damagedFixture = body->GetFixtureList();
			info->damagingFixture = player->getMainFixture();
			EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(player, receiver, info));
		}
}
