#include "input/ControllerTypeIcon.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <vector>

namespace
{
/// Keeps the icons and their parent alive for as long as the settings hold the indicator.
struct Icons
{
	Icons(engine::Node* k, engine::Node* g)
		: keyboard(k)
		, gamepad(g)
	{
		for (engine::Node* icon : {keyboard, gamepad})
			if (icon)
				icon->retain();
	}
	~Icons()
	{
		for (engine::Node* icon : {keyboard, gamepad})
			if (icon)
				icon->release();
	}
	Icons(const Icons&) = delete;
	Icons& operator=(const Icons&) = delete;

	engine::Node* keyboard;
	engine::Node* gamepad;
};
} // namespace

GameSettings::ControllerTypeIndicator ControllerTypeIcon::makeIndicator(engine::Node* keyboardIcon,
	engine::Node* gamepadIcon)
{
	auto icons = std::make_shared<Icons>(keyboardIcon, gamepadIcon);
	return [icons](int controllerType, engine::Node* parent) {
		for (engine::Node* icon : {icons->keyboard, icons->gamepad})
		{
			if (!icon)
				continue;
			icon->stopAllActions();
			icon->setOpacity(0);
		}
		engine::Node* shown = controllerType == 0 ? icons->keyboard : icons->gamepad;
		if (!shown || !parent)
			return;
		// A hidden parent (a HUD between scenes) shows for the flash and hides again after it;
		// a second flash cuts the first one off, so the parent then stays shown.
		const bool wasHidden = !parent->isVisible();
		if (wasHidden)
			parent->setVisible(true);
		const engine::Size window = engine::Director::getInstance()->getWinSize();
		const engine::Size size = shown->getContentSize();
		shown->setPosition(engine::Vec2(window.width - size.width * shown->getScaleX(),
			window.height - size.height * shown->getScaleY()));
		std::vector<engine::FiniteTimeAction*> steps = {
			engine::FadeIn::create(0.3f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f)};
		// The icon is the parent's child: the step only runs while the parent is there.
		if (wasHidden)
			steps.push_back(engine::CallFunc::create([parent]() { parent->setVisible(false); }));
		shown->runAction(engine::Sequence::create(steps));
	};
}

void ControllerTypeIcon::install()
{
	GameSettings::setControllerTypeIndicatorBuilder(&ControllerTypeIcon::makeIndicator);
}
