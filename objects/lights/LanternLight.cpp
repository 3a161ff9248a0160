/*
 * Runs a lantern as a small state machine whose state picks the skeleton animation and the hum.
 * start() and stop() play one blink, and the skeleton's completion callback then settles the
 * lantern on or off. A broken lantern instead alternates between lit and blinking through a timer
 * with random intervals, advanced by a schedule on the skeleton. The light queries, save() and
 * load() all work from this state and timer.
 */
#include "objects/lights/LanternLight.h"

#include "app/helpers/AlternatingTimer.h"
#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "engine/base/RandomHelper.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
constexpr int kLanternLightType = 23;
constexpr float kLanternDegreesPerRadian = 57.29578f;
const char* const kUpdateKey = "LanternLightUpdate";

// Uniform in [0, 1) from the effects engine, so a seeded run flickers the same way.
float draw()
{
	return engine::RandomHelper::effects_0_1();
}
} // namespace

LanternLight::LanternLight() = default;

LanternLight::~LanternLight()
{
	if (_skeleton)
		_skeleton->unschedule(kUpdateKey);
}

bool LanternLight::init()
{
	// The base result is kept and returned at the end, so the properties are read whatever it was.
	const bool ok = LightSource::init();
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return ok;
	const Json::Value& state = properties["State"];
	if (state.isString())
	{
		const std::string name = state.asString();
		// A string other than "On" or "Broken" means Off, and so does a missing State, through the
		// member's default.
		_initialState = name == "On" ? State::On : name == "Broken" ? State::BrokenBlink : State::Off;
	}
	if (properties["PlaySound"].isBool())
		_playSound = properties["PlaySound"].asBool();
	if (properties["Bzzz"].isBool())
		_hasHum = properties["Bzzz"].asBool();
	return ok;
}

bool LanternLight::createView()
{
	if (!LightSource::createView())
		return false;
	_skeleton = findSkeletonAnimation("LanternLight");
	if (!_skeleton)
		Logger::getInstance()->log("LanternLight " + getName() + " has no skeleton LanternLight");
	else
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	// The hum and the completion listener must exist before the initial state is applied below,
	// because setOn() starts the hum and replaces the animation.
	if (_hasHum)
		_hum = createSound("LAMP_BUZZ", false);
	if (_initialState == State::On)
		setOn();
	else if (_initialState == State::BrokenBlink)
		setBroken();
	else
		setOff();
	if (_skeleton)
	{
		_skeleton->schedule([this](float dt) { updateFlicker(dt); }, kUpdateKey);
		b2Body* body = getMainBody();
		if (BodyUserData* data = body ? BodyUserData::of(body) : nullptr)
		{
			// Places the skeleton at the body's rendered pose at once. The angle goes from radians
			// to degrees with its sign flipped: 1 radian becomes about -57.3.
			_skeleton->setPosition(metersToPixels(data->renderedX, data->renderedY));
			_skeleton->setRotation(-(data->renderedAngle * kLanternDegreesPerRadian));
		}
	}
	return true;
}

void LanternLight::removeFromWorld()
{
	// The nodes go with the base; the flicker schedule goes with them.
	_skeleton = nullptr;
	LightSource::removeFromWorld();
}

int LanternLight::getType()
{
	return kLanternLightType;
}

