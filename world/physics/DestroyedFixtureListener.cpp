/*
 * Keeps one process-wide list of listeners and passes each destroyed fixture to all of them. A
 * single mutex guards joining, leaving and telling, so a listener cannot leave halfway through a
 * round.
 */
#include "world/physics/DestroyedFixtureListener.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
struct LiveListeners
{
	std::mutex mutex;
	std::vector<DestroyedFixtureListener*> listeners;
};

/// Never freed: a listener may outlive the end of main.
LiveListeners& live()
{
	static auto* all = new LiveListeners();
	return *all;
}
} // namespace

DestroyedFixtureListener::~DestroyedFixtureListener()
{
	stopListening();
}

void DestroyedFixtureListener::startListening()
{
	LiveListeners& all = live();
	std::lock_guard<std::mutex> lock(all.mutex);
	all.listeners.push_back(this);
}

void DestroyedFixtureListener::stopListening()
{
	LiveListeners& all = live();
	std::lock_guard<std::mutex> lock(all.mutex);
	// Removes every entry of this listener and does nothing if there is none.
	all.listeners.erase(std::remove(all.listeners.begin(), all.listeners.end(), this), all.listeners.end());
}

void DestroyedFixtureListener::forgetFixtureEverywhere(b2Fixture* fixture)
{
	if (!fixture)
		return;
	LiveListeners& all = live();
	std::lock_guard<std::mutex> lock(all.mutex);
	// Called with the mutex held: onFixtureDestroyed must not start or stop listening, as
	// std::mutex is not recursive.
	for (DestroyedFixtureListener* listener : all.listeners)
		listener->onFixtureDestroyed(fixture);
}
