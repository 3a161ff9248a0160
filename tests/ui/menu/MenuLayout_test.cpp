// Every menu page laid out at the window sizes the game offers: each text inside its panel, clear
// of the other texts and of what it must not cover (tab icons, the board's rules, the lighthouse).
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/base/Director.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "input/hints/ControllsAdviceView.h"
#include "level/scenes/LevelsInfo.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/SlotData.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "support/UiTestSupport.h"
#include "text/CommonTextContent.h"
#include "text/DialogResource.h"
#include "text/PauseTextContent.h"
#include "text/ResourceItemText.h"
#include "ui/credits/AuthorsView.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/MainMenuItem.h"
#include "ui/menu/MenuTestSupport.h"
#include "ui/menu/SpineAnimationMenuSection.h"
#include "ui/options/OptionsValueItem.h"
#include "ui/options/OptionsView.h"
#include "ui/pause/CircleTextLayer.h"
#include "ui/pause/PauseLayer.h"
#include "ui/statistics/StatisticsRow.h"
#include "ui/statistics/StatisticsView.h"
#include "world/objects/DefaultWorldObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace menulayout
{
// A named rectangle in world space. It is a plain copy of the measurement, so it stays valid after
// the view it was taken from is destroyed.
struct Box
{
	std::string name;
	engine::Rect rect;
	/// A key's letter, which sits on its cap.
	bool onKey = false;
};

/// What one page shows: its panel, the texts that must sit inside it, and what they must clear.
struct Page
{
	std::string name;
	engine::Rect panel;
	std::vector<Box> texts;
	std::vector<Box> keepClear;
};

// The smallest upright rectangle around the points: (2, 5) and (-1, 3) give origin (-1, 3) and
// size 3 x 2. The list must not be empty, as the first point seeds all four edges.
engine::Rect spanOf(const std::vector<engine::Vec2>& points)
{
	float left = points.front().x, right = left, bottom = points.front().y, top = bottom;
	for (const engine::Vec2& p : points)
	{
		left = std::min(left, p.x);
		right = std::max(right, p.x);
		bottom = std::min(bottom, p.y);
		top = std::max(top, p.y);
	}
	return engine::Rect(left, bottom, right - left, top - bottom);
}

/// A node's own area (scale and every parent's transform applied), in world space.
engine::Rect worldArea(const engine::Node* node)
{
	const engine::Size size = node->getContentSize();
	// All four corners are converted, since a rotated or mirrored node can have any of them as its
	// outermost point.
	return spanOf({node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)),
		node->convertToWorldSpace(engine::Vec2(size.width, 0.0f)),
		node->convertToWorldSpace(engine::Vec2(0.0f, size.height)),
		node->convertToWorldSpace(engine::Vec2(size.width, size.height))});
}

/// A rectangle of a node's space, in world space.
engine::Rect worldRect(const engine::Node* node, const engine::Rect& local)
{
	return spanOf({node->convertToWorldSpace(local.origin),
		node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY())),
		node->convertToWorldSpace(engine::Vec2(local.origin.x, local.getMaxY())),
		node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.origin.y))});
}

// A node counts as shown only if it and every ancestor are visible. Opacity plays no part, so a
// fully faded node is still shown.
bool shown(const engine::Node* node)
{
	for (; node; node = node->getParent())
		if (!node->isVisible())
			return false;
	return true;
}

/// A label that shows some text, by its area; nothing for a hidden or empty one. A panel that is
/// faded out rather than hidden counts with its texts (ownOnly: only the label's own flag).
void addText(std::vector<Box>& texts, const engine::Label* label, const std::string& name, bool ownOnly = false)
{
	if (!label || !(ownOnly ? label->isVisible() : shown(label)) || label->getString().empty())
		return;
	// The name goes in front of the quoted string, so later checks can still recognise a label by
	// the prefix of its name. The prefix "k_" marks a letter drawn on a key cap.
	texts.push_back({name + " \"" + label->getString() + "\"", worldArea(label), name.rfind("k_", 0) == 0});
}

