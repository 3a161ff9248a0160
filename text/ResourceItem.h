#pragma once

namespace engine
{
class Node;
}

/// Kinds of dialog items, in the order of their elements in a dialog file.
enum ResourceItemType
{
	ResourceItemTypeText = 0,
	ResourceItemTypeSkeletonAnimation = 1,
	ResourceItemTypeHintAnimation = 2,
	ResourceItemTypeDelay = 3,
	ResourceItemTypeWaitingKey = 4,
	ResourceItemTypeStyledText = 5,
	ResourceItemTypeStyledTextLayer = 6,
	ResourceItemTypeSwitch = 7,
	ResourceItemTypeSprite = 8,
};

/// The language an item is meant for; "all" when the file names none.
const int kResourceItemAllLanguages = 7;

// One element of a dialog read from a language's dialog file (a text, an animation, a delay...).
class ResourceItem
{
public:
	ResourceItem() = default;
	virtual ~ResourceItem() = default;
	ResourceItem(const ResourceItem&) = delete;
	ResourceItem& operator=(const ResourceItem&) = delete;

	virtual int getType() const = 0;
	/// Takes the language-dependent values of the same item read from another language's file.
	virtual void updateFrom(const ResourceItem* other) { (void)other; }
	/// Makes the item's engine nodes; main thread only.
	virtual void loadResources() {}
	virtual engine::Node* getNode() { return nullptr; }
	virtual float getFontSize() { return 24.0f; }

	/// Whether the dialog's continue key may move on past this item.
	bool keyboardSkip = true;
	/// Space above and below each line of a styled text layer.
	float marginTop = 0.0f;
	float marginBottom = 0.0f;
	/// A language id, or kResourceItemAllLanguages.
	int language = kResourceItemAllLanguages;
};
