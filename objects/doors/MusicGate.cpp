/*
 * Runs a pipe gate as a four-state machine driven by the ends of skeleton animations. Events
 * inside the tune sound the pipes, the end of the tune returns the gate to Closed, and the end of
 * the opening animation makes it passable. A request to open during the tune waits in
 * _openAfterTune until the tune completes. The listeners hang on the skeleton, so createView has
 * to run before play or open.
 */
#include "objects/doors/MusicGate.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool MusicGate::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("ImageMusicGates");
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSpineEvent(event->getName());
		});
		// These names have to match the ones compared in onSpineEvent.
		for (const char* event : {"Tube1", "Tube2", "Tube3"})
			_skeleton->expectEvent(event);
	}
	else
		Logger::getInstance()->log("MusicGates " + getName() + " has no skeleton ImageMusicGates");
	return true;
}

int MusicGate::getType()
{
	return ObjectType::MusicGate;
}

void MusicGate::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void MusicGate::onSpineEvent(const std::string& name)
{
	// Only the pipes' own events sound; other events of the tune change nothing.
	if (name == "Tube1")
		playTubeSound(0);
	else if (name == "Tube2")
		playTubeSound(1);
	else if (name == "Tube3")
		playTubeSound(2);
}

void MusicGate::setClosed()
{
	_openAfterTune = false;
	setState(State::Closed, "Closed", true);
	setCategoryBits(1);
}

void MusicGate::play()
{
	setState(State::Playing, "Play", false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onTuneEnded(); });
}

void MusicGate::onTuneEnded()
{
	// A completion that arrives after the state has moved on must not shut the gate again.
	if (_state != State::Playing)
		return;
	// Closed comes first: open() called while still Playing would only raise the flag again.
	_state = State::Closed;
	if (_openAfterTune)
	{
		_openAfterTune = false;
		open();
	}
}

void MusicGate::open()
{
	if (_state == State::Playing)
	{
		_openAfterTune = true;
		return;
	}
	if (_state != State::Closed)
		return;
	playSound(SoundId::GATES_OPENING, true);
	setState(State::Opening, "Open", false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Opening)
				setOpened();
		});
}

void MusicGate::setOpened()
{
	setState(State::Opened, "Opened", true);
	// The bits are cleared here and not in open(), so the gate stays solid during its opening
	// animation.
	setCategoryBits(0);
}

void MusicGate::playTubeSound(int pipe)
{
	static const std::string* const kPipes[] = {&SoundId::TUBE1, &SoundId::TUBE2, &SoundId::TUBE3};
	if (pipe >= 0 && pipe < 3)
		playSound(*kPipes[pipe], true);
}

ObjectState* MusicGate::save()
{
	Json::Value state(Json::objectValue);
	// A gate that opens once its tune ends is saved opening, so a reload cannot lose the answer.
	const State saved = _state == State::Playing && _openAfterTune ? State::Opening : _state;
	state["State"] = static_cast<int>(saved);
	return new ObjectState(state, &getStateKey());
}

bool MusicGate::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		setClosed();
		break;
	case 1:
		// open() acts from Closed, the state of a new gate, so the opening runs again with its
		// sound.
		open();
		break;
	case 2:
		setOpened();
		break;
	case 3:
		// The place in the tune is not saved; it starts from the beginning.
		play();
		break;
	default:
		break;
	}
	return true;
}