/// The region of a skeleton slot, grown by a factor (a lit tab is drawn larger), in world space.
engine::Rect slotArea(skeleton::SkeletonAnimation* node, const std::string& slotName, float grow)
{
	// A slot that is absent, or that holds something other than a region, gives a default Rect
	// instead of an error.
	skeleton::Slot* slot = node->findSlot(slotName);
	auto* region = slot ? dynamic_cast<skeleton::RegionAttachment*>(slot->getAttachment()) : nullptr;
	if (!region)
		return engine::Rect();
	float x = 0.0f;
	float y = 0.0f;
	// The box is upright and centred on the bone's origin; the region's own offset and rotation do
	// not enter. A region 40 wide at scale 1 with grow 1.25 becomes 50 wide, 25 to either side.
	// The result is in the node's space until worldRect() converts it.
	slot->getBone().localToWorld(0.0f, 0.0f, x, y);
	const float w = region->getWidth() * region->getScaleX() * grow;
	const float h = region->getHeight() * region->getScaleY() * grow;
	return worldRect(node, engine::Rect(x - w * 0.5f, y - h * 0.5f, w, h));
}

std::string describe(const engine::Rect& r)
{
	std::ostringstream text;
	text << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
	return text.str();
}

// Half a pixel of slack for rounding in the glyph metrics.
constexpr float kSlack = 0.5f;

// The slack applies to each edge separately: a text 0.4 past the panel's edge passes, one 0.6 past
// it does not.
bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
	return inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
		inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
	return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.origin.x, b.origin.x) > kSlack &&
		std::min(a.getMaxY(), b.getMaxY()) - std::max(a.origin.y, b.origin.y) > kSlack;
}

/// Every text inside the panel, no two overlapping, none over what must stay clear.
void expectFits(const Page& page)
{
	// Adds the page's name to every failure below, whose own messages name only the texts.
	SCOPED_TRACE(page.name);
	// Without this a page that collected no texts would pass, because the loop would have nothing
	// to check.
	EXPECT_FALSE(page.texts.empty()) << "the page shows no text";
	for (size_t i = 0; i < page.texts.size(); ++i)
	{
		const Box& text = page.texts[i];
		EXPECT_TRUE(inside(text.rect, page.panel))
			<< text.name << " " << describe(text.rect) << " leaves the panel " << describe(page.panel);
		// Starting at i + 1 compares each pair once and never a text with itself.
		for (size_t j = i + 1; j < page.texts.size(); ++j)
			EXPECT_FALSE(overlap(text.rect, page.texts[j].rect)) << text.name << " overlaps " << page.texts[j].name;
		// A key's letter is meant to lie on its cap, so only the keepClear check is skipped for
		// it. It must still stay inside the panel and off the other texts.
		if (text.onKey)
			continue;
		for (const Box& clear : page.keepClear)
		{
			EXPECT_FALSE(overlap(text.rect, clear.rect)) << text.name << " runs over " << clear.name;
		}
	}
}

// Selects the builder that the test runs, and through nameOf() the first part of the test's name.
enum class PageKind
{
	MainMenu,
	Options,
	PauseOptions,
	Statistics,
	Pause,
	PauseControls,
	Authors,
};

const char* nameOf(PageKind kind)
{
	switch (kind)
	{
	case PageKind::MainMenu: return "MainMenu";
	case PageKind::Options: return "Options";
	case PageKind::PauseOptions: return "PauseOptions";
	case PageKind::Statistics: return "Statistics";
	case PageKind::Pause: return "Pause";
	case PageKind::PauseControls: return "PauseControls";
	case PageKind::Authors: return "Authors";
	}
	return "?";
}

// Each language draws in its own font and words: the longest captions are not English.
const std::pair<int, const char*> kLanguages[] = {{LanguageEn, "en"}, {LanguageRu, "ru"}, {LanguageGe, "ge"},
	{LanguageKg, "kg"}, {LanguageFr, "fr"}, {LanguageSp, "sp"}, {LanguageCh, "ch"}};

using Params = std::tuple<PageKind, engine::Size, int>;

