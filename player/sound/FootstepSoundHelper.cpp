/*
 * Builds one table of sounds per kind, keyed by surface name, and later looks a sound up by kind
 * and surface to start it. The tables are filled once, in the constructor, and only read
 * afterwards; without an owner they stay empty and lookups miss.
 */
#include "player/sound/FootstepSoundHelper.h"

#include "world/movement/SurfaceInfo.h"
#include "media/sound/BaseSound.h"
#include "world/movement/SurfaceInfoContent.h"
#include "world/objects/BaseWorldObject.h"

namespace
{
void fill(BaseWorldObject* owner, const char* kind, std::map<std::string, BaseSound*>& sounds)
{
	for (SurfaceInfo* info : SurfaceInfoContent::getInstance()->getSurfaceInfos())
	{
		if (!info)
			continue;
		const std::string id = info->getResource(kind);
		// The first entry for a surface name wins. A surface with no resource for this kind gets
		// no entry, which play and find treat as a miss.
		if (id.empty() || sounds.count(info->name))
			continue;
		sounds[info->name] = owner->createSoundOnBody(owner->getMainBody(), id, false);
	}
}
} // namespace

FootstepSoundHelper::FootstepSoundHelper(BaseWorldObject* owner) : _owner(owner)
{
	if (!owner)
		return;
	fill(owner, "PlayerFootStepWalk", _footstepSounds);
	fill(owner, "PlayerLanding", _landingSounds);
	fill(owner, "PlayerLandingHard", _hardLandingSounds);
}

FootstepSoundHelper::~FootstepSoundHelper() = default;

const std::map<std::string, BaseSound*>* FootstepSoundHelper::mapOf(int kind) const
{
	switch (kind)
	{
	case Footstep:
		return &_footstepSounds;
	case Landing:
		return &_landingSounds;
	case HardLanding:
		return &_hardLandingSounds;
	default:
		return nullptr;
	}
}

BaseSound* FootstepSoundHelper::find(int kind, const std::string& surface) const
{
	const std::map<std::string, BaseSound*>* sounds = mapOf(kind);
	if (!sounds)
		return nullptr;
	auto found = sounds->find(surface);
	return found == sounds->end() ? nullptr : found->second;
}

void FootstepSoundHelper::play(int kind, const std::string& surface)
{
	const std::map<std::string, BaseSound*>* sounds = mapOf(kind);
	if (!sounds)
		return;
	auto found = sounds->find(surface);
	if (found != sounds->end())
	{
		// An entry whose sound is null ends in silence here; the default hard landing is for
		// surfaces with no entry.
		if (found->second)
			found->second->start();
		return;
	}
	if (kind == HardLanding && _owner)
		_owner->playSoundOnBody(_owner->getMainBody(), "PLAYER_LANDING_HARD", true);
}
