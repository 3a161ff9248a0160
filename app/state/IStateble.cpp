#include "app/state/IStateble.h"

#include <json/value.h>

// Out of line so that the interface's header, which most of the game includes, needs no JSON headers.
Json::Value IStateble::savePhysicsState()
{
    return Json::Value();
}

void IStateble::loadPhysicsState(Json::Value state)
{
    (void)state;
}
