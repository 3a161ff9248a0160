/*
 * Owns a named list of items and deletes them with itself, so a pointer handed to the constructor
 * must not be freed elsewhere.
 */
#include "text/ResourceItemContainer.h"

#include "text/ResourceItem.h"

#include <algorithm>

ResourceItemContainer::ResourceItemContainer(const std::string& name, std::vector<ResourceItem*> items)
	: _items(std::move(items))
	, _name(name)
{
}

ResourceItemContainer::~ResourceItemContainer()
{
	for (ResourceItem* item : _items)
		delete item;
}

// Pairs items by index: a pair of different types, or items past the shorter list, stay unchanged.
void ResourceItemContainer::updateItemsFrom(const std::vector<ResourceItem*>& others)
{
	const size_t count = std::min(_items.size(), others.size());
	for (size_t i = 0; i < count; ++i)
		if (_items[i] && others[i] && _items[i]->getType() == others[i]->getType())
			_items[i]->updateFrom(others[i]);
}
