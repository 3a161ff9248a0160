#pragma once

/// What a load manager hands to the scene it loaded for.
class ResourceContent
{
public:
	ResourceContent() = default;
	virtual ~ResourceContent() = default;
	ResourceContent(const ResourceContent&) = delete;
	ResourceContent& operator=(const ResourceContent&) = delete;

	/// Loads display resources; runs on the main thread before the scene is built.
	virtual void loadResources() {}
};
