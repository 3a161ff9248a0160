/*
 * Runs optional callables in order; without isDone it never finishes.
 */
#include "level/acts/CustomAct.h"

void CustomAct::begin()
{
	if (onBegin)
		onBegin();
}

void CustomAct::update(float dt)
{
	if (onUpdate)
		onUpdate(dt);
	if (!isDone || !isDone())
		return;
	if (onDone)
		onDone();
	finish();
}
