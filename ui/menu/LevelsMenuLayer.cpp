/*
 * Builds a vertical strip of level frames inside one content layer and scrolls by moving that
 * layer, not the frames. addItem fixes each frame's row when it is added; scrollTo later finds an
 * item by name and takes its frame's y as the target. _scrollState blocks a second move until the
 * action's closing callback clears it.
 */
#include "ui/menu/LevelsMenuLayer.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/LevelsMenuItem.h"

LevelsMenuLayer* LevelsMenuLayer::create()
{
	auto* layer = new LevelsMenuLayer();
	if (!layer->init())
	{
		layer->release();
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

LevelsMenuLayer::~LevelsMenuLayer() = default;

bool LevelsMenuLayer::init()
{
	if (!engine::Layer::init())
		return false;
	_content = engine::Layer::create();
	if (!_content)
		return false;
	addChild(_content);
	_content->setPosition(engine::Vec2(0.0f, 0.0f));
	_content->setCascadeOpacityEnabled(true);
	setCascadeOpacityEnabled(true);
	return true;
}

void LevelsMenuLayer::addItem(LevelsMenuItem* item)
{
	if (!item)
		return;
	skeleton::SkeletonAnimation* frame = item->getFrame();
	const float n = static_cast<float>(_items.size());
	_items.push_back(item);
	item->setLayer(this);
	if (!frame)
		return;
	const float h = frame->getBoundingBox().size.height;
	// The offset is the count of earlier items times this frame's own height, so rows line up only
	// for equal heights: the third item at height 200 gets y -400.
	frame->setPosition(engine::Vec2(0.0f, -(n * h)));
	_content->addChild(frame);
	engine::Sprite* picture = item->getPicture();
	if (!picture)
		return;
	frame->addChild(picture, -1);
	const skeleton::Bone* root = frame->getSkeleton() ? frame->getSkeleton()->findBone("root") : nullptr;
	if (!root)
		return;
	frame->schedule([picture, frame, root](float) { placeNodeOnSpineBone(picture, frame, root, frame); }, "LevelsUpdate");
}

bool LevelsMenuLayer::scrollTo(std::string name)
{
	if (_scrollState == 1)
		return true;
	LevelsMenuItem* item = findItem(name);
	if (!item || !item->getFrame())
		return false;
	_scrollState = 1;
	const float y = item->getFrame()->getPositionY();
	// The content takes the opposite of the frame's y: a frame at -400 reaches 0 when the content
	// is at 400.
	_content->runAction(engine::Sequence::createWithTwoActions(
		engine::EaseOut::create(engine::MoveTo::create(0.3f, engine::Vec2(0.0f, -y)), 0.5f),
		engine::CallFunc::create([this]() {
			// Cleared before the callback runs, so that callback can itself start the next scroll.
			_scrollState = 0;
			if (std::function<void()> done = onScrollDone)
				done();
		})));
	return true;
}

LevelsMenuItem* LevelsMenuLayer::findItem(std::string name) const
{
	for (LevelsMenuItem* item : _items)
		if (item->getName() == name)
			return item;
	return nullptr;
}
