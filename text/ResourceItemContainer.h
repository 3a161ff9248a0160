#pragma once

#include <string>
#include <vector>

class ResourceItem;

// A named, ordered list of dialog items that owns them.
class ResourceItemContainer
{
public:
	ResourceItemContainer(const std::string& name, std::vector<ResourceItem*> items);
	/// Deletes every item.
	virtual ~ResourceItemContainer();
	ResourceItemContainer(const ResourceItemContainer&) = delete;
	ResourceItemContainer& operator=(const ResourceItemContainer&) = delete;

	virtual int getCount() const { return static_cast<int>(_items.size()); }
	/// No bounds check.
	virtual ResourceItem* getItem(int index) const { return _items[static_cast<size_t>(index)]; }

	/// The item at index as T, or null when the index is out of range or the item is of another
	/// kind (T must be complete where this is used).
	template <typename T>
	T* getItemAs(int index) const
	{
		if (index < 0 || static_cast<size_t>(index) >= _items.size())
			return nullptr;
		return dynamic_cast<T*>(_items[static_cast<size_t>(index)]);
	}

	std::vector<ResourceItem*> getItems() const { return _items; }
	std::string getName() const { return _name; }

	/// Own item i takes over the language-dependent values of other item i. Pairs run only up to
	/// the shorter list, and only items of the same kind are paired: a translation that lost or
	/// reordered items updates what still matches.
	void updateItemsFrom(const std::vector<ResourceItem*>& others);

protected:
	std::vector<ResourceItem*> _items;
	std::string _name;
};
