#include "debug/editor/player/PlayerEditBinding.h"

#include "app/services/Logger.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <cmath>

PlayerEditValues readPlayerEditValues(Player* player)
{
    PlayerEditValues values;
    BodyMovementController* movement = player != nullptr ? player->getMovementController() : nullptr;
    if (movement == nullptr)
        return values;
    // The player keeps one ground speed for now: every speed reads it.
    values.walkSpeed = movement->moveSpeed;
    values.runSpeed = movement->moveSpeed;
    values.walkSpeedAir = movement->moveSpeed;
    values.runSpeedAir = movement->moveSpeed;
    values.pullingSpeed = movement->moveSpeed;
    values.pushingSpeed = movement->moveSpeed;
    values.minJumpHeight = movement->jumpHeightMin;
    values.maxJumpHeight = movement->jumpHeightMax;
    values.timeToJumpApex = movement->jumpApexTime;
    values.maxSlopeAngle = movement->maxSlopeAngle;
    values.accelerationGround = movement->groundStiffness;
    values.accelerationAir = movement->airStiffness;
    return values;
}

bool applyPlayerEditValues(Player* player, const PlayerEditValues& values)
{
    BodyMovementController* movement = player != nullptr ? player->getMovementController() : nullptr;
    if (movement == nullptr)
    {
        Logger::getInstance()->log("Player Properties - the player has no movement controller: nothing saved");
        return false;
    }
    if (!(values.timeToJumpApex > 0.0f))
    {
        Logger::getInstance()->log("Player Properties - Time To Jump Apex must be above 0: nothing saved");
        return false;
    }
    movement->moveSpeed = values.walkSpeed;
    movement->jumpHeightMin = values.minJumpHeight;
    movement->jumpHeightMax = values.maxJumpHeight;
    movement->jumpApexTime = values.timeToJumpApex;
    movement->airStiffness = values.accelerationAir;
    movement->groundStiffness = values.accelerationGround;
    movement->maxSlopeAngle = values.maxSlopeAngle;
    movement->recordSlopeAngle = values.maxSlopeAngle;
    movement->gravity = -(2.0f * values.maxJumpHeight) / (values.timeToJumpApex * values.timeToJumpApex);
    movement->jumpSpeedMax = std::fabs(movement->gravity) * values.timeToJumpApex;
    movement->jumpSpeedMin = std::sqrt(2.0f * std::fabs(movement->gravity) * values.minJumpHeight);
    return true;
}
