#pragma once

#include "app/services/ContentMiss.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "support/FrameStepper.h"

#include <box2d/b2_body.h>

#include <functional>
#include <sstream>
#include <string>

namespace attackreach
{
/// Holds the hero's body on a point asked for anew each frame (a part that moves with its
/// bones), for at most the frames; true once a hit has put him into a death. Nothing but the
/// game's own contact rules carries the hit to him. A sensor that strikes only in a window of
/// its blow hurts only as it comes into him: with `away`, every other frame he stands there,
/// so that each return is a new touch.
inline bool heroDiesHeldAt(Player* player, FrameStepper& frames, const std::function<b2Vec2()>& point, int maxFrames,
                           const b2Vec2* away = nullptr)
{
	for (int frame = 0; frame < maxFrames; ++frame)
	{
		b2Body* body = player->getMainBody();
		body->SetTransform(away && frame % 2 == 1 ? *away : point(), body->GetAngle());
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		frames.step();
		if (player->isDead())
			return true;
	}
	return false;
}

/// The content-miss lines of the log that name the scene type.
inline std::vector<std::string> missesOf(const std::string& log, const std::string& type)
{
	std::vector<std::string> found;
	std::istringstream lines(log);
	std::string line;
	while (std::getline(lines, line, '>'))
		if (ContentMiss::isMissLine(line) && line.find(" " + type + " ") != std::string::npos)
			found.push_back(line);
	return found;
}
} // namespace attackreach
