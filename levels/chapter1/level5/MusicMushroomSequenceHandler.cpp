/*
 * Matches a sliding window of the latest mushroom pushes against a fixed tune. start() installs
 * the push hooks; each push then sounds its note and joins the window, and update() empties the
 * window once the player stands on ground outside the tune. The solved callback fires from inside
 * a push, not from update().
 */
#include "levels/chapter1/level5/MusicMushroomSequenceHandler.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

MusicMushroomSequenceHandler::MusicMushroomSequenceHandler(
	Player* player, const std::vector<std::pair<JumpMushroom*, std::string>>& tune)
	: _player(player)
{
	// A mushroom listed twice keeps both places in the order but only its last note id.
	for (const auto& note : tune)
	{
		_expectedOrder.push_back(note.first);
		_noteByMushroom[note.first] = note.second;
	}
}

MusicMushroomSequenceHandler::~MusicMushroomSequenceHandler()
{
	// The hooks capture this, so they must go before the handler does, and the mushrooms must
	// still be alive here.
	if (_hooksInstalled)
		for (JumpMushroom* mushroom : _expectedOrder)
			if (mushroom)
				mushroom->onPushStarted = nullptr;
	SoundManager* sounds = SoundManager::getInstance();
	for (auto& note : _noteSounds)
	{
		note.second->stop();
		if (sounds)
			sounds->removeSound(note.second);
		delete note.second;
	}
}

bool MusicMushroomSequenceHandler::start()
{
	for (JumpMushroom* mushroom : _expectedOrder)
		if (mushroom)
			mushroom->onPushStarted = [this, mushroom] { onMushroomPushed(mushroom); };
	_hooksInstalled = true;
	return true;
}

void MusicMushroomSequenceHandler::update(float)
{
	BodyMovementController* movement = _player ? _player->getMovementController() : nullptr;
	// Coming down on a mushroom of the tune is part of the flight; only other ground ends it.
	if (movement && movement->hitBelow && !isTuneMushroom(movement->groundFixture))
		_recentPushes.clear();
}

bool MusicMushroomSequenceHandler::isTuneMushroom(b2Fixture* fixture) const
{
	BodyUserData* data = fixture ? BodyUserData::of(fixture->GetBody()) : nullptr;
	auto* mushroom = data ? dynamic_cast<JumpMushroom*>(data->owner) : nullptr;
	return mushroom && std::find(_expectedOrder.begin(), _expectedOrder.end(), mushroom) != _expectedOrder.end();
}

void MusicMushroomSequenceHandler::onMushroomPushed(JumpMushroom* mushroom)
{
	const auto note = _noteByMushroom.find(mushroom);
	// The interface group keeps the note sounding through a pause.
	if (note != _noteByMushroom.end() && !note->second.empty())
	{
		BaseSound*& sound = _noteSounds[mushroom];
		if (!sound)
			sound = SoundManager::getInstance()->createSound(note->second, SoundGroup::Interface);
		sound->start();
	}
	_recentPushes.push_back(mushroom);
	// For a tune A, B, C the pushes A, A, B, C shrink to A, B, C at the fourth, so a false start
	// needs no landing to recover. The window is not emptied after a match.
	if (_recentPushes.size() > _expectedOrder.size())
		_recentPushes.pop_front();
	if (_expectedOrder.empty() || _recentPushes.size() != _expectedOrder.size())
		return;
	if (std::equal(_recentPushes.begin(), _recentPushes.end(), _expectedOrder.begin()) && solvedCallback)
	{
		// A copy: the owner may replace its callback from inside it.
		const std::function<void()> solved = solvedCallback;
		solved();
	}
}
