/*
 * Moves a well through Ready, Work and Empty, with one unlooped animation for each. Taking the
 * item back starts Work, and the end of that animation, heard by the listener set in createView,
 * empties the well and releases the bucket. The release point comes from a body found in init or,
 * failing that, from a skeleton bone.
 */
#include "objects/receivers/Well.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

namespace
{
constexpr float kDegreesToRadians = 0.017453292f;
}

bool Well::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_spawnBody = getBodyInfo("WellSpawnBody").first;
	return true;
}

bool Well::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Well");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			// Ready and Empty play on the same skeleton and end here too, so only the end of Work
			// may release the bucket.
			if (_state != WellState::Work)
				return;
			// Leaving Work first means that a further completion finds Empty and cannot release a
			// second time.
			setEmpty();
			releaseBucket();
		});
	else
		Logger::getInstance()->log("Well " + getName() + " has no skeleton Well");
	setReady();
	return true;
}

int Well::getType()
{
	return ObjectType::Well;
}

void Well::play(WellState state, const char* animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, false);
}

void Well::setReady()
{
	play(WellState::Ready, "Ready");
}

void Well::setEmpty()
{
	play(WellState::Empty, "Empty");
}

void Well::startWork()
{
	play(WellState::Work, "Work");
}

bool Well::onItemTakeBack()
{
	return takeWhen(_state == WellState::Ready, [this] {
		startWork();
		// The bucket comes out beside the well, not into the ring: the winding is the use.
		PlayReport::get().noteUsed(getName(), PlayReport::kActed);
	});
}

void Well::releaseBucket()
{
	if (_spawnBody)
	{
		releaseUsedItems(_spawnBody->GetPosition().x, _spawnBody->GetPosition().y, _spawnBody->GetAngle());
		return;
	}
	// Without a spawn body the place is worked out from the bone, which needs both the skeleton
	// and the world's main layer.
	const skeleton::Bone* bone = _skeleton ? _skeleton->findBone("bucket") : nullptr;
	BaseLevelWorld* world = getWorld();
	if (!bone || !world)
	{
		Logger::getInstance()->log("Well " + getName() + " has neither WellSpawnBody nor a bucket bone");
		return;
	}
	const engine::Vec2 at = spineBoneBodyPosition(_skeleton, bone, world->getLayer(LayerNames::kMainLayer));
	// The skeleton's rotation is in degrees and is turned by a quarter before conversion: a
	// rotation of 0 gives 90 degrees, about 1.571 radians.
	releaseUsedItems(at.x, at.y, (_skeleton->getRotation() + 90.0f) * kDegreesToRadians);
}

ObjectState* Well::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Well::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		setReady();
		break;
	case 1:
		setEmpty();
		break;
	case 2:
		// A well saved in the middle of its winding plays Work again, and the end of that run
		// releases the bucket.
		startWork();
		break;
	default:
		break;
	}
	return true;
}
