#pragma once

#include <cstdint>
#include <map>

namespace engine
{
class Node;
}
namespace skeleton
{
class SkeletonAnimation;
}

/// The hearts in the HUD's top-left corner that show the lives left of a hardcore run; level 15
/// adds a second row of three under them.
class HardcoreHeartsView final
{
public:
	/// Builds the hearts on the parent (the HUD); hearts above livesLeft start "Off".
	HardcoreHeartsView(int32_t livesLeft, engine::Node* parent, bool secondRow);
	HardcoreHeartsView(const HardcoreHeartsView&) = delete;
	HardcoreHeartsView& operator=(const HardcoreHeartsView&) = delete;

	/// One life less: stored in the settings at once, and its heart turns "Off".
	void loseHeart();

	int32_t getLivesLeft() const { return _livesLeft; }
	/// The heart of key 1..3, or null.
	skeleton::SkeletonAnimation* getHeart(int32_t key) const;
	/// The second row's heart of key 0..2, or null.
	skeleton::SkeletonAnimation* getSecondRowHeart(int32_t key) const;
	engine::Node* getHeartsNode() const { return _heartsNode; }
	engine::Node* getSecondRowNode() const { return _secondRowNode; }
	bool hasSecondRow() const { return _hasSecondRow; }

private:
	void createSecondRow();

	int32_t _livesLeft;
	engine::Node* _parent;
	std::map<int32_t, skeleton::SkeletonAnimation*> _hearts;
	std::map<int32_t, skeleton::SkeletonAnimation*> _secondRowHearts;
	bool _hasSecondRow;
	engine::Node* _heartsNode = nullptr;
	engine::Node* _secondRowNode = nullptr;
};
