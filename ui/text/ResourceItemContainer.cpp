#include "ui/text/ResourceItemContainer.h"

#include "ui/text/ResourceItem.h"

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
