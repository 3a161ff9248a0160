/*
 * Runs a repair as one pass of an animation: repair() starts it, the skeleton's events swap the
 * fixture filters on the way, and its completion puts the structure back to Broken. init() must
 * come first, since it collects the fixtures and the two filters that createView() applies.
 * Collision is switched by filter alone, so no fixture is created or destroyed.
 */
#include "objects/repairables/RepairableStructure.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
void applyFilter(const std::vector<b2Fixture*>& fixtures, const b2Filter& filter)
{
	for (b2Fixture* fixture : fixtures)
		fixture->SetFilterData(filter);
}
} // namespace

RepairableStructure::RepairableStructure(const Design& design)
	: _design(design)
{
}

bool RepairableStructure::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	_solidWhenRepaired = getFixtures(_design.repairedPart);
	if (_design.brokenPart)
		_solidWhenBroken = getFixtures(_design.brokenPart);
	const std::vector<b2Fixture*> source = getFixtures(_design.filterPart);
	// The first fixture of this part supplies the usable filter; without one _repairedFilter keeps
	// Box2D's defaults and startRepair() refuses to run.
	if (source.empty())
	{
		_inert = true;
		// It cannot be repaired.
		ContentMiss::report(getBaseTypeName(), ContentMiss::kFixture, _design.filterPart);
	}
	else
	{
		_repairedFilter = source.front()->GetFilterData();
	}
	// By Box2D's default rule a zero mask with group 0 matches no category, so fixtures given this
	// filter collide with nothing.
	_brokenFilter.categoryBits = 0;
	_brokenFilter.maskBits = 0;
	_brokenFilter.groupIndex = 0;
	return ok;
}

bool RepairableStructure::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation(_design.skeletonName);
	if (!_skeleton)
	{
		// When init() already reported a missing fixture, the missing skeleton gets no second
		// message.
		if (!_inert)
			Logger::getInstance()->log(std::string(_design.className) + " " + getName() + " has no skeleton " +
			                           _design.skeletonName + "; it cannot be repaired");
		// The skeleton's completion is what ends a repair, so without one a started repair would
		// stay in Repairing.
		_inert = true;
	}
	else
	{
		// Broken plays in a loop, so the state test lets only a completion during Repairing end
		// the repair.
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == Repairing)
				setBroken();
		});
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (!event)
				return;
			if (event->getName() == "Repaired")
			{
				// The filters change before the hook runs, so a subclass's follow-up already finds
				// the fixtures usable.
				showRepaired();
				onRepairedEvent();
			}
			else if (event->getName() == "Breaking")
			{
				showBroken();
				if (_sound)
					_sound->setParameterValue("progression", 1.0f);
				onBreakingEvent();
			}
		});
		for (const char* event : {"Repaired", "Breaking"})
			_skeleton->expectEvent(event);
		if (_design.ladder)
		{
			_skeleton->setMix("Broken", "Repair", 0.2f);
			_skeleton->setMix("Repair", "Broken", 0.2f);
		}
	}
	_sound = createSound("REPAIR_OBJECT", false);
	// setBroken() leaves the fixtures alone in an eventsOnly design, so their starting filters are
	// set here.
	if (_design.eventsOnly)
		showBroken();
	// _state is still Unset on a first call, so the ladder's early return in setBroken() doesn't
	// skip this setup.
	setBroken();
	return true;
}

void RepairableStructure::showRepaired()
{
	applyFilter(_solidWhenRepaired, _repairedFilter);
	applyFilter(_solidWhenBroken, _brokenFilter);
}

void RepairableStructure::showBroken()
{
	applyFilter(_solidWhenRepaired, _brokenFilter);
	applyFilter(_solidWhenBroken, _repairedFilter);
}

void RepairableStructure::setBroken()
{
	if (_design.ladder && _state == Broken)
		return;
	_state = Broken;
	if (_skeleton)
		_skeleton->setAnimation(0, "Broken", true);
	if (!_design.eventsOnly)
		showBroken();
}

void RepairableStructure::startRepair()
{
	// A ladder already under repair carries on; for other designs a direct call while Repairing
	// restarts the animation and sound from the beginning.
	if (_inert || (_design.ladder && _state == Repairing))
		return;
	_state = Repairing;
	if (_skeleton)
		_skeleton->setAnimation(0, "Repair", false);
	if (_sound)
	{
		_sound->setParameterValue("progression", 0.0f);
		_sound->start();
	}
}

void RepairableStructure::repair()
{
	// Repeated calls during a repair do nothing, and so does a call before createView(), when the
	// state is Unset.
	if (_state == Broken)
		startRepair();
}

b2Vec2 RepairableStructure::getRepairPosition()
{
	return _mainBody ? _mainBody->GetPosition() : b2Vec2_zero;
}

ObjectState* RepairableStructure::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool RepairableStructure::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing or malformed state leaves the structure and its sound untouched.
	if (!value.isObject() || !value["State"].isInt())
		return true;
	beforeLoadStopsSound();
	if (_sound)
		_sound->stop();
	const int saved = value["State"].asInt();
	// A saved 1 plays the repair from its start, as no animation time is saved; a saved 2 (Unset)
	// matches neither branch, so only the sound is stopped.
	if (saved == Broken)
		setBroken();
	else if (saved == Repairing)
		startRepair();
	return true;
}