// One test is one page kind at one window size in one language. The builders only collect
// rectangles, apart from a few checks that need the live view, and expectFits() judges them
// afterwards.
class MenuLayoutTest : public testing::TestWithParam<Params>, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		// The size is set before any page is built, so that everything the builders create is laid
		// out for it.
		engine::Director::getInstance()->setWinSize(std::get<1>(GetParam()));
		LevelsInfo::destroyInstance();
		// Removes saved progress, so that the menu's entries do not depend on what an earlier test
		// left on disk.
		LevelsInfo::getInstance()->getStorage()->removeFile();
		GameSettings* settings = GameSettings::getInstance();
		settings->init();
		// The third parameter is an index into kLanguages, not a language id. The language is
		// chosen before the two text files are loaded below.
		settings->setLanguage(kLanguages[std::get<2>(GetParam())].first);
		settings->setDebugMode(false);
		settings->setHardcore(false);
		settings->setKeyboardControlType(1);
		CommonTextContent::getInstance()->setTexts(CommonTextContent::load("common_texts.xml"));
		PauseTextContent::getInstance()->setItems(PauseTextContent::load("pause_texts.xml"));
		GameMenuLogic::setLevelStarter([](LevelSceneInfo*) {});
		GameMenuLogic::setQuitter([]() {});
	}
	void TearDown() override
	{
		// The starter, the settings, the texts and the window size are shared by the whole
		// process, so they are put back for the tests that follow.
		GameMenuLogic::setLevelStarter(nullptr);
		GameMenuLogic::setQuitter(nullptr);
		CommonTextContent::getInstance()->clearTexts();
		PauseTextContent::getInstance()->clear();
		LevelsInfo::destroyInstance();
		GameSettings::getInstance()->setLanguage(LanguageEn);
		engine::Director::getInstance()->setWinSize(engine::Size(1280.0f, 720.0f));
	}

	/// A screen-sized layer on a running scene, as the HUD the pages are built on.
	engine::Layer* screen()
	{
		engine::Scene* scene = stepper.runScene();
		engine::Layer* layer = engine::Layer::create();
		scene->addChild(layer);
		return layer;
	}
	engine::Rect screenRect() const
	{
		const engine::Size size = std::get<1>(GetParam());
		return engine::Rect(0.0f, 0.0f, size.width, size.height);
	}
	void wait(float seconds)
	{
		// The cast drops the fraction, and the extra frame ensures that at least the asked time
		// passes. With frames of 1/20 s, wait(0.05f) runs two frames.
		const int count = static_cast<int>(seconds / stepper.getDt()) + 1;
		for (int i = 0; i < count; ++i)
		{
			// The menu's clock moves by the same step as the frame and before it, so the two stay
			// together.
			advance(stepper.getDt());
			stepper.step();
		}
	}

	// Each builder returns the pages it measured. An empty list means that the page could not be
	// built, which the test reports as a failure.
	std::vector<Page> mainMenu();
	std::vector<Page> options(int kind);
	std::vector<Page> statistics();
	std::vector<Page> pause();
	std::vector<Page> pauseControls();
	std::vector<Page> authors();

	// Coarse frames: the credits run for minutes of menu time.
	FrameStepper stepper{1.0f / 20.0f};
};

std::vector<Page> MenuLayoutTest::mainMenu()
{
	GameMenuLogic* logic = buildMenuLevel(stepper);
	if (!logic)
		return {};
	// Gives the menu a second to settle before its entries are measured.
	wait(1.0f);
	Page page{"main menu", screenRect(), {}, {}};
	for (GameMenuItem* item : logic->getMainMenu()->items)
		if (auto* entry = dynamic_cast<MainMenuItem*>(item))
			addText(page.texts, entry->label, "entry");
	return {page};
}

