/*
 * Shows six statistics as rows on a board sprite and reports a close key through onClose. init()
 * builds the board, fills the rows from GameStatistics and registers for keys; create() then
 * centres the board in the parent and leaves it transparent. Titles can be refreshed for a new
 * language, but counts stay as they were when the view was built.
 */
#include "ui/statistics/StatisticsView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "content/statistics/GameStatistics.h"
#include "ui/statistics/StatisticsRow.h"
#include "text/CommonTextContent.h"

#include <algorithm>

namespace
{
// Must follow the order of StatisticsCounter, since init() uses one index for both: 4 is the total
// in each.
const char* const kTitleKeys[] = {"SPIKES_DEATH_COUNT", "EXPLOSION_DEATH_COUNT", "MONSTERS_DEATH_COUNT",
	"TRAP_DEATH_COUNT", "TOTAL_DEATH_COUNT", "BLOOD_DROPS_COUNT"};
const float kInset = 25.0f;
// The board's rules, from its top edge: each row sits on its own, clear of it.
const float kFirstRule = 58.0f;
const float kRulePitch = 41.0f;
const float kAboveRule = 5.0f;
// Between a title and its count.
const float kGap = 16.0f;

// Scales a label so that it is at most width wide and height tall.
void fitLabel(engine::Label* label, float width, float height)
{
	label->setScale(1.0f);
	const engine::Size size = label->getContentSize();
	// Only ever shrinks, keeping proportions. A 300 by 40 label fitted into 150 by 31 gets
	// min(0.5, 0.775) = 0.5.
	float scale = 1.0f;
	if (size.width > width && size.width > 0.0f)
		scale = width / size.width;
	if (size.height > height && size.height > 0.0f)
		scale = std::min(scale, height / size.height);
	label->setScale(scale);
}
} // namespace

StatisticsView* StatisticsView::create(engine::Node* parent)
{
	auto* view = new StatisticsView();
	if (!view->init())
	{
		delete view;
		return nullptr;
	}
	if (parent)
	{
		const engine::Size size = parent->getContentSize();
		view->_panel->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
		parent->addChild(view->_panel);
	}
	view->_panel->setOpacity(0);
	return view;
}

StatisticsView::~StatisticsView()
{
	// The callback captures this view, so it must be gone before the view is; 0 means none was
	// registered.
	if (_keyCallbackId != 0)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->removeKeyCallback(_keyCallbackId);
	if (_panel)
		_panel->release();
}

bool StatisticsView::init()
{
	_panel = engine::Sprite::create("textures/statistics/statistics_back.png");
	if (!_panel)
		return false;
	// Holds the board for the view's whole life, even if the parent lets it go; the destructor
	// gives the reference back.
	_panel->retain();
	_panel->setCascadeOpacityEnabled(true);
	GameStatistics* statistics = GameStatistics::getInstance();
	for (int i = 0; i < 6; ++i)
	{
		const std::string key = kTitleKeys[i];
		// Looks the text up at each call, so a refresh picks up a changed language.
		auto title = [key]() { return CommonTextContent::getInstance()->getText(key); };
		addRow(std::make_unique<StatisticsRow>(title, statistics->getCountText(i)));
	}
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKeyEvent(event); });
	return true;
}

void StatisticsView::addRow(std::unique_ptr<StatisticsRow> row)
{
	row->createLabels(_panel);
	_rows.push_back(std::move(row));
	// Must follow the push, because placeRow() finds the row by its index.
	placeRow(_rows.size() - 1);
}

void StatisticsView::placeRow(size_t index)
{
	// Rows stand on the board's rules rather than a step of their own height, so the rules
	// never run through the text whatever the language's font.
	const StatisticsRow& row = *_rows[index];
	const engine::Size panel = _panel->getContentSize();
	// On a board 400 high, row 2 has its rule at 400 - 58 - 82 = 260. A label 24 tall then gets
	// its top at 260 + 5 + 24 = 289, as labels are anchored top-left.
	const float rule = panel.height - kFirstRule - static_cast<float>(index) * kRulePitch;
	const float lineHeight = kRulePitch - 2.0f * kAboveRule;
	float valueWidth = 0.0f;
	if (engine::Label* value = row.getValueLabel())
	{
		// The count is fitted first, to at most a quarter of the inner width, because the title
		// gets what remains: on a board 600 wide with a count 50 wide, 550 - 50 - 16 = 484.
		fitLabel(value, (panel.width - 2.0f * kInset) * 0.25f, lineHeight);
		const engine::Size box = value->getBoundingBox().size;
		valueWidth = box.width;
		value->setPosition(engine::Vec2(panel.width - box.width - kInset, rule + kAboveRule + box.height));
	}
	if (engine::Label* title = row.getTitleLabel())
	{
		fitLabel(title, panel.width - 2.0f * kInset - valueWidth - kGap, lineHeight);
		title->setPosition(engine::Vec2(kInset, rule + kAboveRule + title->getBoundingBox().size.height));
	}
}

bool StatisticsView::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != KEY_STATE_PRESSED)
		return false;
	const int key = event->getKeyCode();
	// Closes only while shown, and the answer is false even then.
	if ((key == GK_ESCAPE || key == GK_PAD_B) && shown && onClose)
		onClose();
	return false;
}

void StatisticsView::refreshTexts()
{
	for (auto& row : _rows)
	{
		row->refreshTitle();
		row->refreshValue();
	}
	// A new language brings other widths.
	for (size_t i = 0; i < _rows.size(); ++i)
		placeRow(i);
}
