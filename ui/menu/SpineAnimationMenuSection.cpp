/*
 * Stacks option entries down a panel and handles their pending edits as a group. addItem derives a
 * row from the number of items already listed, so it places the node before adding the item to the
 * menu. The value methods walk that same list and skip items that are not option values.
 */
#include "ui/menu/SpineAnimationMenuSection.h"

#include "engine/nodes/Layer.h"
#include "ui/menu/GameMenu.h"
#include "ui/options/OptionsValueItem.h"

namespace
{
constexpr int kEntryZ = 2;
}

void SpineAnimationMenuSection::addItem(GameMenuItem* item)
{
	if (!menu || !item)
		return;
	if (auto* entry = dynamic_cast<OptionsItem*>(item); entry && layer)
	{
		const engine::Size size = layer->getContentSize();
		// The size must be set before getNode, because an option value's layout places its arrows
		// from the right edge of this width.
		if (engine::Layer* entryLayer = entry->getEntryLayer())
			entryLayer->setContentSize(engine::Size(size.width - 2.0f * margin.width, size.height - 2.0f * margin.height));
		if (engine::Layer* node = entry->getNode())
		{
			// Rows count from one: with panel height 500, node height 40 and margin 10, the second
			// item gets y 500 - 50 * 2 = 400.
			const float lines = static_cast<float>(menu->items.size() + 1);
			const float height = node->getContentSize().height;
			node->setPosition(margin.width, size.height - (height + margin.height) * lines);
			layer->addChild(node, kEntryZ);
		}
	}
	menu->items.push_back(item);
}

bool SpineAnimationMenuSection::hasChangedValues() const
{
	if (!menu)
		return false;
	for (GameMenuItem* item : menu->getItems())
		if (auto* value = dynamic_cast<OptionsValueItem*>(item); value && value->changed)
			return true;
	return false;
}

void SpineAnimationMenuSection::applyChangedValues()
{
	if (!menu)
		return;
	for (GameMenuItem* item : menu->getItems())
	{
		auto* value = dynamic_cast<OptionsValueItem*>(item);
		if (!value || !value->changed || !value->onApply)
			continue;
		OptionsValueItem::ApplyAction apply = value->onApply;
		apply(value);
		value->changed = false;
	}
}

void SpineAnimationMenuSection::revertChangedValues()
{
	if (!menu)
		return;
	for (GameMenuItem* item : menu->getItems())
	{
		auto* value = dynamic_cast<OptionsValueItem*>(item);
		if (!value || !value->valueSource)
			continue;
		value->setValue(value->valueSource());
		value->changed = false;
	}
}
