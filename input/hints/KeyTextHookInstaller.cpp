/*
 * Connects dialog texts to the key tables with two callbacks: key name to action number, and
 * action number to caption.
 */
#include "input/hints/KeyTextHookInstaller.h"

#include "input/ControlAction.h"
#include "input/hints/KeyLabelTable.h"
#include "text/KeyTextHooks.h"

#include <string>

void installKeyTextHooks()
{
	KeyTextHooks::install(
	    [](const std::string& name) {
		    const auto found = keyNameTable.find(name);
		    return found == keyNameTable.end() ? 0 : static_cast<int>(found->second);
	    },
	    [](int actionId) { return selectControllerText(actionId); });
}
