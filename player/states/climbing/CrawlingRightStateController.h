#pragma once

#include "player/PlayerStateController.h"

/// The player lying low and crawling to the right where a level script lays it down (under a
/// low ceiling); only the script stands it up again.
class CrawlingRightStateController final : public PlayerStateController
{
public:
	CrawlingRightStateController() = default;

	void enter() override;
	void update(float dt) override;
	/// Only the right key moves it; nothing turns it round.
	void handleCommand(PlayerStateCommand* command) override;
	/// Crawling while it moves, lying forward while it rests.
	PlayerStateTypeId getStateType() override;

	bool isCrawling() const { return _crawlState == CrawlState::Crawling; }

private:
	enum class CrawlState
	{
		Crawling,
		Lying,
	};

	CrawlState _crawlState = CrawlState::Crawling;
};
