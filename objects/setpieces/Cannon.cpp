/*
 * Plays a shooting animation and lets its events drive the rest: RocketLaunche calls
 * onRocketLaunched, FireworksBang starts the particle show. A scheduled callback keeps the rocket
 * body on the skeleton's firework bone, and startFireworks takes that body's position as the
 * centre of the show. It sets off the first particle system, then runs a sequence that calls
 * launchNextFirework and finally onFireworksFinished. _fireworkCounter links the two methods as
 * the index of the next system to use.
 */
#include "objects/setpieces/Cannon.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/WorldSoundHelper.h"
#include "platform/skeleton/Event.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "engine/base/RandomHelper.h"

#include <box2d/b2_body.h>


namespace
{
constexpr int kCannonType = 77;
} // namespace

bool Cannon::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_rocketBody = getBodyInfo("RocketBody").first;
	if (!_rocketBody)
		Logger::getInstance()->log("Cannon " + getName() + " has no RocketBody");
	return true;
}

bool Cannon::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Cannon");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Cannon " + getName() + " has no skeleton Cannon");
		return true;
	}
	_skeleton->setAnimation(0, "Shooting", true);
	_skeleton->setMix("Wait", "Shooting", 0.2f);
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event)
			return;
		if (event->getName() == "RocketLaunche")
		{
			if (onRocketLaunched)
				onRocketLaunched();
		}
		else if (event->getName() == "FireworksBang")
			startFireworks();
	});
	for (const char* event : {"RocketLaunche", "FireworksBang"})
		_skeleton->expectEvent(event);
	_skeleton->schedule([this](float) { followBone(); }, "CannonUpdate");
	_fireworks = getParticlesOfBodyAndType(getMainBody(), "CannonFireworkPartickesImage");
	// The bursts stay where the cannon puts them instead of following their body.
	for (ParticlesBody* firework : _fireworks)
		firework->followOverride = [](float) {};
	return true;
}

int Cannon::getType()
{
	return kCannonType;
}

void Cannon::setWait()
{
	_state = CannonState::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", false);
}

void Cannon::shoot()
{
	// A call during a shot is ignored, so the running animation is not restarted.
	if (_state == CannonState::Shooting)
		return;
	_state = CannonState::Shooting;
	if (!_skeleton)
		return;
	skeleton::TrackEntry* entry = _skeleton->setAnimation(0, "Shooting", false);
	// Bound to this one track entry. The state is checked again because setWait may have been
	// called from outside before the shot ended.
	if (entry)
		_skeleton->setTrackCompleteListener(entry, [this](int, int) {
			if (_state == CannonState::Shooting)
				setWait();
		});
}

void Cannon::followBone()
{
	if (!_rocketBody || !_skeleton || !getWorld())
		return;
	const skeleton::Bone* bone = _skeleton->findBone("firework");
	if (bone)
		moveBodyToSpineBoneWorld(_rocketBody, _skeleton, bone, getWorld()->getLayer(WorldSoundHelper::kMainLayerName));
}

void Cannon::startFireworks()
{
	// The later bursts run as actions of the skeleton and take its rotation, so there is no show
	// without it.
	if (!_skeleton)
		return;
	// Kept in pixels for the whole show, so later bursts scatter around the first one even while
	// the rocket body goes on following the bone. Without a body the previous point is used again.
	if (_rocketBody)
		_launchPoint = metersToPixels(_rocketBody->GetPosition().x, _rocketBody->GetPosition().y);
	if (!_fireworks.empty())
	{
		ParticlesBody* first = _fireworks.front();
		first->setPosition(_launchPoint);
		first->setRotation(_skeleton->getRotation());
		first->resetSystem();
	}
	else
	{
		Logger::getInstance()->log("Cannon " + getName() + " has no firework particles");
	}
	if (_rocketBody)
		playSoundOnBody(_rocketBody, "FIREWORKS_BANG_1", true);
	_fireworkCounter = 1;

	// Draws the number of follow-up bursts and a common pause of 0.9, 0.45 or 0.3 seconds. With
	// three bursts and a pause of 0.3 they come at 0.3, 0.6 and 0.9 seconds, and
	// onFireworksFinished is called at 1.9.
	const int bursts = engine::RandomHelper::random_int(1, 5);
	const float pause = 0.9f / static_cast<float>(engine::RandomHelper::random_int(1, 3));
	std::vector<engine::FiniteTimeAction*> steps;
	for (int i = 0; i < bursts; ++i)
	{
		steps.push_back(engine::DelayTime::create(pause));
		steps.push_back(engine::CallFunc::create([this] { launchNextFirework(); }));
	}
	steps.push_back(engine::DelayTime::create(1.0f));
	steps.push_back(engine::CallFunc::create([this] {
		if (onFireworksFinished)
			onFireworksFinished();
	}));
	_skeleton->runAction(engine::Sequence::create(steps));
}

void Cannon::launchNextFirework()
{
	// startFireworks has used index 0, so three particle systems leave indices 1 and 2 for this
	// method. If five bursts were drawn, the last three return here without effect, and the
	// sequence still runs its full time.
	if (_fireworkCounter < 0 || _fireworkCounter >= static_cast<int>(_fireworks.size()))
		return;
	const engine::Vec2 offset(static_cast<float>(engine::RandomHelper::random_int(-100, 99)),
	                          static_cast<float>(engine::RandomHelper::random_int(-100, 99)));
	const engine::Vec2 point = _launchPoint + offset;
	ParticlesBody* firework = _fireworks[static_cast<size_t>(_fireworkCounter)];
	firework->setPosition(point);
	if (_skeleton)
		firework->setRotation(_skeleton->getRotation());
	firework->resetSystem();
	// The point was scattered in pixels, but the sound is placed in the physics world, which
	// counts in metres.
	const engine::Vec2 metres = pixelsToMeters(point.x, point.y);
	playSoundAt(b2Vec2(metres.x, metres.y), "FIREWORKS_BANG_1", true);
	++_fireworkCounter;
}
