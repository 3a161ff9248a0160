#pragma once

#include "text/items/ResourceItemStyledTextBase.h"

#include <string>
#include <vector>

// A centred column of lines in one font (a block of credits names).
class ResourceItemStyledTextLayer final : public ResourceItemStyledTextBase
{
public:
	ResourceItemStyledTextLayer() = default;
	/// Releases the column node.
	~ResourceItemStyledTextLayer() override;

	int getType() const override { return ResourceItemTypeStyledTextLayer; }
	/// One label per line, each line's box marginTop + height + marginBottom tall.
	void loadResources() override;
	engine::Node* getNode() override;

	/// In file order; an empty line is " ".
	std::vector<std::string> lines;
	/// Retained; null until loaded.
	engine::Node* node = nullptr;
};
