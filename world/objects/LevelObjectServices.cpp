/*
 * Holds one process-wide services pointer in an atomic; install replaces it, and get returns null
 * until one is set.
 */
#include "world/objects/LevelObjectServices.h"

#include <atomic>

namespace
{
std::atomic<LevelObjectServices*>& installedServices()
{
	static std::atomic<LevelObjectServices*> services{nullptr};
	return services;
}
} // namespace

void LevelObjectServices::install(LevelObjectServices* services)
{
	installedServices().store(services);
}

LevelObjectServices* LevelObjectServices::get()
{
	return installedServices().load();
}
