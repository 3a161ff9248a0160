#include "ui/menu/ConfirmMessage.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuItem.h"
#include "ui/menu/MenuCaption.h"
#include "ui/text/DialogResource.h"
#include "ui/text/ResourceItemText.h"

namespace
{
constexpr float kFadeSeconds = 0.3f;
constexpr int kTopZ = 999;
}

ConfirmMessage::ConfirmMessage(engine::Node* parentNode)
{
	parent = parentNode;
	skeleton = skeleton::SkeletonAnimation::createWithJsonFile("world/animations/MenuMessage/skeleton.json",
	                                                           "world/animations/MenuMessage/skeleton.atlas", 1.0f);
	skeleton->retain();
	skeleton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	if (parent)
	{
		const engine::Size size = parent->getContentSize();
		skeleton->setPosition(size.width * 0.5f, size.height * 0.5f);
		parent->addChild(skeleton, kTopZ);
	}
	skeleton->setAnimation(0, "No", true);
	skeleton->update(0.0f);
	skeleton->setOpacity(0);

	layer = engine::Layer::create();
	layer->retain();
	layer->setCascadeOpacityEnabled(true);
	fitLayerToSlot(skeleton, "back");
	layer->setOpacity(0);
	layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	if (parent)
		parent->addChild(layer, kTopZ);

	menu = new GameMenu();
	auto* yes = new GameMenuItem([this]() { skeleton->setAnimation(0, "Yes", true); },
	                             [this]() {
		                             answer = ConfirmAnswerYes;
		                             if (std::function<void()> action = onYes)
			                             action();
	                             });
	auto* no = new GameMenuItem([this]() { skeleton->setAnimation(0, "No", true); },
	                            [this]() {
		                            answer = ConfirmAnswerNo;
		                            if (std::function<void()> action = onNo)
			                            action();
		                            menu->disable();
		                            hide();
	                            });
	menu->items = {yes, no};
	menu->start(GameMenuNavigationHorizontal, 0);
	menu->disable();
}

ConfirmMessage::~ConfirmMessage()
{
	if (skeleton)
	{
		skeleton->removeFromParent();
		skeleton->release();
		skeleton = nullptr;
	}
	if (layer)
		layer->removeFromParent();
}

void ConfirmMessage::open(DialogResource* dialog, int selectedIndex, std::function<void()> yes,
                          std::function<void()> no)
{
	setMessage(dialog);
	onYes = std::move(yes);
	onNo = std::move(no);
	menu->current = selectedIndex;
	menu->enableOnCurrent();
	show();
}

void ConfirmMessage::setMessage(DialogResource* dialog)
{
	layer->removeAllChildren();
	layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	const CaptionStyle title = captionStyleOf(dialog);
	// A missing or malformed question shows an empty board rather than failing.
	if (!title.valid)
		return;
	const engine::Size size = layer->getContentSize();
	const int count = dialog->getCount();
	engine::Label* titleLabel = engine::Label::createWithTTF("1", title.font, title.size);
	titleLabel->setString(title.text);
	titleLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	const float h0 = titleLabel->getContentSize().height;
	titleLabel->setPosition(size.width * 0.5f, size.height * 0.5f - h0 * 0.5f + (count - 1) * h0);
	layer->addChild(titleLabel, kTopZ);
	for (int i = 1; i < count; ++i)
	{
		auto* text = dynamic_cast<ResourceItemText*>(dialog->getItem(i));
		if (!text)
			continue;
		engine::Label* line = engine::Label::createWithTTF("1", title.font, title.size - 6.0f);
		line->setString(text->getText());
		line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
		const float hi = line->getContentSize().height;
		line->setPosition(size.width * 0.5f, titleLabel->getPosition().y - (i * hi + 12.0f));
		layer->addChild(line, kTopZ);
	}
}

void ConfirmMessage::show()
{
	layer->runAction(engine::FadeTo::create(kFadeSeconds, 255));
	skeleton->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, 255), engine::CallFunc::create([this]() {
		                                             if (std::function<void()> action = onShown)
			                                             action();
	                                             }),
	                                             nullptr));
}

void ConfirmMessage::hide()
{
	layer->runAction(engine::FadeTo::create(kFadeSeconds, 0));
	skeleton->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, 0), engine::CallFunc::create([this]() {
		                                             if (std::function<void()> action = onHidden)
			                                             action();
	                                             }),
	                                             nullptr));
}
