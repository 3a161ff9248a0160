/*
 * Plays the LightGiving animation once and changes no player field itself.
 */
#include "player/states/light/KarmaUpStateController.h"

#include "player/animation/PlayerAnimationNames.h"

KarmaUpStateController::KarmaUpStateController() : OneShotLightStateController(PlayerAnimation::LightGiving) {}
