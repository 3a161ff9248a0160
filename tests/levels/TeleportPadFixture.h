#pragma once

#include "objects/teleports/Teleport.h"
#include "player/Player.h"
#include "support/ScriptedLevelFixture.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

/// A level whose post stands behind its start cliff, reached only through the pad pair
/// "StartTeleport" and "PostTeleport".
template <typename Logic>
class TeleportPadFixture : public scriptedlevel::ScriptedLevelFixture<Logic>
{
protected:
	using scriptedlevel::ScriptedLevelFixture<Logic>::ScriptedLevelFixture;

	/// The hero's angle round the planet's centre, in degrees.
	static float heroPolar(Logic* logic)
	{
		b2Body* hero = logic->getPlayer()->getMainBody();
		return std::atan2(hero->GetPosition().y, hero->GetPosition().x) * 57.29578f;
	}

	/// Plays the recording that steps onto the start pad and on to the post: the pads lead to each
	/// other, the start pad's light takes the hero in, the post's pad lets him out, he ends where
	/// pastCliff holds for his angle round the planet (degrees), touches the level's post there and
	/// never dies.
	void expectStartPadLeadsToThePost(const std::string& recording, const std::function<bool(float)>& pastCliff)
	{
		Logic* logic = this->build();
		ASSERT_NE(logic, nullptr);
		auto* start = this->template find<Teleport>("StartTeleport");
		auto* post = this->template find<Teleport>("PostTeleport");
		ASSERT_TRUE(start && post);
		EXPECT_EQ(start->getDestination(), post);
		EXPECT_EQ(post->getDestination(), start);
		bool takenIn = false;
		bool letOut = false;
		ASSERT_TRUE(this->playAll(recording,
		                          [&]() {
			                          takenIn = takenIn || start->isTakenIn();
			                          letOut = letOut || post->getState() == 0;
		                          },
		                          60));
		EXPECT_TRUE(takenIn) << "the start pad's light never took the hero in";
		EXPECT_TRUE(letOut) << "the pad by the post never let him out";
		EXPECT_TRUE(pastCliff(heroPolar(logic))) << "the hero is not past the start cliff, at " << heroPolar(logic)
		                                         << " degrees";
		const std::vector<std::string> posts = this->reported("checkpoints", "id");
		EXPECT_NE(std::find_if(posts.begin(), posts.end(), [](const std::string& id) { return id != "scripted"; }),
		          posts.end())
		    << "the hero never touched the level's post";
		this->expectNoDeaths();
	}
};
