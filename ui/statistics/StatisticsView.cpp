#include "ui/statistics/StatisticsView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "content/statistics/GameStatistics.h"
#include "ui/statistics/StatisticsRow.h"
#include "text/CommonTextContent.h"

namespace
{
const char* const kTitleKeys[] = {"SPIKES_DEATH_COUNT", "EXPLOSION_DEATH_COUNT", "MONSTERS_DEATH_COUNT",
	"TRAP_DEATH_COUNT", "TOTAL_DEATH_COUNT", "BLOOD_DROPS_COUNT"};
const float kInset = 25.0f;
const float kLineSpacing = 1.3f;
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
	_panel->retain();
	_panel->setCascadeOpacityEnabled(true);
	GameStatistics* statistics = GameStatistics::getInstance();
	for (int i = 0; i < 6; ++i)
	{
		const std::string key = kTitleKeys[i];
		auto title = [key]() { return CommonTextContent::getInstance()->getText(key); };
		addRow(std::make_unique<StatisticsRow>(title, statistics->getCountText(i)));
	}
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKeyEvent(event); });
	return true;
}

void StatisticsView::addRow(std::unique_ptr<StatisticsRow> row)
{
	const float n = static_cast<float>(_rows.size());
	row->createLabels(_panel);
	const engine::Size panel = _panel->getBoundingBox().size;
	if (engine::Label* title = row->getTitleLabel())
	{
		const float h = title->getBoundingBox().size.height;
		title->setPosition(engine::Vec2(kInset, panel.height - n * h * kLineSpacing - kInset));
	}
	if (engine::Label* value = row->getValueLabel())
	{
		const engine::Size box = value->getBoundingBox().size;
		value->setPosition(engine::Vec2(panel.width - box.width - kInset, panel.height - n * box.height * kLineSpacing - kInset));
	}
	_rows.push_back(std::move(row));
}

bool StatisticsView::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != KEY_STATE_PRESSED)
		return false;
	const int key = event->getKeyCode();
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
}
