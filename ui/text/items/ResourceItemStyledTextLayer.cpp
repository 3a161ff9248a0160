/*
 * Builds a centred column of labels under one retained node. A first pass creates and measures the
 * lines, because each position counts down from the total height, which is known only afterwards.
 */
#include "text/items/ResourceItemStyledTextLayer.h"

#include "engine/nodes/Label.h"

#include <algorithm>

ResourceItemStyledTextLayer::~ResourceItemStyledTextLayer()
{
	if (node)
		node->release();
}

void ResourceItemStyledTextLayer::loadResources()
{
	if (node)
		return;
	node = engine::Node::create();
	node->setCascadeOpacityEnabled(true);
	node->retain();

	std::vector<engine::Label*> labels;
	std::vector<float> heights;
	float width = 0.0f;
	float height = 0.0f;
	for (const std::string& line : lines)
	{
		engine::Label* label = engine::Label::createWithTTF(line, "fonts/" + font, fontSize, engine::Size::ZERO,
			engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
		// A line whose label fails takes no room, and labels and heights stay in step.
		if (!label)
			continue;
		label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
		const engine::Size box = label->getBoundingBox().size;
		height += marginTop + box.height + marginBottom;
		width = std::max(width, box.width);
		labels.push_back(label);
		heights.push_back(box.height);
	}
	node->setContentSize(engine::Size(width, height));

	float offset = 0.0f;
	for (size_t i = 0; i < labels.size(); ++i)
	{
		labels[i]->setPosition(engine::Vec2(width * 0.5f, height - (marginTop + offset)));
		labels[i]->setOpacity(255);
		offset += marginTop + heights[i] + marginBottom;
		node->addChild(labels[i]);
	}
}

engine::Node* ResourceItemStyledTextLayer::getNode()
{
	return node;
}
