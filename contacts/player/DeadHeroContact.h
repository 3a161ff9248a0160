#pragma once

class BaseWorldObject;

/// What the contact rules ask of a hero's body that lies dead: a bite or a blast can throw it
/// into a zone, onto a post, and it must save, start or say nothing there.
namespace DeadHeroContact
{
/// Whether the object is the game's hero, dead. A stand-in reporting the player's type id is not.
bool isDeadHero(const BaseWorldObject* object);
} // namespace DeadHeroContact
