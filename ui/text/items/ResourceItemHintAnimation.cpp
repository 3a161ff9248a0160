/*
 * Puts key names on the bones of a control hint's skeleton. getNode does the work lazily: it reads
 * the keyboard scheme, builds placeholder labels on the first call and rewrites their texts when
 * the scheme differs from the one last applied. The labels are children of the skeleton, found
 * again by bone name.
 */
#include "text/items/ResourceItemHintAnimation.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "input/hints/KeyLabelTable.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <map>
#include <utility>
#include <vector>

namespace
{
using BoneRow = std::vector<std::pair<std::string, int>>;

// Which bones of each hint carry a key label, and the action each one names.
const std::map<std::string, BoneRow>& hintBones()
{
	// The number belongs to the bone within its hint: "k_left" is action 11 in "Inventory" but 0
	// in "Movement".
	static const std::map<std::string, BoneRow> table = {
		{"Action", {{"k_action_1", 7}, {"k_action_2", 8}}},
		{"Attack", {{"k_attack_strong", 15}, {"k_attack_weak", 16}}},
		{"Dash", {{"k_dash", 18}}},
		{"Inventory", {{"k_inventory", 10}, {"k_left", 11}, {"k_up", 12}, {"k_right", 13}}},
		{"Jump", {{"k_jump", 4}}},
		{"JumpDown", {{"k_down", 3}, {"k_jump_down", 5}}},
		{"Light", {{"k_light", 17}}},
		{"Movement", {{"k_left", 0}, {"k_up", 2}, {"k_down", 3}, {"k_right", 1}, {"k_walk", 6}}},
		{"Push", {{"k_left", 0}, {"k_right", 1}, {"k_push", 9}}},
	};
	return table;
}

// Null for an animation outside the table; its skeleton is then shown without key labels.
const BoneRow* bonesOf(const std::string& animationName)
{
	const auto found = hintBones().find(animationName);
	return found == hintBones().end() ? nullptr : &found->second;
}
} // namespace

engine::Node* ResourceItemHintAnimation::getNode()
{
	if (!skeletonNode)
		return nullptr;
	keyboardScheme = GameSettings::getInstance()->getKeyboardControlType();
	// Must come before the refresh, which only fills in labels that already exist.
	if (!keyLabelsBuilt)
		createKeyLabels();
	if (keyboardScheme != appliedKeyboardScheme)
		refreshKeyLabels();
	return skeletonNode;
}

void ResourceItemHintAnimation::createKeyLabels()
{
	// The bones have their posed places only after the first step of the animation.
	skeletonNode->update(0.1f);
	if (const BoneRow* bones = bonesOf(animationName))
		for (const auto& bone : *bones)
			addKeyLabel(bone.first);
	keyLabelsBuilt = true;
}

void ResourceItemHintAnimation::refreshKeyLabels()
{
	if (const BoneRow* bones = bonesOf(animationName))
		for (const auto& bone : *bones)
			setKeyLabelText(bone.second, bone.first);
	// Remembered so that later getNode calls skip the rewrite until the scheme changes again.
	appliedKeyboardScheme = keyboardScheme;
}

void ResourceItemHintAnimation::addKeyLabel(const std::string& boneName)
{
	engine::Label* label = engine::Label::createWithTTF("-", GameSettings::getDefaultFont(), 14.0f, engine::Size::ZERO,
		engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	if (!label)
		return;
	label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	// setKeyLabelText looks the label up by this name.
	label->setName(boneName);
	// Without a reference node the skeleton's own space is the nearest sensible one.
	const engine::Node* space = referenceNode ? referenceNode : skeletonNode;
	// Computed once, while building: a referenceNode set later no longer moves the label.
	label->setPosition(spineBoneScaledWorldPosition(skeletonNode, space, boneName));
	skeletonNode->addChild(label);
}

void ResourceItemHintAnimation::setKeyLabelText(int actionId, const std::string& boneName)
{
	// A bone whose label could not be created is passed over.
	if (auto* label = dynamic_cast<engine::Label*>(skeletonNode->getChildByName(boneName)))
		label->setString(selectControllerText(actionId));
}
