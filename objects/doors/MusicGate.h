#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <string>

class SkeletonAnimationBody;

/// A gate of singing pipes: it plays its tune for the player and opens once the tune is answered.
class MusicGate final : public DefaultWorldObject
{
public:
	MusicGate() = default;
	~MusicGate() override = default;
	MusicGate(const MusicGate&) = delete;
	MusicGate& operator=(const MusicGate&) = delete;

	bool createView() override;
	int getType() override;

	/// Solid and shut.
	void setClosed();
	/// Plays the tune; the gate counts as closed again when it ends.
	void play();
	/// Only from Closed: opens with its sound, and lets everything through at the end. Asked
	/// while the tune plays, it opens as soon as the tune has ended: an answer given during the
	/// tune must not leave the gate shut for good.
	void open();
	void setOpened();
	/// Pipes 0 to 2; other numbers are silent.
	void playTubeSound(int pipe);

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	bool isOpeningAfterTune() const { return _openAfterTune; }

private:
	enum class State : int
	{
		Closed = 0,
		Opening = 1,
		Opened = 2,
		Playing = 3
	};

	void setState(State state, const char* animation, bool loop);
	void onSpineEvent(const std::string& name);
	void onTuneEnded();

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Closed;
	bool _openAfterTune = false;
};
