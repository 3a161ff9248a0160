#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2Body;

/// The creaking contraption that plays a tune from where it stands; a level switches it on and off.
class MusicMachine : public DefaultWorldObject
{
public:
	MusicMachine() = default;
	~MusicMachine() override = default;
	MusicMachine(const MusicMachine&) = delete;
	MusicMachine& operator=(const MusicMachine&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	virtual void turnOn();
	void turnOff();

	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	BaseSound* getMusic() const { return _music; }
	BaseSound* getCreak() const { return _creak; }

protected:
	/// Called with the sounds made, before the machine takes its first state.
	virtual void prepareMusic() {}
	virtual void takeFirstState() { turnOff(); }

	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _soundBody = nullptr;
	BaseSound* _music = nullptr;
	BaseSound* _creak = nullptr;
};
