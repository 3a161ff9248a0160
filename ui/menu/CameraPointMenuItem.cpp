/*
 * Focus and unfocus switch the item's camera point on and off; focus reports done at once, without
 * waiting for the camera to arrive.
 */
#include "ui/menu/CameraPointMenuItem.h"

#include "view/camera/BaseCameraPoint.h"

#include <utility>

void CameraPointMenuItem::focus(std::function<void()> done)
{
	keptDone = std::move(done);
	focused = true;
	if (onFocus)
		onFocus();
	if (cameraPoint)
		cameraPoint->setActive(true);
	// The copy stays valid if finishing leads to another focus that overwrites keptDone.
	if (std::function<void()> finish = keptDone)
		finish();
}

void CameraPointMenuItem::unfocus()
{
	focused = false;
	if (cameraPoint)
		cameraPoint->setActive(false);
	if (onUnfocus)
		onUnfocus();
}
