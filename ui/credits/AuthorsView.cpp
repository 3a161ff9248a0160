/*
 * Plays a list of credits pages one at a time, driven by actions instead of a per-frame update.
 * Each page is assembled into a temporary node from the nodes its items supply, then runs a
 * sequence whose last step removes it and builds the next. After the last page the view itself
 * fades and calls the listener. The page state guards these steps: finishing is accepted only
 * while a page shows. The view owns the page resources, and the page node borrows nodes from them,
 * so that node has to go before the pages are deleted.
 */
#include "ui/credits/AuthorsView.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "text/AuthorsPageResource.h"
#include "text/ResourceItem.h"

#include <algorithm>
#include <cfloat>

namespace
{
const int kTopZOrder = 999;
} // namespace

// Pages are loaded here, through init(), so a name given later to setFileName() takes effect only
// with reloadPages(). Without a parent the view is neither sized nor added.
AuthorsView* AuthorsView::create(engine::Node* parent, bool handlesKeys)
{
	auto* view = new AuthorsView(handlesKeys);
	view->init();
	view->autorelease();
	if (parent)
	{
		view->setContentSize(parent->getContentSize());
		parent->addChild(view);
	}
	// Stays invisible until start() sets full opacity.
	view->setOpacity(0);
	view->setLocalZOrder(kTopZOrder);
	return view;
}

AuthorsView::~AuthorsView()
{
	// The callback captures this, so it must be removed before the view is gone. An id of 0 means
	// none was registered.
	if (_handlesKeys && _keyCallbackId != 0)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->removeKeyCallback(_keyCallbackId);
	clearPages();
}

bool AuthorsView::init()
{
	engine::Node::init();
	// Lets the fade in finish() reach the page and its items.
	setCascadeOpacityEnabled(true);
	loadPages();
	if (_handlesKeys)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKeyEvent(event); });
	return true;
}

// Appends to _pages and takes ownership of what it adds, so clearPages() has to come first when
// reading again.
void AuthorsView::loadPages()
{
	for (auto& entry : AuthorsPageResource::loadPages(_fileName))
		_pages.push_back(entry.second);
	for (AuthorsPageResource* page : _pages)
		for (ResourceItem* item : page->getItems())
			if (item)
				item->loadResources();
}

void AuthorsView::clearPages()
{
	for (AuthorsPageResource* page : _pages)
		delete page;
	_pages.clear();
}

// Stopping the actions keeps the old page's sequence from calling onPageEnd(). No page is shown
// afterwards; start() begins again from the first.
void AuthorsView::reloadPages()
{
	if (_pageNode)
	{
		_pageNode->stopAllActions();
		_pageNode->removeFromParent();
		_pageNode = nullptr;
	}
	clearPages();
	loadPages();
}

void AuthorsView::start()
{
	_pageState = 0;
	setOpacity(255);
	_currentPage = 0;
	if (_pages.empty())
	{
		// Nothing to show: the credits are over as soon as they begin.
		Logger::getInstance()->log("AuthorsView - no credits pages in " + _fileName);
		// State 2 makes finish() do nothing. The listener is called from inside start() here,
		// before it returns.
		_pageState = 2;
		onFinishStep();
		return;
	}
	showPage();
	_skipEnabled = true;
}

void AuthorsView::showPage()
{
	_pageState = 1;
	AuthorsPageResource* page = _pages[static_cast<size_t>(_currentPage)];
	buildPageNode(page);
	// A scroll page without a positive speed is shown as a still one, as the scroll time is
	// divided by that speed.
	if (page->type == AuthorsPageTypeScroll && page->scrollSpeed > 0.0f)
		runScrollPage(page);
	else
		runViewPage(page);
}

