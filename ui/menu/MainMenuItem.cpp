#include "ui/menu/MainMenuItem.h"

#include "engine/math/Color3B.h"
#include "engine/nodes/Label.h"

void MainMenuItem::focus(std::function<void()> done)
{
	// Neither the focused mark nor onFocus: the main menu keeps its own state.
	startPulse(1.04f);
	if (label)
		label->setColor(engine::Color3B::GRAY);
	if (done)
		done();
}

void MainMenuItem::unfocus()
{
	stopPulse();
	if (label)
		label->setColor(engine::Color3B::WHITE);
	if (onUnfocus)
		onUnfocus();
}
