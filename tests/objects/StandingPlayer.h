/*
 * Puts a Player object in place of the owner recorded in a body's user data for the length of a
 * test, then restores the previous owner on destruction. The body must have user data and at least
 * one fixture, and must outlive this helper.
 */
#pragma once

#include "ObjectTestSupport.h"

#include "player/Player.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"

namespace objecttest
{

/// The game's player class standing in for the scene's player body, with a movement controller
/// that reports what it stands on.
struct StandingPlayer
{
	StandingPlayer(b2Body* body, b2Fixture* standsOn) : movement(body)
	{
		player.addBody(body, new BodyProperties("Player", "Player", "MainBody", "", 0, 1, false, false, "", "", "", ""));
		b2Fixture* fixture = body->GetFixtureList();
		player.addFixture(fixture, new FixtureProperties("MainBodyFixture", "Player", "Main", "", 0, 1, false, false,
		                                                 false, false, false, false, false, false, false, ""));
		// With a null standsOn the controller reports nothing below, as for a player in the air.
		movement.hitBelow = standsOn != nullptr;
		movement.groundFixture = standsOn;
		player.setMovementController(&movement);
		data = BodyUserData::of(body);
		previousOwner = data->owner;
		data->owner = &player;
	}
	~StandingPlayer()
	{
		// The owner goes back before the player member is destroyed, or the body would keep a
		// dangling pointer.
		data->owner = previousOwner;
		player.setMovementController(nullptr);
	}
	StandingPlayer(const StandingPlayer&) = delete;
	StandingPlayer& operator=(const StandingPlayer&) = delete;

	BodyMovementController movement;
	Player player;
	BodyUserData* data = nullptr;
	WorldObject* previousOwner = nullptr;
};

} // namespace objecttest
