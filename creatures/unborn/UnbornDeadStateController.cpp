/*
 * Leaves the unborn untouched: entry, update and exit do nothing.
 */
#include "creatures/unborn/UnbornDeadStateController.h"

void UnbornDeadStateController::update(float)
{
}

void UnbornDeadStateController::enter()
{
}

void UnbornDeadStateController::exit()
{
}
