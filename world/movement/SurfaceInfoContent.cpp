/*
 * Holds the one shared table of ground surfaces, keyed by name, and owns the records its map
 * points to. Loading runs a file through a temporary loader and hands the resulting pointers to
 * setSurfaces, which frees the old records that the new map no longer holds.
 */
#include "world/movement/SurfaceInfoContent.h"

#include "world/movement/SurfaceInfo.h"
#include "world/movement/SurfacesListLoader.h"

namespace
{
SurfaceInfoContent* s_instance = nullptr;
}

SurfaceInfoContent* SurfaceInfoContent::getInstance()
{
	if (!s_instance)
		s_instance = new SurfaceInfoContent();
	return s_instance;
}

void SurfaceInfoContent::destroyInstance()
{
	delete s_instance;
	// Nulled so that the next getInstance makes a new, empty table instead of returning a freed
	// one.
	s_instance = nullptr;
}

SurfaceInfoContent::~SurfaceInfoContent()
{
	clear();
}

void SurfaceInfoContent::clear()
{
	for (auto& entry : _surfaces)
		delete entry.second;
	_surfaces.clear();
}

void SurfaceInfoContent::setSurfaces(const std::map<std::string, SurfaceInfo*>& surfaces)
{
	if (&surfaces == &_surfaces)
		return;
	// A record handed in again must survive the swap.
	for (auto& entry : _surfaces)
	{
		bool kept = false;
		for (const auto& incoming : surfaces)
			kept = kept || incoming.second == entry.second;
		if (!kept)
			delete entry.second;
	}
	_surfaces = surfaces;
}

void SurfaceInfoContent::load(const std::string& fileName)
{
	SurfacesListLoader loader(fileName);
	loader.load();
	// The loader ends with this method without freeing its records, so the table is left as their
	// owner.
	setSurfaces(loader.getSurfaces());
}

std::vector<SurfaceInfo*> SurfaceInfoContent::getSurfaceInfos() const
{
	std::vector<SurfaceInfo*> infos;
	infos.reserve(_surfaces.size());
	for (const auto& entry : _surfaces)
		infos.push_back(entry.second);
	return infos;
}

SurfaceInfo* SurfaceInfoContent::getSurfaceInfo(const std::string& name) const
{
	auto found = _surfaces.find(name);
	return found != _surfaces.end() ? found->second : nullptr;
}
