/*
 * Keeps one installed function that makes the pause screen and calls it on request.
 */
#include "level/logic/LevelPauseScreen.h"

#include "app/services/Logger.h"

#include <utility>

namespace
{
LevelPauseScreen::Maker& levelPauseScreenMaker()
{
	// Built on first use, so install() works even during another file's static initialisation.
	static LevelPauseScreen::Maker maker;
	return maker;
}
} // namespace

void LevelPauseScreen::install(Maker maker)
{
	levelPauseScreenMaker() = std::move(maker);
}

engine::Node* LevelPauseScreen::show(BaseLevelLogic* level, engine::Node* content, engine::Node* hud)
{
	if (!levelPauseScreenMaker())
	{
		Logger::getInstance()->log("LevelPauseScreen - no pause screen installed");
		return nullptr;
	}
	return levelPauseScreenMaker()(level, content, hud);
}
