/*
 * Tells whether the sight a recording waits for is there in the running level at this moment. The
 * level's objects are looked up by name and tested for the one sight asked for, and judge() wraps
 * that test as a callback.
 */
#include "support/RecordingWait.h"

#include "content/WorldContent.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/Player.h"
#include "player/inventory/ActionReachHelper.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <limits>
#include <vector>

bool RecordingWait::holds(BaseLevelLogic* level, const InputRecording::Wait& wait)
{
	BaseLevelWorld* world = level ? level->getWorld() : nullptr;
	WorldContent* content = world ? world->getWorldContent() : nullptr;
	if (!content)
		return false;
	// Objects may share a name (the dogs of a pack): any of them will do.
	const std::vector<WorldObject*> objects = content->findObjectsByName(wait.object);
	// Settled before the hero is fetched, so this sight needs no player in the level.
	if (wait.sight == "animation")
	{
		for (WorldObject* object : objects)
			if (auto* shown = dynamic_cast<DefaultWorldObject*>(object))
				for (SkeletonAnimationBody* skeleton : shown->getSkeletonAnimations())
				{
					// Only track 0 is compared, and it may be empty.
					skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
					if (track && track->getAnimationName() == wait.animation)
						return true;
				}
		return false;
	}
	Player* hero = level->getPlayer();
	if (!hero || objects.empty())
		return false;
	if (wait.sight == "reach")
	{
		for (WorldObject* object : objects)
			for (b2Fixture* fixture : object->getApplicableFixtures())
				if (ActionReachHelper::isInReach(hero, fixture))
					return true;
		return false;
	}
	// Only bodies in play: a creature's disabled parts stay wherever they were last used.
	float nearest = std::numeric_limits<float>::max();
	for (WorldObject* object : objects)
		for (const WorldObject::BodyInfo& body : object->getBodies())
			if (body.first && body.first->IsEnabled())
				nearest = std::min(nearest, (body.first->GetPosition() - hero->getPosition()).Length());
	// Every sight but "near" ends as the far test. With metres 3 and bodies 2 and 5 away, nearest
	// is 2: near holds, far does not. With no enabled body nearest stays at the float maximum, so
	// far holds.
	return wait.sight == "near" ? nearest <= wait.metres : nearest > wait.metres;
}

std::function<bool(const InputRecording::Wait&)> RecordingWait::judge(std::function<BaseLevelLogic*()> level)
{
	// The level is asked for anew on each call, so the judge keeps working across a level change.
	return [level](const InputRecording::Wait& wait) { return holds(level ? level() : nullptr, wait); };
}
