/*
 * Runs a row of spikes that rests in Empty and plays Wave once after startWave, until the skeleton
 * reports completion. The row's init pairs each spike body with a bone name, createView then finds
 * the skeleton and connects the listeners, and fixedUpdate carries the bodies along with their
 * bones. The same state sets the damage of a touch, so harm begins and ends with the wave.
 */
#include "bosses/princess/BossPrincessSpikes.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/princess/BossPrincessSpikesDamageInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/properties/BodyProperties.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <cstdio>

namespace
{
constexpr int kBossPrincessSpikesType = 222;
} // namespace

BossPrincessSpikes::~BossPrincessSpikes()
{
	// The listeners capture this object, so they are removed before it goes away.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
}

bool BossPrincessSpikes::init()
{
	const bool ok = DefaultWorldObject::init();
	const Json::Value& custom = getCustomProperties();
	if (custom.isObject() && custom.isMember("State"))
	{
		// A value that is not a string, or a string other than Empty and Wave, ends as None.
		const std::string text = custom["State"].isString() ? custom["State"].asString() : "NONE";
		_state = text == "Empty" ? State::Empty : text == "Wave" ? State::Wave : State::None;
	}
	_mainBody = getBodyInfo("MainBody").first;
	for (const BodyInfo& info : getBodyInfos("Spike"))
	{
		if (!info.first || !info.second)
			continue;
		char bone[32];
		// The scene object id picks the bone, padded to two digits: id 3 follows spike03 and id 12
		// follows spike12.
		std::snprintf(bone, sizeof(bone), "spike%02d", info.second->objectId);
		_spikes.emplace_back(info.first, bone);
	}
	AttackFixtureCheck::check(*this, {"Spike"});
	return ok;
}

bool BossPrincessSpikes::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	_weakDust = findParticles("WeakDust");
	_moveUpSound = createSound("BOSS_PRINCESS_SPIKES_MOVE_UP", false);
	_groundHitSound = createSound("SPINE_LIFT_GROUND_HIT", false);
	_crackSound = createSound("SPINE_LIFT_CRACK", false);
	_diveSound = createSound("SPINE_LIFT_DIVE", false);
	if (!_skeleton)
	{
		// Returning here leaves the row out of the EntityManager, and with the state at Empty its
		// damage info carries 0.
		Logger::getInstance()->log("BossPrincessSpikes " + getName() + " lacks its skeleton Animation; it stays down");
		_state = State::Empty;
		return true;
	}
	_skeleton->setMix("Empty", "Wave", 0.2f);
	_skeleton->setMix("Wave", "Empty", 0.2f);
	_skeleton->setCompleteListener([this](int, int) {
		// Started looping, the wave still runs once.
		if (_state == State::Wave)
			setEmpty();
	});
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event && event->getName() == "move_up" && _moveUpSound)
			_moveUpSound->start();
	});
	_skeleton->expectEvent("move_up");
	if (_state != State::Empty)
		setEmpty();
	EntityManager::getInstance()->add(this);
	return true;
}

void BossPrincessSpikes::setEmpty()
{
	_state = State::Empty;
	if (_skeleton)
		_skeleton->setAnimation(0, "Empty", true);
}

int BossPrincessSpikes::getType()
{
	return kBossPrincessSpikesType;
}

void BossPrincessSpikes::startWave()
{
	if (_diveSound)
		_diveSound->start();
	// Without a skeleton the state must not become Wave, since no completion would come to end it
	// and the damage would stay at 1.
	if (_state == State::Wave || !_skeleton)
		return;
	_state = State::Wave;
	_skeleton->setAnimation(0, "Wave", true);
}

void BossPrincessSpikes::crack()
{
	if (_crackSound)
		_crackSound->start();
	// The burst takes the row's current position and angle, so it appears where the row stands at
	// this call.
	if (groundParticles && _mainBody)
	{
		groundParticles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
		groundParticles->emit(1.0f);
	}
}

void BossPrincessSpikes::raiseDust()
{
	if (_weakDust)
		_weakDust->resetSystem();
}

void BossPrincessSpikes::fixedUpdate(float)
{
	// Without a world or its main layer there is no node to give the bone helper, so the bodies
	// are left alone.
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!_skeleton || !space)
		return;
	// A spike whose bone is missing stays where it is.
	for (const auto& spike : _spikes)
		moveBodyToSpineBoneByName(spike.first, _skeleton, spike.second, space, -90.0f, false);
}

DamageInfo* BossPrincessSpikes::getDamageInfo(DamageItem*)
{
	return new BossPrincessSpikesDamageInfo(_state == State::Wave ? 1.0f : 0.0f);
}
