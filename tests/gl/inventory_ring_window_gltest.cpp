// What the player sees of his items when he opens the ring: in shipped levels, every item the
// level carries is put in the ring three at a time, the ring is opened round the hero and pictured
// at 1280 x 720 through the level's screen effect, once with the items and once without. In each
// slot the item must span most of its socket and show a crisp outline, not a smear.
#include "content/WorldContent.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "support/LevelOnScreen.h"
#include "support/LevelWindowTest.h"
#include "support/ScreenPicture.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace inventoryringwindowgltest
{
constexpr int kWidth = LevelWindowTest::kWidth;
constexpr int kHeight = LevelWindowTest::kHeight;
// A pixel the item changed: its largest channel difference from the empty ring's.
constexpr int kChanged = 24;
// The item's longer side spans at least this share of its socket (the ring aims at about 70 %),
// and what it covers is at least this share of the socket's square (a screwdriver is slim).
constexpr double kLeastSpan = 0.55;
constexpr double kMostSpan = 0.95;
constexpr double kLeastCover = 0.05;
// Its outline: the steepest one-pixel step inside it at least this, climbing within this many px.
constexpr int kLeastStep = 60;
constexpr double kSharpWidth = 2.5;

/// A slot as it shows on the screen: its middle and its socket's side, in pixels.
struct SlotOnScreen
{
	float x = 0.0f;
	float y = 0.0f;
	float side = 0.0f;
};

/// What the item in one slot does to the picture.
struct SlotMeasure
{
	double span = 0.0;
	double cover = 0.0;
	int step = 0;
	double width = 99.0;
	/// A crisp outline: a steep step that climbs within a pixel or two.
	bool isCrisp() const { return step >= kLeastStep && width <= kSharpWidth; }
};

SlotOnScreen slotOnScreen(PlayerInventory* ring, int slot)
{
	SlotOnScreen on;
	skeleton::SkeletonAnimation* node = ring->getRingNode();
	const std::string n = std::to_string(slot + 1);
	const skeleton::Bone* bone = node ? node->findBone("slot" + n) : nullptr;
	const auto* socket =
		node ? dynamic_cast<const skeleton::RegionAttachment*>(node->getAttachment("socket" + n, "socket" + n)) : nullptr;
	if (!bone || !socket)
		return on;
	const engine::Mat4 toWorld = node->getNodeToWorldTransform();
	const engine::Vec2 middle = toWorld.transformPoint(engine::Vec2(bone->getWorldX(), bone->getWorldY()));
	const engine::Vec2 edge = toWorld.transformPoint(
		engine::Vec2(bone->getWorldX() + socket->getWidth() * bone->getWorldScaleX(), bone->getWorldY()));
	on.x = middle.x;
	on.y = middle.y;
	on.side = middle.distance(edge);
	return on;
}

SlotMeasure measureSlot(const ScreenPicture& with, const ScreenPicture& without, const SlotOnScreen& slot)
{
	SlotMeasure measure;
	const int half = static_cast<int>(slot.side * 0.5f);
	const int x0 = std::max(3, static_cast<int>(slot.x) - half);
	const int x1 = std::min(with.getWidth() - 4, static_cast<int>(slot.x) + half);
	const int y0 = std::max(3, static_cast<int>(slot.y) - half);
	const int y1 = std::min(with.getHeight() - 4, static_cast<int>(slot.y) + half);
	int left = x1, right = x0, bottom = y1, top = y0, changed = 0;
	for (int y = y0; y <= y1; ++y)
		for (int x = x0; x <= x1; ++x)
		{
			if (with.channelDifference(without, x, y) <= kChanged)
				continue;
			++changed;
			left = std::min(left, x);
			right = std::max(right, x);
			bottom = std::min(bottom, y);
			top = std::max(top, y);
			for (bool alongX : {true, false})
			{
				int step = 0;
				const double width = with.edgeWidth(x, y, alongX, &step);
				if (step > measure.step)
				{
					measure.step = step;
					measure.width = width;
				}
			}
		}
	if (changed == 0 || slot.side <= 0.0f)
		return measure;
	measure.span = std::max(right - left + 1, top - bottom + 1) / static_cast<double>(slot.side);
	measure.cover = changed / static_cast<double>(slot.side * slot.side);
	return measure;
}

class InventoryRingWindow : public LevelWindowTest
{
protected:
	/// Every item of the level through the ring, three at a time; a failure per slot that reads badly.
	void judgeItemsOf(const std::string& name)
	{
		SCOPED_TRACE(name);
		LevelSceneInfo* row = findLevel(name);
		ASSERT_NE(row, nullptr);
		LevelOnScreen level(_frames);
		std::string why;
		ASSERT_TRUE(level.start(row, &why)) << why;
		ASSERT_TRUE(level.playToControls(90 * 60)) << "the controls never came back";
		Player* hero = level.getLogic()->getPlayer();
		ASSERT_TRUE(hero && hero->inventory);
		PlayerInventory* ring = hero->inventory;
		std::vector<InventoryObject*> items;
		for (WorldObject* object : level.getWorld()->getWorldContent()->getObjects())
			if (auto* item = dynamic_cast<InventoryObject*>(object))
				items.push_back(item);
		ASSERT_FALSE(items.empty()) << name << " carries no item";
		BaseLevelWorld* world = level.getWorld();
		CommonShaderEffectHelper* effect = world->getShaderEffectHelper();
		ASSERT_TRUE(effect && world->getContentLayer());
		world->getContentLayer()->setEffectsEnabled(true);
		for (size_t first = 0; first < items.size(); first += PlayerInventory::kSlots)
		{
			const size_t end = std::min(items.size(), first + PlayerInventory::kSlots);
			ring->close();
			for (InventoryObject* held : items)
				if (held->getState() == InInventory)
					held->setState(Hidden);
			for (size_t i = first; i < end; ++i)
				items[i]->setState(InInventory);
			// Taken as a player takes them: they fade from the world before he opens the ring.
			_frames.stepSeconds(0.8f);
			ring->open();
			_frames.stepSeconds(1.0f);
			ASSERT_EQ(ring->getRingState(), PlayerInventory::Opened);
			// Without the film grain, whose noise would read as change, and without a blur the level
			// ramps to at the moment (level 2's hero lies stunned): the item's own picture is judged.
			const float grain = effect->getValue(CommonShaderEffectHelper::Parameter::Noise);
			const float blur = effect->getValue(CommonShaderEffectHelper::Parameter::Blur);
			effect->setValue(CommonShaderEffectHelper::Parameter::Noise, 0.0f);
			effect->setValue(CommonShaderEffectHelper::Parameter::Blur, 0.0f);
			world->getContentLayer()->update(0.0f);
			const ScreenPicture with = level.draw(kWidth, kHeight);
			std::vector<engine::Node*> shown;
			for (size_t i = first; i < end; ++i)
				if (auto* object = dynamic_cast<BaseWorldObject*>(items[i]))
					if (engine::Node* node = object->getMainNode())
					{
						node->setVisible(false);
						shown.push_back(node);
					}
			const ScreenPicture without = level.draw(kWidth, kHeight);
			for (engine::Node* node : shown)
				node->setVisible(true);
			effect->setValue(CommonShaderEffectHelper::Parameter::Noise, grain);
			effect->setValue(CommonShaderEffectHelper::Parameter::Blur, blur);
			if (const char* shots = std::getenv("QUILLMOOR_SAVE_SHOTS"))
				with.savePng(std::string(shots) + "/" + name + "_ring" + std::to_string(first / 3) + ".png");
			for (size_t i = first; i < end; ++i)
			{
				const int slot = ring->slotOf(items[i]);
				auto* object = dynamic_cast<WorldObject*>(items[i]);
				const std::string item = object ? object->getName() : std::string("?");
				ASSERT_GE(slot, 0) << item << " did not go into the ring";
				const SlotOnScreen on = slotOnScreen(ring, slot);
				const SlotMeasure m = measureSlot(with, without, on);
				std::printf("%s %s in slot %d (%.0f px): spans %.2f, covers %.2f, edge %d over %.1f px\n", name.c_str(),
				            item.c_str(), slot, on.side, m.span, m.cover, m.step, m.width);
				EXPECT_GE(m.span, kLeastSpan) << item << " is small in its slot";
				EXPECT_LE(m.span, kMostSpan) << item << " spills over its slot";
				EXPECT_GE(m.cover, kLeastCover) << item << " covers little of its slot";
				EXPECT_TRUE(m.isCrisp()) << item << " is a blur: its steepest step " << m.step << " climbs over "
				                         << m.width << " px";
			}
		}
		ring->close();
		level.stop();
	}
};

// The measures on pictures made to pass and to fail: a sharp square filling most of a slot, a
// small one, and a soft one.
TEST(InventoryRingMeasures, ASmallOrSoftItemFails)
{
	const auto picture = [](int half, int ramp) {
		std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 255);
		for (int y = 0; y < kHeight; ++y)
			for (int x = 0; x < kWidth; ++x)
			{
				const int inside = std::max(std::abs(x - 640), std::abs(y - 360)) - half;
				const int shade = ramp == 0 ? (inside <= 0 ? 220 : 40)
				                            : 40 + 180 * std::clamp(-inside, 0, ramp) / ramp;
				uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
				p[0] = p[1] = p[2] = static_cast<uint8_t>(shade);
			}
		return ScreenPicture(kWidth, kHeight, std::move(rgba));
	};
	const ScreenPicture empty = picture(-1000, 0);
	const SlotOnScreen slot{640.0f, 360.0f, 120.0f};
	const SlotMeasure filling = measureSlot(picture(42, 0), empty, slot);
	EXPECT_GE(filling.span, kLeastSpan);
	EXPECT_LE(filling.span, kMostSpan);
	EXPECT_TRUE(filling.isCrisp());
	EXPECT_LT(measureSlot(picture(8, 0), empty, slot).span, kLeastSpan) << "a 17 px item in a 120 px slot";
	EXPECT_FALSE(measureSlot(picture(42, 8), empty, slot).isCrisp()) << "an item smeared over 8 px";
}

TEST_F(InventoryRingWindow, ChapterOneItemsFillTheirSlots)
{
	for (const char* name : {"level1", "level2", "level4", "level5"})
		judgeItemsOf(name);
}

TEST_F(InventoryRingWindow, ChapterTwoItemsFillTheirSlots)
{
	for (const char* name : {"leve10", "level11", "level13", "level14"})
		judgeItemsOf(name);
}

TEST_F(InventoryRingWindow, ChapterThreeAndFourItemsFillTheirSlots)
{
	for (const char* name : {"level18", "level20", "level25"})
		judgeItemsOf(name);
}
} // namespace inventoryringwindowgltest
