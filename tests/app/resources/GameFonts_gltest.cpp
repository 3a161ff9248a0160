// Chinese on screen: the language's font draws each character as its own shape, where a face without
// Han glyphs draws one and the same missing-glyph box for all of them.
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace gamefontsgltest
{
constexpr int kWidth = 320;
constexpr int kHeight = 80;
constexpr int kCell = 64;

/// Draws one label per character, each in its own cell, and returns each cell's ink as a mask
/// ('1' where a pixel is lit).
std::vector<std::string> drawCharacters(const std::vector<std::string>& characters, const std::string& font)
{
	engine::Node* root = engine::Node::create();
	root->retain();
	for (size_t i = 0; i < characters.size(); ++i)
	{
		engine::Label* label = engine::Label::createWithTTF(characters[i], font, 40.0f);
		EXPECT_NE(label, nullptr);
		if (!label)
			continue;
		label->setPosition(kCell * (static_cast<float>(i) + 0.5f), kHeight * 0.5f);
		root->addChild(label);
	}
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	root->visit(renderer, engine::Mat4::IDENTITY, 0);
	renderer->render();
	root->release();
	std::vector<uint8_t> pixels;
	EXPECT_TRUE(engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
	pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);

	std::vector<std::string> masks(characters.size());
	for (size_t i = 0; i < characters.size(); ++i)
		for (int y = 0; y < kHeight; ++y)
			for (int x = static_cast<int>(i) * kCell; x < static_cast<int>(i + 1) * kCell; ++x)
			{
				const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
				masks[i] += p[0] + p[1] + p[2] > 300 ? '1' : '0';
			}
	return masks;
}

size_t inkOf(const std::string& mask)
{
	size_t count = 0;
	for (char c : mask)
		count += c == '1';
	return count;
}
} // namespace gamefontsgltest

TEST(GameFontsDraw, ChineseCharactersDrawAsGlyphsNotBoxes)
{
	ASSERT_NE(openTestWindow("font gl tests", gamefontsgltest::kWidth, gamefontsgltest::kHeight), nullptr)
		<< "no GL window (run under xvfb-run)";
	GameSettings* settings = GameSettings::getInstance();
	settings->init();
	// Lighthouse, light, moon, home, star: shapes of their own.
	const std::vector<std::string> characters = {"\xE7\x81\xAF", "\xE5\xA1\x94", "\xE5\x85\x89", "\xE6\x9C\x88",
		"\xE5\xAE\xB6"};

	const std::vector<std::string> chinese = gamefontsgltest::drawCharacters(characters, settings->getFont(LanguageCh));
	const std::set<std::string> shapes(chinese.begin(), chinese.end());
	EXPECT_EQ(shapes.size(), characters.size()) << "two characters drew the same shape";
	for (const std::string& mask : chinese)
		EXPECT_GT(gamefontsgltest::inkOf(mask), 60u);

	// The face the other languages use has no Han glyphs: one box, five times, which the check above
	// would have caught.
	const std::vector<std::string> latin = gamefontsgltest::drawCharacters(characters, settings->getFont(LanguageEn));
	EXPECT_EQ(std::set<std::string>(latin.begin(), latin.end()).size(), 1u);
}