void LanternLight::show(const char* animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void LanternLight::setOn()
{
	_state = State::On;
	show("On", true);
	if (_hum && _playSound)
		_hum->start();
}

void LanternLight::setOff()
{
	_state = State::Off;
	show("Off", true);
	if (_hum && _playSound)
		_hum->stop();
}

void LanternLight::setBroken()
{
	_state = State::BrokenBlink;
	show("Blink", true);
	// An existing timer is kept, so breaking a broken lantern again does not redraw its intervals.
	if (!_flicker)
		startRandomTimer();
}

void LanternLight::startRandomTimer()
{
	// The draw order is part of a seeded run: the first value sets the second interval. Draws of
	// 0.5 and 0.25 give a secondInterval of 6.5 and a firstInterval of 0.5.
	const float first = draw();
	const float second = draw();
	// Replaces any earlier timer and destroys it, so pointers from getFlickerTimer() do not
	// survive this call.
	_flicker = std::make_unique<AlternatingTimer>();
	_flicker->secondInterval = 5.0f + 3.0f * first;
	_flicker->firstInterval = 2.0f * second;
	_flicker->phase = false;
	_flicker->elapsed = 0.0f;
	_flicker->firstCallback = [this] { onFlickerLit(); };
	_flicker->secondCallback = [this] { onFlickerBlink(); };
	_flicker->enabled = true;
}

void LanternLight::onFlickerLit()
{
	_state = State::BrokenLit;
	show("On", true);
	// Redrawn on each lit turn, from 0 up to but not including 2, so the rhythm does not repeat.
	if (_flicker)
		_flicker->firstInterval = 2.0f * draw();
}

void LanternLight::onFlickerBlink()
{
	_state = State::BrokenBlink;
	show("Blink", true);
	if (!_flicker)
		startRandomTimer();
	// Later draws span 5 to below 7, a narrower range than the 5 to below 8 of the first one.
	_flicker->secondInterval = 5.0f + 2.0f * draw();
}

void LanternLight::updateFlicker(float dt)
{
	if (_flicker)
		_flicker->update(dt);
}

void LanternLight::onAnimationComplete()
{
	// Only the two switching states move on here; a completed loop in On, Off or BrokenBlink
	// changes nothing.
	if (_state == State::SwitchingOn)
		setOn();
	else if (_state == State::SwitchingOff)
		setOff();
	else if (_state == State::BrokenLit)
		show("On", true);
}

bool LanternLight::start()
{
	for (WorldObject* target : getTargets())
		if (auto* action = dynamic_cast<IAction*>(target))
			action->start();
	setLightOn(true);
	_state = State::SwitchingOn;
	// Played once rather than looped, so its completion can lead to setOn(). Until then the state
	// is SwitchingOn and isLightOn() still returns false.
	show("Blink", false);
	if (_flicker)
		_flicker->enabled = true;
	return true;
}

bool LanternLight::stop()
{
	for (WorldObject* target : getTargets())
		if (auto* action = dynamic_cast<IAction*>(target))
			action->stop();
	setLightOn(false);
	_state = State::SwitchingOff;
	show("Blink", false);
	// The timer is disabled rather than destroyed, so start() can enable it again with its
	// intervals intact.
	if (_flicker)
		_flicker->enabled = false;
	return true;
}

bool LanternLight::isLightOn()
{
	// True for the steady On state alone; a lantern that is switching or broken and lit answers
	// false.
	return _state == State::On;
}

bool LanternLight::isFlickerActive()
{
	// A new timer starts with phase false, so this is true right after startRandomTimer().
	return _flicker && !_flicker->phase;
}

bool LanternLight::isFlickering()
{
	return _state == State::BrokenBlink || _state == State::BrokenLit;
}

engine::Vec2 LanternLight::getLightPosition()
{
	b2Body* body = getMainBody();
	BodyUserData* data = body ? BodyUserData::of(body) : nullptr;
	if (!data)
		return LightSource::getLightPosition();
	// The rendered pose is turned into pixels and then through the main layer into world space;
	// without a world or layer the layer-local point is returned.
	const engine::Vec2 local = metersToPixels(data->renderedX, data->renderedY);
	engine::Node* content = getWorld() ? getWorld()->getMainLayer() : nullptr;
	return content ? content->convertToWorldSpace(local) : local;
}

ObjectState* LanternLight::save()
{
	// A lantern caught mid-blink is kept as what the blink ends in: a restored lantern has no
	// blink to finish, and a checkpoint taken as a lamp comes on should bring it back lit.
	State kept = _state;
	if (kept == State::SwitchingOn)
		kept = State::On;
	else if (kept == State::SwitchingOff)
		kept = State::Off;
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(kept);
	return new ObjectState(state, &getStateKey());
}

bool LanternLight::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	int saved = value["State"].asInt();
	// Older files kept the blink itself: it settles the way it was going.
	if (saved == static_cast<int>(State::SwitchingOn))
		saved = static_cast<int>(State::On);
	else if (saved == static_cast<int>(State::SwitchingOff))
		saved = static_cast<int>(State::Off);
	const int current = static_cast<int>(_state);
	// A state that already matches is skipped, so the hum and animation are not restarted. Both
	// broken numbers go through setBroken(): a saved 5 loaded into an Off lantern gives state 4,
	// and the timer takes it from there.
	if (saved == 1 && current != 1)
		setOn();
	else if (saved == 3 && current != 3)
		setOff();
	else if ((saved == 4 || saved == 5) && current != saved)
		setBroken();
	return true;
}
