/*
 * Holds the player's items in a small ring of slots and draws that ring at the player. Item states
 * drive the slots: addItems hooks into the items' state changes, offerItems sets an item to
 * InInventory, and onItemStateChanged then fills the first free slot, or empties the item's slot
 * when it leaves that state. The picture runs beside this: open and close start an animation, its
 * completion moves the ring state on, and update pins held items to the slot bones while the ring
 * is open. Register items before offering them, and call createView before addViewToLayer.
 */
#include "player/inventory/PlayerInventory.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "media/vibration/ControllerVibration.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
const char* const kSkeletonJson = "world/animations/Inventory/skeleton.json";
const char* const kSkeletonAtlas = "world/animations/Inventory/skeleton.atlas";
const char* const kUpdateKey = "PlayerInventoryUpdateSpine";
const char* const kChoices[] = {"Choise1", "Choise2", "Choise3"};
constexpr float kRadToDeg = 57.29578f;
constexpr int kRingZOrder = 999;
// An item's longer side fills this share of its socket, so that a key drawn a hand long in the
// world and a bell drawn a head high both read at a glance in the ring.
constexpr float kItemShareOfSlot = 0.72f;
// The socket's side in ring units when its picture is missing.
constexpr float kSocketUnits = 100.0f;

float pixelsPerMeter()
{
	return static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
}
} // namespace

PlayerInventory::PlayerInventory(Player* player) : _player(player)
{
	_layerName = "MAIN_LAYER";
}

PlayerInventory::~PlayerInventory()
{
	// The callbacks capture this inventory and must not outlive it. Registered items are touched
	// here, so they must still exist.
	for (auto& entry : _knownItems)
		entry.second->onStateChanged = nullptr;
	if (_ringNode)
	{
		// The schedule and the listener capture this object too, and the node may live on under
		// another holder after the release.
		_ringNode->unschedule(kUpdateKey);
		_ringNode->setCompleteListener(nullptr);
		_ringNode->removeFromParent();
		_ringNode->release();
	}
}

engine::Node* PlayerInventory::getMainNode()
{
	return _ringNode;
}

int PlayerInventory::getType()
{
	return ObjectType::PlayerInventory;
}

void PlayerInventory::addViewToLayer()
{
	engine::Node* main = layer();
	if (main && _ringNode)
		main->addChild(_ringNode, kRingZOrder);
}

engine::Node* PlayerInventory::layer() const
{
	return _world ? _world->getLayer("MAIN_LAYER") : nullptr;
}

engine::Node* PlayerInventory::nodeOf(InventoryObject* item)
{
	auto* object = dynamic_cast<BaseWorldObject*>(item);
	return object ? object->getMainNode() : nullptr;
}