// Works in two passes, because positions are counted down from the total height. Two items 20 high
// with margins of 5 above and below give a height of 60, and their tops land at 55 and 25.
void AuthorsView::buildPageNode(AuthorsPageResource* page)
{
	_pageNode = engine::Node::create();
	_pageNode->setCascadeOpacityEnabled(true);
	_pageNode->setOpacity(0);
	_pageNode->setLocalZOrder(kTopZOrder);
	// FLT_MIN is the smallest positive normal float, so a page without visible items still has a
	// width above zero.
	float width = FLT_MIN;
	float height = 0.0f;
	std::vector<std::pair<ResourceItem*, engine::Node*>> shown;
	for (ResourceItem* item : page->getItems())
	{
		engine::Node* node = item ? item->getNode() : nullptr;
		if (!node)
			continue;
		node->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
		const engine::Size box = node->getBoundingBox().size;
		height += item->marginTop + box.height + item->marginBottom;
		width = std::max(width, box.width);
		shown.emplace_back(item, node);
	}
	_pageNode->setContentSize(engine::Size(width, height));
	// A line wider than the reading area shrinks the whole page with it.
	const float room = getContentSize().width;
	// An 800 wide area and a 1000 wide page give a scale of 0.8. Narrower pages are not enlarged,
	// and an area without width skips the scaling.
	if (room > 0.0f && width > room)
		_pageNode->setScale(room / width);
	float offset = 0.0f;
	for (auto& entry : shown)
	{
		ResourceItem* item = entry.first;
		engine::Node* node = entry.second;
		const float h = node->getBoundingBox().size.height;
		node->setPosition(engine::Vec2(width * 0.5f, height - (item->marginTop + offset)));
		node->setOpacity(255);
		offset += item->marginTop + h + item->marginBottom;
		// A node shown by an earlier run of the credits still hangs on its old page.
		if (node->getParent())
			node->removeFromParent();
		_pageNode->addChild(node);
	}
	addChild(_pageNode);
}

// The size is read when a page is built and started, so a page already running keeps its scale and
// path.
void AuthorsView::setReadingArea(const engine::Rect& area)
{
	setPosition(area.origin);
	setContentSize(area.size);
}

void AuthorsView::runViewPage(AuthorsPageResource* page)
{
	const engine::Size view = getContentSize();
	const engine::Size size = _pageNode->getBoundingBox().size;
	// Leaves equal margins: a 600 wide page in a 1000 wide view starts at x = 200. A page taller
	// than the view gets a negative y and sticks out evenly at both ends.
	_pageNode->setPosition(engine::Vec2((view.width - size.width) / 2.0f, (view.height - size.height) / 2.0f));
	_pageNode->runAction(engine::Sequence::create({engine::FadeIn::create(page->fadeIn), engine::DelayTime::create(page->delay),
		engine::FadeOut::create(page->fadeOut), engine::CallFunc::create([this]() { onPageEnd(); })}));
}

void AuthorsView::runScrollPage(AuthorsPageResource* page)
{
	const engine::Size view = getContentSize();
	const engine::Size size = _pageNode->getBoundingBox().size;
	const float x = view.width * 0.5f - size.width * 0.5f;
	// Starts with its top edge at the bottom of the view, so the fade-in is over before the page
	// scrolls into sight.
	_pageNode->setPosition(engine::Vec2(x, -size.height));
	// The move covers the page height plus the view height in a time taken from the page height
	// alone. A 1200 high page at speed 60 crosses a 600 high view in 20 s. The delay then runs
	// with the page already above the view.
	_pageNode->runAction(engine::Sequence::create({engine::FadeIn::create(page->fadeIn),
		engine::MoveTo::create(size.height / page->scrollSpeed, engine::Vec2(x, view.height)),
		engine::DelayTime::create(page->delay), engine::FadeOut::create(page->fadeOut),
		engine::CallFunc::create([this]() { onPageEnd(); })}));
}

void AuthorsView::onPageEnd()
{
	if (_pageNode)
	{
		_pageNode->removeFromParent();
		_pageNode = nullptr;
	}
	// The cast to int keeps size() - 1 from wrapping around when the list is empty. The state is
	// still 1 here, which finish() requires.
	if (_currentPage >= static_cast<int>(_pages.size()) - 1)
	{
		finish(1.0f);
		return;
	}
	++_currentPage;
	_pageState = 0;
	showPage();
}

void AuthorsView::finish(float duration)
{
	if (_pageState != 1)
		return;
	// Set before the fade begins, so a call straight after this one returns at the guard above.
	_pageState = 2;
	runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(duration),
		engine::CallFunc::create([this]() { onFinishStep(); })));
}

void AuthorsView::onFinishStep()
{
	_skipEnabled = false;
	if (_pageNode)
	{
		_pageNode->stopAllActions();
		_pageNode->removeFromParent();
		_pageNode = nullptr;
	}
	// Calls a copy, so the listener may replace onFinished while it runs. Nothing touches the view
	// after this call.
	if (std::function<void()> action = onFinished)
		action();
}

bool AuthorsView::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != KEY_STATE_PRESSED)
		return false;
	const int key = event->getKeyCode();
	// Calls the listener directly, without the fade of finish(). Skipping is off before start()
	// and after onFinishStep().
	if ((key == GK_ESCAPE || key == GK_PAD_B) && _skipEnabled && onFinished)
		onFinished();
	return false;
}
