/*
 * Flat copy of the player's figures that the edit window changes freely; the player sees it only
 * when it is applied.
 */
#pragma once

/// The player editor's twelve movement figures.
struct PlayerEditValues
{
    float walkSpeed = 0.0f;
    float runSpeed = 0.0f;
    float walkSpeedAir = 0.0f;
    float runSpeedAir = 0.0f;
    float pullingSpeed = 0.0f;
    float pushingSpeed = 0.0f;
    float minJumpHeight = 0.0f;
    float maxJumpHeight = 0.0f;
    float timeToJumpApex = 0.0f;
    float maxSlopeAngle = 0.0f;
    float accelerationGround = 0.0f;
    float accelerationAir = 0.0f;
};