std::vector<Page> MenuLayoutTest::options(int kind)
{
	std::unique_ptr<OptionsView> view(OptionsView::create(screen(), kind, 0.25f, 0.25f, 2));
	if (!view)
		return {};
	// The two kinds differ in their tabs: the pause view is checked without a language tab. The
	// names complete the skeleton's slot names, as in "tab_Volume".
	const std::vector<std::string> tabs = kind == OptionsViewKindMainMenu
		? std::vector<std::string>{"Language", "Volume", "Keyboard", "Screen"}
		: std::vector<std::string>{"Volume", "Keyboard", "Screen"};
	// Every icon is taken at its lit size, since any of the tabs may be the lit one while a
	// section's texts are on screen.
	std::vector<Box> icons;
	for (const std::string& tab : tabs)
		icons.push_back({"the " + tab + " tab", slotArea(view->getSkeleton(), "tab_" + tab, 1.25f)});
	// This is a local copy, so adding the volume section does not change the view's own list.
	std::vector<SpineAnimationMenuSection*> sections = view->getSections();
	sections.push_back(view->getVolumeSection());
	std::vector<Page> pages;
	for (SpineAnimationMenuSection* section : sections)
	{
		// The panel as drawn: the board's back region, whatever layer the entries hang on.
		Page page{"options section", slotArea(view->getSkeleton(), "back_big", 1.0f), {}, icons};
		for (GameMenuItem* item : section->getMenu()->items)
		{
			auto* entry = dynamic_cast<OptionsItem*>(item);
			if (!entry)
				continue;
			// Only the label's own flag counts here, so the sections that are not open at the
			// moment are measured as well.
			addText(page.texts, entry->getCaptionLabel(), "caption", true);
			if (auto* value = dynamic_cast<OptionsValueItem*>(entry))
			{
				// At its widest value, so that no later step runs over.
				value->setValue(0);
				// Steps up from 0 until the text shown is the widest one. If the third value is
				// the widest, two steps are made. The loop also ends at the last value or after
				// 200 steps, so a widest text that never appears cannot hang the test.
				for (int guard = 0; value->getValueText() != value->widestText() && value->canIncrease() && guard < 200; ++guard)
					value->increase();
				// Measured after the stepping, because the label's area depends on the value it
				// shows.
				addText(page.texts, value->getValueLabel(), "value of " + entry->getCaptionText(), true);
			}
		}
		// Sections have no name of their own here, so the first caption tells them apart in a
		// failure.
		if (!page.texts.empty())
			page.name += " of " + page.texts.front().name;
		// A section without texts is kept too, so that expectFits() reports it.
		pages.push_back(page);
	}
	return pages;
}

std::vector<Page> MenuLayoutTest::statistics()
{
	std::unique_ptr<StatisticsView> view(StatisticsView::create(screen()));
	if (!view)
		return {};
	engine::Sprite* panel = view->getPanel();
	// The board's ruled lines, drawn 58 points below its top edge and 41 apart.
	std::vector<Box> rules;
	// The size is in the panel's own units, and worldRect() applies its scale and position to the
	// rules.
	const engine::Size board = panel->getContentSize();
	// Each rule is a strip 2 high. Rule 0 spans board.height - 60 to board.height - 58, and rule 5
	// lies 205 lower, from board.height - 265 to board.height - 263.
	for (int i = 0; i < 6; ++i)
		rules.push_back({"rule " + std::to_string(i),
			worldRect(panel, engine::Rect(30.0f, board.height - 60.0f - 41.0f * i, 540.0f, 2.0f))});
	Page page{"statistics", worldArea(panel), {}, rules};
	for (const auto& row : view->getRows())
	{
		addText(page.texts, row->getTitleLabel(), "title");
		addText(page.texts, row->getValueLabel(), "count");
	}
	return {page};
}

std::vector<Page> MenuLayoutTest::pause()
{
	engine::Layer* parent = screen();
	PauseLayer* layer = PauseLayer::create();
	if (!layer)
		return {};
	parent->addChild(layer);
	// One layer serves all the quotes: its texts are replaced and measured again for each of them.
	CircleTextLayer* circle = layer->getCircleText();
	// The medallion's face inside its ring, as the square the texts must keep to.
	const engine::Rect area = worldArea(circle);
	// The face is 85% of the half side: an area of 400 x 400 gives a radius of 170. A circle is
	// convex, so a text whose four corners lie within it lies within it entirely.
	const float radius = 0.5f * std::min(area.size.width, area.size.height) * 0.85f;
	const engine::Vec2 centre(area.getMidX(), area.getMidY());
	std::vector<Page> pages;
	for (const auto& named : PauseTextContent::getInstance()->getDialogs())
		for (ResourceItem* item : named.second->getItems())
		{
			// Items of other types carry no quote to lay out and are passed over.
			auto* quote = dynamic_cast<ResourceItemText*>(item);
			if (!quote)
				continue;
			circle->setTexts(CommonTextContent::getInstance()->getText("PAUSE"), quote->getText());
			// The page's panel is the whole square, which is looser than the ring. The ring is
			// checked right here, because a Page can only describe rectangles.
			Page page{"pause quote " + named.first, area, {}, {}};
			addText(page.texts, circle->getTitleLabel(), "title");
			addText(page.texts, circle->getTextLabel(), "quote");
			// Round, not square: every corner of a text within the ring.
			for (const Box& text : page.texts)
				for (const engine::Vec2& corner : {text.rect.origin, engine::Vec2(text.rect.getMaxX(), text.rect.getMaxY()),
						 engine::Vec2(text.rect.origin.x, text.rect.getMaxY()), engine::Vec2(text.rect.getMaxX(), text.rect.origin.y)})
					EXPECT_LE(corner.distance(centre), radius + kSlack) << text.name << " leaves the medallion";
			pages.push_back(page);
		}
	return pages;
}

