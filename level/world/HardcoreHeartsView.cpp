#include "level/world/HardcoreHeartsView.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

namespace
{
const char* const kHeartSkeleton = "world/animations/Heart/skeleton.json";
const char* const kHeartAtlas = "world/animations/Heart/skeleton.atlas";

skeleton::SkeletonAnimation* makeHeart(float scale, const char* on, const char* off, bool lit)
{
	skeleton::SkeletonAnimation* heart = skeleton::SkeletonAnimation::createWithJsonFile(kHeartSkeleton, kHeartAtlas, scale);
	heart->setAnimation(0, lit ? on : off, true);
	heart->setLocalZOrder(-2);
	heart->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	// Pose it before the first draw.
	heart->update(0.1f);
	heart->setCascadeOpacityEnabled(true);
	heart->setMix(on, off, 1.0f);
	heart->setMix(off, on, 1.0f);
	return heart;
}

// Lays the hearts out side by side in a node as wide as three of the last one.
engine::Node* makeRow(const std::map<int32_t, skeleton::SkeletonAnimation*>& hearts, float* rowHeight)
{
	engine::Node* row = engine::Node::create();
	row->setLocalZOrder(-2);
	row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	const engine::Size size = hearts.empty() ? engine::Size(0.0f, 0.0f) : hearts.rbegin()->second->getBoundingBox().size;
	row->setContentSize(engine::Size(size.width * 3.0f, size.height));
	int k = 0;
	for (const auto& entry : hearts)
	{
		entry.second->setPosition(engine::Vec2(size.width * 0.5f + k * size.width, size.height * 0.5f));
		row->addChild(entry.second);
		++k;
	}
	*rowHeight = size.height;
	return row;
}
} // namespace

HardcoreHeartsView::HardcoreHeartsView(int32_t livesLeft, engine::Node* parent, bool secondRow)
	: _livesLeft(livesLeft)
	, _parent(parent)
	, _hasSecondRow(secondRow)
{
	for (int32_t i = 1; i <= 3; ++i)
		_hearts[i] = makeHeart(0.5f, "On", "Off", i <= livesLeft);
	float height = 0.0f;
	_heartsNode = makeRow(_hearts, &height);
	_heartsNode->setOpacity(0);
	if (!_parent)
	{
		// Nothing would keep the hearts: forget them rather than point at freed nodes.
		_hearts.clear();
		_heartsNode = nullptr;
		return;
	}
	_heartsNode->setPosition(engine::Vec2(5.0f, _parent->getContentSize().height - (height + 5.0f)));
	_parent->addChild(_heartsNode);
	if (_hasSecondRow)
		createSecondRow();
}

void HardcoreHeartsView::createSecondRow()
{
	for (int32_t i = 0; i < 3; ++i)
	{
		skeleton::SkeletonAnimation* heart = makeHeart(0.4f, "On1", "Off1", true);
		heart->setOpacity(0);
		_secondRowHearts[i] = heart;
	}
	float height = 0.0f;
	_secondRowNode = makeRow(_secondRowHearts, &height);
	_secondRowNode->setPosition(engine::Vec2(8.0f,
		_parent->getContentSize().height - (height + 8.0f) - _heartsNode->getContentSize().height));
	_parent->addChild(_secondRowNode);
}

void HardcoreHeartsView::loseHeart()
{
	const int32_t lost = _livesLeft;
	// An ended run has no life to lose: the count stays at 0 and no heart changes.
	if (lost <= 0)
		return;
	_livesLeft = lost - 1;
	GameSettings* settings = GameSettings::getInstance();
	settings->setHardcoreLiveCount(_livesLeft);
	if (settings->getStorage())
		settings->saveSettings();
	// Only hearts 1..3 exist: a count read from a tampered settings file turns none off.
	if (skeleton::SkeletonAnimation* heart = getHeart(lost))
		heart->setAnimation(0, "Off", true);
}

skeleton::SkeletonAnimation* HardcoreHeartsView::getHeart(int32_t key) const
{
	auto found = _hearts.find(key);
	return found != _hearts.end() ? found->second : nullptr;
}

skeleton::SkeletonAnimation* HardcoreHeartsView::getSecondRowHeart(int32_t key) const
{
	auto found = _secondRowHearts.find(key);
	return found != _secondRowHearts.end() ? found->second : nullptr;
}
