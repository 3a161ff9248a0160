#pragma once

#include <map>
#include <string>

class WorldObjectFactory;

// The process-wide registry from scene type names ("BaseTypeName") to world-object factories.

/// Gives the world layer the upper layers' answers to its hooks (the level world's services to
/// objects, the contact rules, the fall zones). Once per process; building the registry does it too.
void installWorldHooks();
/// Fills the registry once; later calls do nothing. Call on the main thread before any worker runs
/// (the first lookup also builds it, safely, when nobody did).
void buildWorldObjectFactories();
/// The factory of the type name, or the `DefaultWorldObject` fallback for names it lacks.
WorldObjectFactory* findFactory(const std::string& typeName);
/// Puts a class's factory under a key whose class was not built when the list was written; a key
/// that already has its own class keeps it. Takes ownership; false when the factory was refused.
bool registerWorldObjectFactory(const std::string& typeName, WorldObjectFactory* factory);
/// Deletes every factory of the map and leaves a null factory in its entry (shut-down).
void destroyWorldObjectFactories();
/// The registry's map (for tests and tools).
const std::map<std::string, WorldObjectFactory*>& worldObjectFactories();
