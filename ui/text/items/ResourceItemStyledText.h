#pragma once

#include "text/items/ResourceItemStyledTextBase.h"

#include <string>

namespace engine
{
class Label;
}

// A caption in a font of its own (a menu entry, a credits line), placed by its consumer.
class ResourceItemStyledText final : public ResourceItemStyledTextBase
{
public:
	ResourceItemStyledText() = default;
	/// Releases the label.
	~ResourceItemStyledText() override;

	int getType() const override { return ResourceItemTypeStyledText; }
	/// Position, font, size and caption of the other language; relabels in place.
	void updateFrom(const ResourceItem* other) override;
	void loadResources() override;
	engine::Node* getNode() override;

	std::string getCaption() const { return caption; }

	std::string caption;
	/// Retained; null until loaded.
	engine::Label* label = nullptr;
};
