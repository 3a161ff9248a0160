/*
 * Asks a yes/no question on an animated board. The constructor builds the board, the text layer
 * and a two-item horizontal menu, all transparent and switched off; open then writes the text,
 * stores the two actions, enables the menu and fades everything in. Focusing an item plays the
 * matching side of the board, and pressing one records the answer before running its action. Yes
 * leaves the box up, while No closes it after its action.
 */
#include "ui/menu/ConfirmMessage.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuItem.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemStyledText.h"

namespace
{
const float kFadeTime = 0.3f;
const int kBoardZOrder = 999;
const float kLineGap = 12.0f;
const float kLineFontShrink = 6.0f;
} // namespace

ConfirmMessage::ConfirmMessage(engine::Node* parentNode)
{
	parent = parentNode;
	skeleton = skeleton::SkeletonAnimation::createWithJsonFile("world/animations/MenuMessage/skeleton.json",
		"world/animations/MenuMessage/skeleton.atlas", 1.0f);
	layer = engine::Layer::create();
	layer->retain();
	layer->setCascadeOpacityEnabled(true);
	if (skeleton)
	{
		skeleton->retain();
		skeleton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		if (parent)
		{
			const engine::Size size = parent->getContentSize();
			skeleton->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
			parent->addChild(skeleton);
		}
		skeleton->setAnimation(0, "No", true);
		skeleton->setLocalZOrder(kBoardZOrder);
		skeleton->setOpacity(0);
		// The pose has to be applied before the next call, which measures the slot's bone and
		// attachment as they stand.
		skeleton->update(0.0f);
		fitLayerToSlot(skeleton, "back");
	}
	else
	{
		Logger::getInstance()->log("ConfirmMessage - no MenuMessage skeleton; the question shows without its board");
	}
	layer->setOpacity(0);
	layer->setLocalZOrder(kBoardZOrder);
	layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	if (parent)
		parent->addChild(layer);

	auto* yes = new GameMenuItem();
	yes->onFocus = [this]() {
		if (skeleton)
			skeleton->setAnimation(0, "Yes", true);
	};
	// Yes reports and stays: the caller's action moves on.
	yes->onPress = [this]() {
		// Set before the action runs, so the action can already read the answer. The action is a
		// copy because it may call open again, which replaces onYes.
		answer = ConfirmAnswerYes;
		if (std::function<void()> action = onYes)
			action();
	};
	auto* no = new GameMenuItem();
	no->onFocus = [this]() {
		if (skeleton)
			skeleton->setAnimation(0, "No", true);
	};
	no->onPress = [this]() {
		answer = ConfirmAnswerNo;
		if (std::function<void()> action = onNo)
			action();
		// The box is still used after the No action, so that action must not delete it. A question
		// reopened from inside it would be closed again by these two lines.
		menu->disable();
		hide();
	};
	menu = new GameMenu();
	menu->items = {yes, no};
	// start registers the keys and focuses Yes; disabling right after keeps the hidden box from
	// reacting to them.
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
	// Only the link to the parent is cut here; the base destructor releases the layer and deletes
	// the menu.
	if (layer && layer->getParent())
		layer->removeFromParent();
}

void ConfirmMessage::open(DialogResource* dialog, int selectedIndex, std::function<void()> yes, std::function<void()> no)
{
	setMessage(dialog);
	onYes = std::move(yes);
	onNo = std::move(no);
	// Any index other than 0 selects No.
	menu->current = selectedIndex == 0 ? 0 : 1;
	// Enabling also restarts the 0.2 s wait, so the key press that opened the box cannot answer it
	// too.
	menu->enableOnCurrent();
	show();
}

void ConfirmMessage::setMessage(DialogResource* dialog)
{
	layer->removeAllChildrenWithCleanup(false);
	layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	if (!dialog || dialog->getCount() == 0)
		return;
	const engine::Size size = layer->getContentSize();
	const int n = dialog->getCount();
	// The title must be a styled item, because its font and size serve the lines as well; a title
	// of size 30 gives lines of size 24.
	auto* title = dynamic_cast<ResourceItemStyledText*>(dialog->getItem(0));
	if (!title)
	{
		Logger::getInstance()->log("ConfirmMessage - the question " + dialog->getName() + " has no title");
		return;
	}
	const std::string font = "fonts/" + title->getFont();
	const float fontSize = title->getFontSize();
	engine::Label* head = engine::Label::createWithTTF("1", font, fontSize);
	if (!head)
		return;
	head->setString(title->getCaption());
	head->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	const float h0 = head->getContentSize().height;
	// The title rises with the number of items: height 300, a title 40 high and three items give
	// 150 - 20 + 2 * 40 = 210.
	head->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f - h0 / 2.0f + static_cast<float>(n - 1) * h0));
	head->setLocalZOrder(kBoardZOrder);
	layer->addChild(head);
	const float y0 = head->getPositionY();
	for (int i = 1; i < n; ++i)
	{
		auto* text = dynamic_cast<ResourceItemText*>(dialog->getItem(i));
		// A skipped item still uses up its row, since the position below is counted from i.
		if (!text)
			continue;
		engine::Label* line = engine::Label::createWithTTF("1", font, fontSize - kLineFontShrink);
		if (!line)
			continue;
		line->setString(text->getText());
		line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
		const float hi = line->getContentSize().height;
		line->setPosition(engine::Vec2(size.width / 2.0f, y0 - (static_cast<float>(i) * hi + kLineGap)));
		line->setLocalZOrder(kBoardZOrder);
		layer->addChild(line);
	}
}

void ConfirmMessage::show()
{
	layer->runAction(engine::FadeIn::create(kFadeTime));
	// The callback hangs on the board's fade, so onShown is not run when there is no skeleton;
	// hide treats onHidden the same way.
	if (skeleton)
		skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeIn::create(kFadeTime),
			engine::CallFunc::create([this]() {
				if (std::function<void()> action = onShown)
					action();
			})));
}

void ConfirmMessage::hide()
{
	layer->runAction(engine::FadeOut::create(kFadeTime));
	if (skeleton)
		skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(kFadeTime),
			engine::CallFunc::create([this]() {
				if (std::function<void()> action = onHidden)
					action();
			})));
}
