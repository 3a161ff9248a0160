#pragma once

#include "world/entities/LogicHandler.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BaseSound;
class b2Fixture;
class JumpMushroom;
class Player;

/// Level 5's music puzzle: listens to the note mushrooms and tells its owner whenever the last
/// pushes, bounced in one flight, repeat the tune's order.
class MusicMushroomSequenceHandler final : public LogicHandler
{
public:
	/// Each pair is a mushroom of the tune, in order, with its note's sound id. Nothing is owned.
	MusicMushroomSequenceHandler(Player* player, const std::vector<std::pair<JumpMushroom*, std::string>>& tune);
	/// Takes its push hooks back and frees its note sounds.
	~MusicMushroomSequenceHandler() override;
	MusicMushroomSequenceHandler(const MusicMushroomSequenceHandler&) = delete;
	MusicMushroomSequenceHandler& operator=(const MusicMushroomSequenceHandler&) = delete;

	/// Takes over the push hook of every mushroom of the tune.
	bool start() override;
	/// The push hooks stay: a stopped puzzle still sounds its notes.
	bool stop() override { return true; }
	/// Standing on anything forgets the pushes so far.
	void update(float dt) override;

	void onMushroomPushed(JumpMushroom* mushroom);

	const std::deque<JumpMushroom*>& getRecentPushes() const { return _recentPushes; }

	/// Called every time the last pushes match; the owner guards against repeats.
	std::function<void()> solvedCallback;

private:
	/// True when the fixture is one of the tune's mushrooms.
	bool isTuneMushroom(b2Fixture* fixture) const;
	Player* _player;
	std::vector<JumpMushroom*> _expectedOrder;
	std::deque<JumpMushroom*> _recentPushes;
	std::map<JumpMushroom*, std::string> _noteByMushroom;
	/// One sound per note, made at its first push and started again at every later one.
	std::map<JumpMushroom*, BaseSound*> _noteSounds;
	bool _hooksInstalled = false;
};
