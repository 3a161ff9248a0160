#pragma once

#include <map>
#include <string>
#include <vector>

struct SurfaceInfo;

/// The ground surface types of the game, with the footstep and landing sounds of each; the
/// player looks its sounds up by the surface type of the fixture it stands on.
class SurfaceInfoContent
{
public:
	virtual ~SurfaceInfoContent();

	SurfaceInfoContent(const SurfaceInfoContent&) = delete;
	SurfaceInfoContent& operator=(const SurfaceInfoContent&) = delete;

	/// Made empty on first use.
	static SurfaceInfoContent* getInstance();
	/// Frees the instance (shut-down).
	static void destroyInstance();

	/// Replaces the table whole and takes the records.
	void setSurfaces(const std::map<std::string, SurfaceInfo*>& surfaces);

	/// Every record, by ascending surface name.
	std::vector<SurfaceInfo*> getSurfaceInfos() const;
	/// The record of a surface type, or null.
	SurfaceInfo* getSurfaceInfo(const std::string& name) const;

private:
	SurfaceInfoContent() = default;
	void clear();

	std::map<std::string, SurfaceInfo*> _surfaces;
};
