/*
 * Moves the movement figures between the player's speed and jump tables and the editor's flat
 * struct. Reading only copies. Applying first checks the player and the apex time, then writes
 * both tables, clears the pending jump and finally passes the jump table on to the player, so a
 * refused save changes nothing.
 */
#include "debug/editor/player/PlayerEditBinding.h"

#include "app/services/Logger.h"
#include "player/Player.h"
#include "player/PlayerJumpParameters.h"
#include "player/PlayerSpeeds.h"

PlayerEditValues readPlayerEditValues(Player* player)
{
    PlayerEditValues values;
    // The fields start at zero, so a missing player reads as all zeros.
    if (player == nullptr)
        return values;
    const PlayerSpeeds& speeds = player->getSpeeds();
    values.walkSpeed = speeds.walk;
    values.runSpeed = speeds.run;
    values.walkSpeedAir = speeds.walkAir;
    values.runSpeedAir = speeds.runAir;
    values.pullingSpeed = speeds.pulling;
    values.pushingSpeed = speeds.pushing;
    const PlayerJumpParameters& jump = player->getJumpParameters();
    values.minJumpHeight = jump.minJumpHeight;
    values.maxJumpHeight = jump.maxJumpHeight;
    values.timeToJumpApex = jump.timeToJumpApex;
    values.maxSlopeAngle = jump.maxSlopeAngle;
    values.accelerationGround = jump.accelerationGround;
    values.accelerationAir = jump.accelerationAir;
    return values;
}

bool applyPlayerEditValues(Player* player, const PlayerEditValues& values)
{
    if (player == nullptr)
    {
        Logger::getInstance()->log("Player Properties - no player: nothing saved");
        return false;
    }
    // The negated comparison refuses NaN too: 0.4 passes, while 0, -1 and NaN do not.
    if (!(values.timeToJumpApex > 0.0f))
    {
        Logger::getInstance()->log("Player Properties - Time To Jump Apex must be above 0: nothing saved");
        return false;
    }
    // A reference into the player, so each assignment takes effect there at once; any check that
    // can refuse the save must come earlier.
    PlayerJumpParameters& jump = player->getJumpParameters();
    jump.minJumpHeight = values.minJumpHeight;
    jump.maxJumpHeight = values.maxJumpHeight;
    jump.timeToJumpApex = values.timeToJumpApex;
    jump.accelerationAir = values.accelerationAir;
    jump.accelerationGround = values.accelerationGround;
    jump.maxSlopeAngle = values.maxSlopeAngle;

    PlayerSpeeds& speeds = player->getSpeeds();
    speeds.walk = values.walkSpeed;
    speeds.run = values.runSpeed;
    speeds.walkAir = values.walkSpeedAir;
    speeds.runAir = values.runSpeedAir;
    speeds.pulling = values.pullingSpeed;
    speeds.pushing = values.pushingSpeed;

    // A fall timer held by a gravity point would otherwise stay held with the new values.
    player->gravityPointJumpPending = 0;

    // The movement controller keeps its own copy and derives gravity and jump speeds from it.
    player->applyJumpParameters(jump);
    return true;
}
