/*
 * Runs the world, shell and layer hook installers in one call.
 */
#include "app/startup/GameHooks.h"

#include "app/AppDelegate.h"
#include "app/startup/ShellHooks.h"
#include "content/WorldObjectFactories.h"

void installGameHooks()
{
	installWorldHooks();
	installShellHooks();
	AppDelegate::installLayerHooks();
}
