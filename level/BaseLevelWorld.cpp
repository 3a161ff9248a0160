/*
 * Keeps layers by name: registering a name again replaces its pointer, and a lookup never inserts.
 */
#include "level/BaseLevelWorld.h"

engine::Node* BaseLevelWorld::getLayer(const std::string& name)
{
	auto found = _layers.find(name);
	return found != _layers.end() ? found->second : nullptr;
}

void BaseLevelWorld::registerLayer(const std::string& name, engine::Node* layer)
{
	_layers[name] = layer;
}
