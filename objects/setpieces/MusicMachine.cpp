/*
 * Ties a looping On or Off animation to a tune and a creak that both sound from one body. init
 * must find that body before createView makes the sounds on it. createView then calls two hooks,
 * prepareMusic and takeFirstState, in which a subclass can tune the music and choose the starting
 * state. Without the body the machine moves silently.
 */
#include "objects/setpieces/MusicMachine.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
constexpr int kMusicMachineType = 150;
}

bool MusicMachine::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_soundBody = getBodyInfo("SoundBody").first;
	if (!_soundBody)
		Logger::getInstance()->log("MusicMachine " + getName() + " has no SoundBody");
	return true;
}

bool MusicMachine::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("MusicMachine");
	if (!_skeleton)
		Logger::getInstance()->log("MusicMachine " + getName() + " has no skeleton MusicMachine");
	else
	{
		_skeleton->setMix("Off", "On", 0.2f);
		_skeleton->setMix("On", "Off", 0.2f);
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			// The creak follows the animation's own events, so turnOn starts only the music, while
			// turnOff has to stop both.
			if (event && event->getName() == "Creak" && _creak)
				_creak->start();
		});
		_skeleton->expectEvent("Creak");
	}
	if (_soundBody)
	{
		_music = createSoundOnBody(_soundBody, "LEVEL_20_MUSIC", false);
		_creak = createSoundOnBody(_soundBody, "MUSIC_MACHINE_SOUND", false);
	}
	prepareMusic();
	takeFirstState();
	return true;
}

int MusicMachine::getType()
{
	return kMusicMachineType;
}

void MusicMachine::turnOn()
{
	if (_skeleton)
		_skeleton->setAnimation(0, "On", true);
	if (_music)
		_music->start();
}

void MusicMachine::turnOff()
{
	if (_skeleton)
		_skeleton->setAnimation(0, "Off", true);
	if (_music)
		_music->stop();
	if (_creak)
		_creak->stop();
}
