#pragma once

#include "text/items/ResourceItemSkeletonAnimation.h"

#include <string>

// A control hint in a dialog: a skeleton of keys whose caps show the keys of the player's scheme.
class ResourceItemHintAnimation final : public ResourceItemSkeletonAnimation
{
public:
	ResourceItemHintAnimation() = default;

	int getType() const override { return ResourceItemTypeHintAnimation; }
	/// Builds the key labels once, rewrites them when the keyboard scheme changed, then the skeleton.
	engine::Node* getNode() override;

	void createKeyLabels();
	void refreshKeyLabels();
	void addKeyLabel(const std::string& boneName);
	void setKeyLabelText(int actionId, const std::string& boneName);

	/// The space the key labels are placed in; set by the consumer before the first getNode.
	engine::Node* referenceNode = nullptr;
	bool keyLabelsBuilt = false;
	/// 2: no keyboard scheme seen yet.
	int keyboardScheme = 2;
	int appliedKeyboardScheme = 2;
};
