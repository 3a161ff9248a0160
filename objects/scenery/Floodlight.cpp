/*
 * Drives a floodlight through ten numbered states, each tied to one skeleton animation. The
 * setters start a pose or a turn through show, and the complete listener moves a finished one-shot
 * on to its resting state and calls the turn hooks. A full swing runs from a wait through
 * WaitToRight to Right, and after setRightToWait back to one of the waits. Breaking adds a sound
 * and sparks and ends in Broken, which no completion leaves.
 */
#include "objects/scenery/Floodlight.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "level/world/LayerNames.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "engine/base/RandomHelper.h"

#include <box2d/box2d.h>


namespace
{
constexpr int kFloodlightType = 152;

struct Look
{
	const char* animation;
	bool loop;
};

// By state number.
constexpr Look kLooks[] = {{"LeftToWait", false}, {"RightToWait", false}, {"Wait1", true},    {"Wait2", true},
                           {"WaitToRight", false}, {"WaitToLeft", false}, {"Left", true},     {"Right", true},
                           {"Breaking", false},    {"Broken", false}};
// Each number is an index into kLooks and is also what gets saved, so the table and these
// constants must keep the same order.
constexpr int kLeftToWait = 0, kRightToWait = 1, kWait1 = 2, kWait2 = 3, kWaitToRight = 4, kWaitToLeft = 5,
              kLeft = 6, kRight = 7, kBreaking = 8, kBroken = 9;
} // namespace

bool Floodlight::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// A missing body is logged but doesn't fail init, so getMainBody can return null.
	_body = getBodyInfo("MainBody").first;
	if (!_body)
		Logger::getInstance()->log("Floodlight " + getName() + " has no MainBody");
	return true;
}

bool Floodlight::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Floodlight");
	if (_skeleton)
	{
		_lantern = _skeleton->findBone("lantern");
		if (!_lantern)
			Logger::getInstance()->log("Floodlight " + getName() + " has no bone lantern");
		// Each pair blends over 0.2 seconds. Every state that can be left for Breaking by way of a
		// wait, a side pose or a turn back is listed; WaitToLeft and WaitToRight have no pair of
		// their own here.
		const char* mixes[][2] = {
			{"Wait1", "WaitToLeft"},  {"Wait1", "WaitToRight"},  {"Wait1", "Breaking"},       {"Wait2", "WaitToLeft"},
			{"Wait2", "WaitToRight"}, {"Wait2", "Breaking"},     {"Left", "LeftToWait"},      {"Left", "Breaking"},
			{"Right", "RightToWait"}, {"Right", "Breaking"},     {"LeftToWait", "Wait1"},     {"LeftToWait", "Wait2"},
			{"LeftToWait", "Breaking"}, {"RightToWait", "Wait1"}, {"RightToWait", "Wait2"},   {"RightToWait", "Breaking"}};
		for (const auto& mix : mixes)
			_skeleton->setMix(mix[0], mix[1], 0.2f);
		_skeleton->setCompleteListener([this](int, int) {
			// The looping poses complete again and again and fall to the default, so only the
			// one-shots lead on.
			switch (_state)
			{
			case kLeftToWait:
			case kRightToWait:
				chooseWait();
				break;
			case kWaitToRight:
				// The pose first, so a hook may start the way back at once.
				show(kRight);
				if (onTurnedRight)
					onTurnedRight();
				break;
			case kWaitToLeft:
				show(kLeft);
				if (onTurnedLeft)
					onTurnedLeft();
				break;
			case kBreaking:
				show(kBroken);
				break;
			default:
				break;
			}
		});
	}
	else
	{
		Logger::getInstance()->log("Floodlight " + getName() + " has no skeleton Floodlight");
	}
	_sparksSound = createSound(SoundId::ELECTRIC_SPARCLES, false);
	// Runs last so that the skeleton and its listener are ready to show the first pose.
	chooseWait();
	return true;
}

int Floodlight::getType()
{
	return kFloodlightType;
}

void Floodlight::show(int state)
{
	// Callers must pass 0 to 9, as the number indexes the table unchecked. It is recorded even
	// when there is no skeleton to show it.
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, kLooks[state].animation, kLooks[state].loop);
}

void Floodlight::setLeftToWait()
{
	show(kLeftToWait);
}

void Floodlight::setRightToWait()
{
	show(kRightToWait);
}

void Floodlight::setWait2()
{
	show(kWait2);
}

void Floodlight::setWaitToRight()
{
	show(kWaitToRight);
}

void Floodlight::setWaitToLeft()
{
	show(kWaitToLeft);
}

void Floodlight::setLeft()
{
	show(kLeft);
}

void Floodlight::setRight()
{
	show(kRight);
}

void Floodlight::chooseWait()
{
	show(engine::RandomHelper::random_int(0, 1) == 1 ? kWait2 : kWait1);
}

void Floodlight::breakDown()
{
	show(kBreaking);
	if (_sparksSound)
		_sparksSound->start();
	// The emitter comes from setSparks; without one the lamp still breaks, with its sound alone.
	if (!_sparks)
		return;
	BaseLevelWorld* world = getWorld();
	// The lantern as the bodies see it: the main layer holds the world in physics space, while the
	// content layer above it turns and scales with the camera.
	const engine::Node* space = world ? world->getLayer(LayerNames::kMainLayer) : nullptr;
	// If the skeleton, the bone or the layer is missing, the sparks still fly, from wherever the
	// emitter was last placed.
	if (_skeleton && _lantern && space)
	{
		const engine::Vec2 at = spineBoneBodyPosition(_skeleton, _lantern, space);
		_sparks->setPosition(b2Vec2(at.x, at.y), 0.0f);
	}
	_sparks->emit(1.0f);
}

void Floodlight::setState(int state)
{
	// Relies on the numbering: 0 to 7 are the unbroken states, 8 and 9 the broken ones.
	if (state >= kLeftToWait && state <= kRight)
		show(state);
}

ObjectState* Floodlight::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool Floodlight::load(ObjectState* state)
{
	// A null state becomes a null value here and leaves by the same check as a malformed record.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// A saved 8 plays Breaking from its start and the listener then takes it to 9. A saved 4
	// repeats its turn and calls onTurnedRight at the end.
	const int saved = value["State"].asInt();
	// A lamp broken before the checkpoint stays broken, shown without its sparks again.
	if (saved == kBreaking || saved == kBroken)
		show(saved);
	else
		setState(saved);
	return true;
}
