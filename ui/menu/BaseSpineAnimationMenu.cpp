/*
 * Builds a panel whose layer is measured from a slot of an animated board, so that entries land on
 * the drawn surface. The constructor makes the menu and the layer, fits the layer to the slot and
 * leaves it transparent. show and hide only fade the layer; close also switches the menu off and
 * then tells the owner through onClose.
 */
#include "ui/menu/BaseSpineAnimationMenu.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Layer.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuItem.h"

BaseSpineAnimationMenu::BaseSpineAnimationMenu() = default;

BaseSpineAnimationMenu::BaseSpineAnimationMenu(skeleton::SkeletonAnimation* skeletonNode, engine::Node* parentNode,
	const std::string& slotName)
	: parent(parentNode)
{
	menu = new GameMenu();
	menu->onBack = [this]() { close(); };
	layer = engine::Layer::create();
	// Held by the panel itself, since the layer is not added to a parent here; the destructor's
	// release is the counterpart.
	layer->retain();
	layer->setCascadeOpacityEnabled(true);
	fitLayerToSlot(skeletonNode, slotName);
	layer->setOpacity(0);
}

BaseSpineAnimationMenu::~BaseSpineAnimationMenu()
{
	delete menu;
	menu = nullptr;
	if (layer)
		layer->release();
}

bool BaseSpineAnimationMenu::fitLayerToSlot(skeleton::SkeletonAnimation* skeletonNode, const std::string& slotName)
{
	const skeleton::Slot* slot =
		skeletonNode && skeletonNode->getSkeleton() ? skeletonNode->getSkeleton()->findSlot(slotName) : nullptr;
	const skeleton::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
	if (!attachment || attachment->getType() != skeleton::AttachmentType::Region)
	{
		Logger::getInstance()->log("Menu panel - no region in the slot " + slotName + "; the panel has no size");
		return false;
	}
	const auto* region = static_cast<const skeleton::RegionAttachment*>(attachment);
	// The corner is in the slot bone's space: a board whose panel hangs off-centre on its own bone
	// would otherwise put the entries beside it.
	const engine::Vec2 corner = spineSlotAttachmentOffset(slot);
	// The corner goes from bone space to skeleton space, then to world space, and last into the
	// parent's space, because the layer's position is read relative to its parent.
	float x = 0.0f;
	float y = 0.0f;
	slot->getBone().localToWorld(corner.x, corner.y, x, y);
	const engine::Vec2 world = skeletonNode->convertToWorldSpace(engine::Vec2(x, y));
	layer->setPosition(parent ? parent->convertToNodeSpace(world) : world);
	// A region 200 wide with a scale of 0.5 gives a layer 100 wide.
	layer->setContentSize(engine::Size(region->getWidth() * region->getScaleX(), region->getHeight() * region->getScaleY()));
	return true;
}

void BaseSpineAnimationMenu::addItem(GameMenuItem* item)
{
	if (menu && item)
		menu->items.push_back(item);
}

void BaseSpineAnimationMenu::show()
{
	if (layer)
		layer->runAction(engine::FadeIn::create(fadeInTime));
}

void BaseSpineAnimationMenu::hide()
{
	if (layer)
		layer->runAction(engine::FadeOut::create(fadeOutTime));
}

void BaseSpineAnimationMenu::close()
{
	if (menu)
		menu->disable();
	hide();
	// Runs on a copy, so the action may replace onClose while it is running.
	if (std::function<void()> action = onClose)
		action();
}
