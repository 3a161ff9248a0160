#pragma once

#include "engine/math/Size.h"

#include <functional>
#include <string>

class GameMenu;
class GameMenuItem;

namespace engine
{
class Layer;
class Node;
}

namespace skeleton
{
class SkeletonAnimation;
}

// A menu panel laid over one region of a skeleton drawn as its background (a board, a sign):
// a layer exactly over that region, the menu of its items, fades and a close on back.
class BaseSpineAnimationMenu
{
public:
	/// Nothing made: the subclass builds its own layer and menu.
	BaseSpineAnimationMenu();
	/// The layer over the region of slotName (placed in parent's space, not added), hidden;
	/// a menu whose back closes the panel. The skeleton is only measured.
	BaseSpineAnimationMenu(skeleton::SkeletonAnimation* skeleton, engine::Node* parent, const std::string& slotName);
	/// Deletes the menu; the layer stays where its user put it.
	virtual ~BaseSpineAnimationMenu();
	BaseSpineAnimationMenu(const BaseSpineAnimationMenu&) = delete;
	BaseSpineAnimationMenu& operator=(const BaseSpineAnimationMenu&) = delete;

	virtual void addItem(GameMenuItem* item);
	virtual void show();
	virtual void hide();
	/// The back step: menu off, its item unfocused, hidden, then onClose.
	void close();

	engine::Layer* getLayer() const { return layer; }
	GameMenu* getMenu() const { return menu; }

	std::function<void()> onClose;

protected:
	/// Places the layer over the slot's region attachment: its first corner and its scaled size.
	/// False (the layer left at the origin with no size) when the slot or region is missing.
	bool fitLayerToSlot(skeleton::SkeletonAnimation* skeletonNode, const std::string& slotName);

	engine::Layer* layer = nullptr;
	GameMenu* menu = nullptr;
	engine::Node* parent = nullptr;
	engine::Size margin{15.0f, 15.0f};
	skeleton::SkeletonAnimation* skeleton = nullptr;
	float fadeInTime = 0.2f;
	float fadeOutTime = 0.2f;
};