bool PlayerInventory::createView()
{
	if (_ringNode)
		return true;
	_ringNode = skeleton::SkeletonAnimation::createWithJsonFile(kSkeletonJson, kSkeletonAtlas, 0.5f);
	// A missing skeleton is no failure: the slots go on working and the ring's drawing is skipped.
	if (!_ringNode)
	{
		Logger::getInstance()->log("The inventory ring has no skeleton");
		return true;
	}
	_ringNode->retain();
	_ringNode->setAnimation(0, "Closed", true);
	_ringNode->setCompleteListener([this](int, int) { onRingAnimationComplete(); });
	_ringNode->schedule([this](float dt) { update(dt); }, kUpdateKey);
	_ringNode->setMix("Opening", "Opened", 0.1f);
	_ringNode->setMix("Opened", "Closing", 0.1f);
	_ringNode->setMix("Closing", "Closed", 0.1f);
	// An almost zero mix makes the highlight jump from slot to slot instead of blending.
	for (const char* from : kChoices)
	{
		for (const char* to : kChoices)
			_ringNode->setMix(from, to, 0.001f);
		_ringNode->setMix(from, "Closing", 0.001f);
		_ringNode->setMix("Opened", from, 0.001f);
	}
	_ringNode->setVisible(false);
	_vibration = createVibrationOnNode(_ringNode, 0.25f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

void PlayerInventory::placeRing()
{
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (!_ringNode || !body)
		return;
	const b2Vec2 centre = body->GetWorldCenter();
	_ringNode->setPosition(centre.x * pixelsPerMeter(), centre.y * pixelsPerMeter());
	if (engine::Node* playerNode = _player->getMainNode())
		_ringNode->setRotation(playerNode->getRotation());
}

void PlayerInventory::update(float)
{
	// close clears the flag at once, so the closing animation plays where the ring last stood.
	if (!_isOpen)
		return;
	placeRing();
	if (!_ringNode)
		return;
	engine::Node* space = layer();
	engine::Node* playerNode = _player ? _player->getMainNode() : nullptr;
	for (int i = 0; i < kSlots; ++i)
	{
		engine::Node* node = nodeOf(_slots[i]);
		skeleton::Bone* bone = _ringNode->findBone("slot" + std::to_string(i + 1));
		if (!node || !bone || !space)
			continue;
		// Position and rotation come first because fitToSlot reads both and then corrects the
		// position.
		placeNodeOnSpineBone(node, _ringNode, bone, space);
		if (playerNode)
			node->setRotation(playerNode->getRotation());
		fitToSlot(i, node, bone);
	}
}

float PlayerInventory::slotSide(int slot, const skeleton::Bone* bone) const
{
	const std::string socket = "socket" + std::to_string(slot + 1);
	float width = kSocketUnits;
	if (const auto* region = dynamic_cast<const skeleton::RegionAttachment*>(_ringNode->getAttachment(socket, socket)))
		width = region->getWidth();
	// Absolute scales keep a mirrored bone or ring from giving a negative side. Without a socket
	// picture, a bone scale of 1 and a ring scale of 0.5 give 100 * 1 * 0.5 = 50.
	return width * std::fabs(bone->getWorldScaleX()) * std::fabs(_ringNode->getScaleX());
}

void PlayerInventory::fitToSlot(int slot, engine::Node* node, const skeleton::Bone* bone)
{
	// The world scale is noted once, on the item's first fit in the slot. Later frames start from
	// it again, so the scaling does not build up, and clearSlot can restore it.
	if (!_fitted[slot])
	{
		_worldScales[slot] = {node->getScaleX(), node->getScaleY()};
		_fitted[slot] = true;
	}
	const auto [baseX, baseY] = _worldScales[slot];
	const float rotation = node->getRotation();
	const engine::Vec2 at = node->getPosition();
	// Measured upright at its world scale: a turned box would read larger than the item is.
	node->setRotation(0.0f);
	node->setScale(baseX, baseY);
	const engine::Rect upright = node->getBoundingBox();
	node->setRotation(rotation);
	const float longest = std::max(upright.size.width, upright.size.height);
	if (longest <= 0.0f)
		return;
	// For a socket side of 50 and an item 72 long, fit is 0.72 * 50 / 72 = 0.5.
	const float fit = kItemShareOfSlot * slotSide(slot, bone) / longest;
	node->setScale(baseX * fit, baseY * fit);
	// The picture's middle on the slot, wherever the item's own origin lies in it.
	const engine::Rect box = node->getBoundingBox();
	// Shifts the node by the distance between slot and box middle: with the slot at x 100 and the
	// middle at 110, the node moves to 90 and the middle lands on 100.
	node->setPosition(2.0f * at.x - box.getMidX(), 2.0f * at.y - box.getMidY());
}

void PlayerInventory::addItems(std::vector<InventoryObject*> items)
{
	for (InventoryObject* item : items)
	{
		if (!item || hasItem(item))
			continue;
		_knownItems[static_cast<int>(_knownItems.size())] = item;
		item->onStateChanged = [this](InventoryObject* changed) { onItemStateChanged(changed); };
	}
}

bool PlayerInventory::hasItem(InventoryObject* item) const
{
	for (const auto& entry : _knownItems)
		if (entry.second == item)
			return true;
	return false;
}

int PlayerInventory::slotOf(const InventoryObject* item) const
{
	// The null test keeps a null item from matching an empty slot.
	for (int i = 0; i < kSlots; ++i)
		if (item && _slots[i] == item)
			return i;
	return -1;
}

int PlayerInventory::countHeldItems() const
{
	int count = 0;
	for (InventoryObject* item : _slots)
		count += item ? 1 : 0;
	return count;
}

int PlayerInventory::clearSlot(int index)
{
	if (index < 0 || index >= kSlots)
		return index;
	// The item leaves the ring at the size it has in the world.
	engine::Node* node = nodeOf(_slots[index]);
	if (node && _fitted[index])
		node->setScale(_worldScales[index].first, _worldScales[index].second);
	// The next item in this slot must record its own world scale.
	_fitted[index] = false;
	_slots[index] = nullptr;
	return index;
}

void PlayerInventory::onItemStateChanged(InventoryObject* item)
{
	const int held = slotOf(item);
	if (item->getState() != InInventory)
	{
		if (held >= 0)
			clearSlot(held);
		return;
	}
	// An item that reports the same state again keeps its slot and does not take a second one.
	if (held >= 0)
		return;
	for (int i = 0; i < kSlots; ++i)
		if (!_slots[i])
		{
			_slots[i] = item;
			if (engine::Node* node = nodeOf(item))
				node->setVisible(_isOpen);
			return;
		}
	// A fourth item (from a saved or scene state) has nowhere to go: it goes back to the world
	// rather than vanish.
	Logger::getInstance()->log("The inventory ring is full; the item stays in the world");
	item->stopMotion();
	item->placeAtObject(_player);
	item->setState(InWorld);
}

void PlayerInventory::open()
{
	if (_isOpen)
		return;
	for (InventoryObject* item : _slots)
		if (engine::Node* node = nodeOf(item))
		{
			node->setVisible(true);
			node->runAction(engine::FadeTo::create(0.3f, 255));
			node->setLocalZOrder(1000);
		}
	// update does nothing while closed, so the ring is moved to the player before it shows.
	placeRing();
	_isOpen = true;
	if (_ringNode)
	{
		_ringNode->setVisible(true);
		_ringNode->setAnimation(0, "Opening", false);
	}
	_ringState = Opening;
	playSound("INVENTORY_OPEN", true);
}

void PlayerInventory::close()
{
	if (!_isOpen)
		return;
	_ringState = Closing;
	if (_ringNode)
		_ringNode->setAnimation(0, "Closing", false);
	for (InventoryObject* item : _slots)
		if (engine::Node* node = nodeOf(item))
			node->setVisible(false);
	playSound("INVENTORY_CLOSE", true);
	_isOpen = false;
}

// Completions in Opened or Closed match neither branch, so looping animations leave the state
// alone.
void PlayerInventory::onRingAnimationComplete()
{
	if (_ringState == Opening)
	{
		_ringState = Opened;
		if (_ringNode)
			_ringNode->setAnimation(0, "Opened", true);
	}
	if (_ringState == Closing)
	{
		_ringState = Closed;
		if (_ringNode)
			_ringNode->setAnimation(0, "Closed", true);
		_highlightedSlot = kNoSlot;
	}
}

void PlayerInventory::highlightSlot(int slot, int device)
{
	// The current slot is skipped so that repeated calls neither restart its animation nor run
	// selection again.
	if (_ringState != Opened || slot < 0 || slot >= kSlots || slot == _highlightedSlot)
		return;
	if (_ringNode)
		_ringNode->setAnimation(0, kChoices[slot], true);
	_highlightedSlot = slot;
	if (selection)
		selection(device);
}

InventoryObject* PlayerInventory::chooseSlot(int slot)
{
	if (_ringState == Opened)
		highlightSlot(slot, SelectByKeys);
	InventoryObject* item = takeItemFromSlot(slot);
	if (item && itemChosen)
		itemChosen(item);
	return item;
}

InventoryObject* PlayerInventory::getItemInSlot(int index)
{
	if (index < 0 || index >= kSlots)
		return nullptr;
	// An empty slot matches nothing, since addItems never registers null. A found item also starts
	// the vibration, so this is more than a lookup.
	for (const auto& entry : _knownItems)
		if (entry.second == _slots[index] && entry.second->getState() == InInventory)
		{
			if (_vibration)
				_vibration->start();
			return entry.second;
		}
	return nullptr;
}

bool PlayerInventory::offerItems(const std::vector<InventoryObject*>& items, std::vector<InventoryObject*>* notTaken)
{
	if (items.empty())
		return false;
	for (InventoryObject* item : items)
	{
		// Checked anew for each item, since setState fills a slot through the callback. With one
		// slot free and two known items offered, the first takes it and the second goes to
		// notTaken.
		bool free = false;
		for (InventoryObject* held : _slots)
			free = free || !held;
		// Only a known item finds its slot through the state callback.
		if (free && hasItem(item))
			item->setState(InInventory);
		else if (notTaken)
			notTaken->push_back(item);
	}
	flyCopies(items);
	if (_player)
		_player->playSound("ITEM_TAKE", true);
	return true;
}

void PlayerInventory::flyCopies(const std::vector<InventoryObject*>& items)
{
	_lastFlights.clear();
	engine::Node* space = layer();
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (!space || !body)
		return;
	const float ppm = pixelsPerMeter();
	const b2Vec2 offsets[] = {b2Vec2(0.0f, 4.0f), b2Vec2(-1.5f, 4.0f), b2Vec2(1.5f, 4.0f)};
	b2Vec2 points[3];
	// The offsets are metres in the body's own frame, so the points tilt along with the player.
	for (int i = 0; i < 3; ++i)
		points[i] = ppm * b2Mul(body->GetTransform(), offsets[i]);
	engine::Node* playerNode = _player->getMainNode();
	// Body angles are radians and turn the other way from node rotation: 0.5 becomes about -28.6
	// degrees.
	const float rotation = playerNode ? playerNode->getRotation() : -body->GetAngle() * kRadToDeg;
	for (size_t k = 0; k < items.size(); ++k)
	{
		engine::Node* original = nodeOf(items[k]);
		engine::Node* copy = nullptr;
		if (auto* sprite = dynamic_cast<engine::Sprite*>(original))
			copy = engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
		else if (auto* skeletonNode = dynamic_cast<skeleton::SkeletonRenderer*>(original))
			copy = skeleton::SkeletonAnimation::createWithData(skeletonNode->getSkeletonData());
		// Only sprites and skeletons are copied; any other node, or none, gets no flight.
		if (!copy)
			continue;
		copy->setScaleX(original->getScaleX());
		copy->setScaleY(original->getScaleY());
		copy->setLocalZOrder(999);
		copy->setOpacity(0);
		copy->setPosition(points[0].x, points[0].y);
		copy->setRotation(rotation);
		space->addChild(copy);
		// Copies start at the middle point; the second and third move aside, and any beyond stay
		// in the middle with the first.
		const b2Vec2 target = k == 1 ? points[1] : k == 2 ? points[2] : points[0];
		copy->runAction(engine::Sequence::create(
			{engine::FadeTo::create(0.3f, 255), engine::MoveTo::create(0.3f, engine::Vec2(target.x, target.y)),
			 engine::DelayTime::create(0.1f), engine::FadeTo::create(0.3f, 0), engine::RemoveSelf::create(true)}));
		_lastFlights.push_back(Flight{copy, target.x, target.y});
	}
}

void PlayerInventory::dropItem(InventoryObject* item)
{
	if (!item)
		return;
	// Emptying the slot first restores the world scale before the item is placed.
	const int held = slotOf(item);
	if (held >= 0)
		clearSlot(held);
	// A hidden item leaves the ring but is not brought back into the world.
	if (item->getState() == Hidden)
		return;
	item->stopMotion();
	item->placeAtObject(_player);
	item->setState(InWorld);
	if (_player)
		_player->playSound("ITEM_DROP", true);
}
