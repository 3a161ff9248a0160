#pragma once

#include <string>

class ResourceContent;

/// A loader that a loading scene runs step by step (on its worker) during a scene change.
class ResourceLoadManager
{
public:
	ResourceLoadManager() : _name("ResourceLoadManager") {}
	virtual ~ResourceLoadManager() = default;
	ResourceLoadManager(const ResourceLoadManager&) = delete;
	ResourceLoadManager& operator=(const ResourceLoadManager&) = delete;

	/// Number of load steps.
	virtual int stepCount() = 0;
	/// Runs one step, counted from 0.
	virtual bool load(int step) = 0;
	/// The loaded content, or null.
	virtual ResourceContent* getResult() = 0;

	const std::string& getName() const { return _name; }

protected:
	std::string _name;
};
