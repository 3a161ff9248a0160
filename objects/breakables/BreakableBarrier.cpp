/*
 * Holds a barrier static until damage or a request breaks it, then lets its bodies fall with
 * another collision filter. The state changes at once, but the body changes are handed to the
 * scheduler and follow after a short delay. A request to break waits in the contact queue until
 * the physics step is over, while damage breaks the barrier directly. Saves hold the state and one
 * fixture's filter, which a load puts on all fixtures.
 */
#include "objects/breakables/BreakableBarrier.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/contacts/AfterStepCallMessage.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

namespace
{
// A missing or non-integral member gives 0. Negative numbers survive the trip through uint16 when
// the caller casts back: a GroupIndex of -1 becomes 65535 here and -1 again as int16.
uint16 bits(const Json::Value& value, const char* key)
{
	const Json::Value& member = value[key];
	return member.isIntegral() ? static_cast<uint16>(member.asInt64()) : 0;
}
} // namespace

bool BreakableBarrier::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("BreakableBarrier " + getName() + " has no MainBody");
	// The fixtures' own filter is the fallback, the last one visited winning, so a barrier without
	// BrokenFilterData keeps colliding by it after it breaks.
	for (const auto& entry : getFixtureMap())
		_brokenFilter = entry.first->GetFilterData();
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties["BrokenFilterData"].isObject())
	{
		const Json::Value& data = properties["BrokenFilterData"];
		_brokenFilter.categoryBits = bits(data, "CategoryBits");
		_brokenFilter.maskBits = bits(data, "MaskBits");
		_brokenFilter.groupIndex = static_cast<int16>(bits(data, "GroupIndex"));
	}
	return true;
}

bool BreakableBarrier::createView()
{
	DefaultWorldObject::createView();
	_sound = createSound(SoundId::BREAKABLE_BARRIER, false);
	if (_mainBody)
	{
		_particles = findParticlesByBodyAndType(_mainBody, "BreakableBarrierImage");
		if (!_particles)
			ContentMiss::report(getBaseTypeName(), ContentMiss::kParticles, "BreakableBarrierImage");
	}
	if (_particles)
	{
		// One step below the main node draws the particles behind the barrier. They are then
		// stopped, and breakDown restarts them.
		if (engine::Node* main = getMainNode())
			_particles->setLocalZOrder(main->getLocalZOrder() - 1);
		_particles->stopSystem();
	}
	setNormal();
	return true;
}

int BreakableBarrier::getType()
{
	return ObjectType::BreakableBarrier;
}

// Runs the change once after kChangeDelay, or immediately when there is no scheduler. If breakDown
// comes before the setNormal from createView has fired, only the break is carried out.
void BreakableBarrier::later(const char* key, const std::function<void()>& change)
{
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	if (!scheduler)
	{
		change();
		return;
	}
	// The newer wish wins: a pending change of the other kind is dropped.
	scheduler->unscheduleAllForTarget(this);
	scheduler->schedule([change](float) { change(); }, this, 0.0f, 0, kChangeDelay, false, key);
}

BreakableBarrier::~BreakableBarrier()
{
	// Pending changes capture this, so they must be removed before the object is gone.
	if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
		scheduler->unscheduleAllForTarget(this);
}

void BreakableBarrier::makeBodies(b2BodyType type)
{
	// Box2D does not allow SetType while the world is stepping, so this must run outside the step.
	for (const auto& body : getBodies())
		if (body.first)
			body.first->SetType(type);
}

void BreakableBarrier::setNormal()
{
	_state = State::Normal;
	later("Normal", [this]() { makeBodies(b2_staticBody); });
}

void BreakableBarrier::breakDown()
{
	// Set before anything else, so further hits and requests are turned away while the body change
	// is still pending.
	_state = State::Broken;
	later("Break", [this]() {
		makeBodies(b2_dynamicBody);
		for (const auto& entry : getFixtureMap())
			entry.first->SetFilterData(_brokenFilter);
	});
	if (_sound)
		_sound->start();
	if (_particles)
		_particles->resetSystem();
	// With a scheduler the hook runs before the bodies become dynamic, so level code must not
	// count on them moving yet.
	if (onBroken)
		onBroken();
}

void BreakableBarrier::requestBreakDown()
{
	// The flag merges repeated requests: three contacts in one step queue a single message.
	if (_breakRequested || _state != State::Normal)
		return;
	_breakRequested = true;
	ContactFixtures::queue(new AfterStepCallMessage(nullptr, this, [this]() {
		_breakRequested = false;
		// The state is tested again because damage may have broken the barrier while the message
		// waited; a second breakDown would repeat the sound and the hook.
		if (_state == State::Normal)
			breakDown();
	}));
}

void BreakableBarrier::handleQueueMessage(EntityQueueMessage* message)
{
	// Messages that are not after-step calls go on to the base class.
	if (!AfterStepCallMessage::runIfAfterStepCall(message))
		DefaultWorldObject::handleQueueMessage(message);
}

void BreakableBarrier::takeDamage(DamageInfo* info)
{
	if (!info || _state != State::Normal || info->getType() == DamageType::TrapDamageInfo)
		return;
	// The threshold is inclusive: 0.2 breaks the barrier and 0.19 leaves no trace, since small
	// hits are not added up.
	if (info->getDamage() >= 0.2f)
		breakDown();
}

ObjectState* BreakableBarrier::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	const auto fixtures = getFixtureMap();
	// One fixture's filter stands for all of them; without fixtures Box2D's default filter is
	// saved.
	const b2Filter filter = fixtures.empty() ? b2Filter() : fixtures.begin()->first->GetFilterData();
	state["CategoryBits"] = filter.categoryBits;
	state["MaskBits"] = filter.maskBits;
	state["GroupIndex"] = filter.groupIndex;
	return new ObjectState(state, &getStateKey());
}

bool BreakableBarrier::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	const Json::Value& saved = value["State"];
	if (saved.isNull() || (saved.isInt() && saved.asInt() == 0))
		setNormal();
	// A barrier saved broken stays broken: no hit or dog breaks it, or runs its hook, a second time.
	else if (saved.isInt() && saved.asInt() == static_cast<int>(State::Broken))
		_state = State::Broken;
	b2Filter filter;
	filter.categoryBits = bits(value, "CategoryBits");
	filter.maskBits = bits(value, "MaskBits");
	filter.groupIndex = static_cast<int16>(bits(value, "GroupIndex"));
	for (const auto& entry : getFixtureMap())
		entry.first->SetFilterData(filter);
	return true;
}
