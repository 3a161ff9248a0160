#include "level/acts/BaseAct.h"

void BaseAct::finish()
{
	if (!onFinished)
		return;
	// The listener may install a new listener on this act while it runs.
	std::function<void()> listener = onFinished;
	listener();
}
