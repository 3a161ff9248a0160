#pragma once

#include <map>
#include <string>

class BaseSound;
class BaseWorldObject;

/// Footsteps, landings and hard landings of one walker, one ready sound per surface type and
/// kind; the owner keeps the sounds, this only finds and starts them.
class FootstepSoundHelper final
{
public:
	static constexpr int Footstep = 0;
	static constexpr int Landing = 1;
	static constexpr int HardLanding = 3;

	/// Makes the sounds of every surface of the surface table, following the owner's main body.
	explicit FootstepSoundHelper(BaseWorldObject* owner);
	~FootstepSoundHelper();

	FootstepSoundHelper(const FootstepSoundHelper&) = delete;
	FootstepSoundHelper& operator=(const FootstepSoundHelper&) = delete;

	/// Starts the kind's sound for the surface. A hard landing on a surface without its own
	/// plays the default hard landing; other kinds without one stay silent.
	void play(int kind, const std::string& surface);

	/// The sound of a kind and surface, or null.
	BaseSound* find(int kind, const std::string& surface) const;

private:
	const std::map<std::string, BaseSound*>* mapOf(int kind) const;

	BaseWorldObject* _owner;
	std::map<std::string, BaseSound*> _footstepSounds;
	std::map<std::string, BaseSound*> _landingSounds;
	std::map<std::string, BaseSound*> _hardLandingSounds;
};