std::vector<Page> MenuLayoutTest::pauseControls()
{
	std::vector<Page> pages;
	engine::Layer* parent = screen();
	for (int kind : {0, 1, 2})
	{
		// The view of one kind is destroyed at the end of its turn, before the next is created on
		// the same parent.
		std::unique_ptr<ControllsAdviceView> view(ControllsAdviceView::create(parent, kind));
		if (!view)
			return {};
		// The hints are refreshed before anything is measured, so the boxes match the captions
		// shown.
		view->refreshKeyHints();
		if (!view->getBackdrop())
		{
			// A missing backdrop fails this kind but lets the others still be checked.
			ADD_FAILURE() << "the controls page of kind " << kind << " has no backdrop";
			continue;
		}
		const engine::Rect backdrop = worldArea(view->getBackdrop());
		// Both pictures are measured whichever device is in use. Their layers must be visible for
		// that: addText() collects nothing under a hidden parent, and expectFits() then fails the
		// page.
		for (engine::Layer* picture : {view->getKeyboardLayer(), view->getGamepadLayer()})
		{
			Page page{(picture == view->getGamepadLayer() ? "pad controls of kind " : "keyboard controls of kind ") +
					std::to_string(kind),
				backdrop, {}, {}};
			// The texts without the key letters. A letter lies on its own cap at distance 0, so
			// including it would satisfy the nearest-text check below for any cap with a letter.
			std::vector<Box> words;
			for (engine::Node* child : picture->getChildren())
			{
				// The key caps the picture draws.
				if (auto* drawn = dynamic_cast<skeleton::SkeletonAnimation*>(child); drawn && drawn->getSkeleton())
					for (const auto& slot : drawn->getSkeleton()->getSlots())
						if (slot->getData().name.rfind("cap_", 0) == 0)
							page.keepClear.push_back({"the key " + slot->getData().name, slotArea(drawn, slot->getData().name, 1.0f)});
				if (auto* label = dynamic_cast<engine::Label*>(child))
				{
					addText(page.texts, label, label->getName());
					if (label->getName().rfind("k_", 0) != 0)
						addText(words, label, label->getName());
				}
			}
			if (picture == view->getKeyboardLayer())
			{
				// Every key cap the page shows has its text right beside it.
				for (engine::Node* child : view->getRoot()->getChildren())
				{
					auto* cap = dynamic_cast<engine::Sprite*>(child);
					if (!cap || !shown(cap))
						continue;
					const engine::Rect key = worldArea(cap);
					// Starts far above the limit, so a cap fails when there are no words at all.
					float nearest = 1e9f;
					for (const Box& word : words)
					{
						// The gap along one axis, or 0 where the spans overlap. A key spanning
						// 100..140 and a word starting at 150 are 10 apart.
						const float dx = std::max({0.0f, word.rect.origin.x - key.getMaxX(), key.origin.x - word.rect.getMaxX()});
						const float dy = std::max({0.0f, word.rect.origin.y - key.getMaxY(), key.origin.y - word.rect.getMaxY()});
						// The larger of the two gaps is the distance. A word 10 to the right on
						// the same line counts as 10, and one 10 to the right and 30 below counts
						// as 30, which is over the limit.
						nearest = std::min(nearest, std::max(dx, dy));
					}
					EXPECT_LT(nearest, 24.0f) << page.name << ": the cap at " << describe(key) << " has no text beside it";
				}
				const bool choices = std::any_of(words.begin(), words.end(),
					[](const Box& word) { return word.name.rfind("inventory_choice", 0) == 0; });
				EXPECT_TRUE(choices) << page.name << ": the inventory choice keys have no text";
			}
			pages.push_back(page);
		}
	}
	return pages;
}

