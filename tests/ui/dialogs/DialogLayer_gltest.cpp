#include "ui/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "level/dialogs/DialogLayer.h"
#include "level/dialogs/DialogLayerElement.h"
#include "text/DialogResourcesManager.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 360;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("dialog gl tests", kWidth, kHeight);
}

std::vector<uint8_t> drawFrame(engine::Node* root)
{
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	root->visit(renderer, engine::Mat4::IDENTITY, 0);
	renderer->render();
	std::vector<uint8_t> pixels;
	EXPECT_TRUE(engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
	pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
	return pixels;
}

/// Near-white pixels (glyphs) in a rectangle; the bar is dark and its rule gold.
int glyphPixels(const std::vector<uint8_t>& pixels, int left, int bottom, int right, int top)
{
	int count = 0;
	for (int y = bottom; y < top; ++y)
		for (int x = left; x < right; ++x)
		{
			const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
			count += p[0] > 200 && p[1] > 200 && p[2] > 200;
		}
	return count;
}
} // namespace

TEST(DialogLayerDrawTest, CyrillicLineIsDrawnInsideTheBottomBar)
{
	ASSERT_NE(drawingView(), nullptr);
	GameSettings::getInstance()->init();
	GameSettings::getInstance()->setLanguage(LanguageRu);
	writeFixture("dialogs/ru/fixture_gl.xml",
		"<d><dialog><name>HELLO</name><items><text speaker=\"none\" size=\"36\">"
		"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80!</text></items></dialog></d>");
	DialogResourcesManager dialogs("fixture_gl.xml");
	dialogs.loadDialogResources();
	dialogs.loadItemResources();
	ASSERT_NE(dialogs.getDialog("HELLO"), nullptr);

	auto* layer = new DialogLayer();
	ASSERT_TRUE(layer->init());
	layer->retain();
	layer->showDialog(dialogs.getDialog("HELLO"), nullptr);
	for (int frame = 0; frame < 240 && !(layer->isElementActive() && layer->getCurrentElement() &&
											layer->getCurrentElement()->isFinished());
		 ++frame)
		layer->update(1.0f / 60.0f);
	ASSERT_TRUE(layer->isElementActive());

	const std::vector<uint8_t> pixels = drawFrame(layer);
	const engine::Vec2 bar = layer->getBottomShown();
	const int barTop = static_cast<int>(bar.y * 2.0f);
	// The line sits on the bottom bar, whose dark band spans the bottom of the window.
	EXPECT_GT(glyphPixels(pixels, 0, 0, kWidth, barTop), 80);
	// Nothing white above the bars: the text is inside its frame.
	EXPECT_EQ(glyphPixels(pixels, 0, barTop + 4, kWidth, kHeight - barTop - 4), 0);
	// The bar itself is drawn: a dark band, not the black clear colour, at its centre line.
	const uint8_t* band = &pixels[(static_cast<size_t>(10) * kWidth + 5) * 4];
	EXPECT_GT(static_cast<int>(band[0]) + band[1] + band[2], 10);

	layer->closeDialog();
	layer->release();
	// Its autorelease from init() is still pending: let it go while the dialogs it shows exist.
	engine::PoolManager::getInstance()->getCurrentPool()->clear();
	GameSettings::getInstance()->setLanguage(LanguageEn);
}
