#pragma once

#include "text/ResourceItemContainer.h"

#include <map>
#include <string>
#include <vector>

/// How a credits page is shown.
enum AuthorsPageType
{
	AuthorsPageTypeView = 0,   ///< fades in, stays, fades out
	AuthorsPageTypeScroll = 1, ///< moves while shown
};

// One page of the credits ("authors.xml"): its styled texts, text columns and pictures, with timing.
class AuthorsPageResource final : public ResourceItemContainer
{
public:
	AuthorsPageResource(const std::string& name, std::vector<ResourceItem*> items);

	/// The pages of the file in the current language's folder, by name (byte-wise order, which is
	/// the order they are shown in); the caller owns them. A missing or malformed file gives none.
	static std::map<std::string, AuthorsPageResource*> loadPages(const std::string& fileName);

	float fadeIn = 0.0f;
	float fadeOut = 0.0f;
	float delay = 0.0f;
	AuthorsPageType type = AuthorsPageTypeView;
	/// Points per second of a scrolling page.
	float scrollSpeed = 0.0f;
};