std::vector<Page> MenuLayoutTest::authors()
{
	GameMenuLogic* logic = buildMenuLevel(stepper);
	if (!logic)
		return {};
	wait(1.0f);
	auto* lighthouse = dynamic_cast<DefaultWorldObject*>(logic->getLighthouse());
	engine::Node* tower = lighthouse ? lighthouse->getMainNode() : nullptr;
	AuthorsView* view = logic->getAuthorsView();
	if (!tower || !view)
	{
		ADD_FAILURE() << "the menu has no lighthouse or no credits";
		return {};
	}
	// A bounding box is given in the space of the node's parent, so the parent converts it. Using
	// the tower itself would apply its transform twice.
	const engine::Rect towerArea = worldRect(tower->getParent(), tower->getBoundingBox());
	logic->openAuthors();
	std::vector<Page> pages;
	// The node measured last. It keeps a page that stays up over many turns from being added
	// again.
	const engine::Node* seen = nullptr;
	// The credits' pages one after another, each taken as it first shows.
	for (int guard = 0; view->getPageState() != 2 && guard < 20 * 400; ++guard)
	{
		engine::Node* node = view->getPageNode();
		if (node && node != seen)
		{
			seen = node;
			const engine::Rect area = worldArea(node);
			// A scrolling page crosses the screen from bottom to top: its column, over the
			// tower's height, must miss the tower; a still page must miss it where it stands.
			const bool scrolls = area.getMaxY() <= kSlack;
			// The test for scrolling relies on catching the page as it first shows, when a
			// scrolling one still lies wholly below the screen's bottom edge.
			Page page{"credits page " + std::to_string(view->getCurrentPage()), screenRect(), {}, {}};
			// Takes the page's width and the tower's height: a page at x 700, 300 wide, and a
			// tower from y 100, 400 high, give (700, 100, 300 x 400). The two always share their
			// height, so only the horizontal position decides whether the page meets the tower.
			const engine::Rect column(area.origin.x, towerArea.origin.y, area.size.width, towerArea.size.height);
			page.texts.push_back({scrolls ? "the scrolling page" : "the page", scrolls ? column : area});
			page.keepClear.push_back({"the lighthouse", towerArea});
			pages.push_back(page);
		}
		// Two frames of 1/20 s pass per turn, so the limit of 8000 turns allows about 800 s of
		// menu time before the loop gives up.
		wait(0.05f);
	}
	// Catches both a page that was never seen and credits that did not finish within the limit.
	EXPECT_EQ(pages.size(), view->getPages().size()) << "every credits page showed";
	return pages;
}

TEST_P(MenuLayoutTest, EveryTextFitsItsPanel)
{
	std::vector<Page> pages;
	switch (std::get<0>(GetParam()))
	{
	case PageKind::MainMenu: pages = mainMenu(); break;
	case PageKind::Options: pages = options(OptionsViewKindMainMenu); break;
	case PageKind::PauseOptions: pages = options(OptionsViewKindPause); break;
	case PageKind::Statistics: pages = statistics(); break;
	case PageKind::Pause: pages = pause(); break;
	case PageKind::PauseControls: pages = pauseControls(); break;
	case PageKind::Authors: pages = authors(); break;
	}
	// Stops here on an empty list, since the loop below would otherwise pass without checking a
	// page.
	ASSERT_FALSE(pages.empty()) << "the page could not be built";
	for (const Page& page : pages)
		expectFits(page);
}

// Seven page kinds, two window sizes and seven languages make 98 tests. The range follows the
// length of kLanguages, so a language added there is covered without a change here.
INSTANTIATE_TEST_SUITE_P(PagesAndScreens, MenuLayoutTest,
	testing::Combine(testing::Values(PageKind::MainMenu, PageKind::Options, PageKind::PauseOptions, PageKind::Statistics,
						 PageKind::Pause, PageKind::PauseControls, PageKind::Authors),
		testing::Values(engine::Size(1280.0f, 720.0f), engine::Size(1920.0f, 1080.0f)),
		testing::Range(0, static_cast<int>(std::size(kLanguages)))),
	[](const testing::TestParamInfo<Params>& info) {
		// Gives names such as "Options_1280_en". The width alone tells the sizes apart, so a
		// further size with a width already listed would produce duplicate names.
		return std::string(nameOf(std::get<0>(info.param))) + "_" +
			std::to_string(static_cast<int>(std::get<1>(info.param).width)) + "_" + kLanguages[std::get<2>(info.param)].second;
	});
} // namespace menulayout
