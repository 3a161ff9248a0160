#pragma once

#include "engine/math/Rect.h"
#include "engine/nodes/Node.h"

#include <functional>
#include <string>
#include <vector>

class AuthorsPageResource;
class ControllerKeyEvent;

// The credits: the pages of "authors.xml" one after another, still ones faded in and out and
// scrolling ones moved up through the screen; then the view fades out and reports the end.
class AuthorsView final : public engine::Node
{
public:
	/// Added to parent with its size, hidden; handlesKeys lets Escape and pad B end the credits.
	static AuthorsView* create(engine::Node* parent, bool handlesKeys);
	~AuthorsView() override;

	bool init() override;
	void loadPages();
	void clearPages();
	/// Drops the page on screen and reads the pages again (after a language change).
	void reloadPages();
	/// Shows the first page; with no pages the credits end at once.
	void start();
	/// Fades the whole view out over duration and reports the end; only while a page shows.
	void finish(float duration);
	/// Escape or pad B (pressed) ends the credits once they have started; never consumes.
	bool onKeyEvent(ControllerKeyEvent* event);

	std::function<void()> onFinished;

	const std::vector<AuthorsPageResource*>& getPages() const { return _pages; }
	int getCurrentPage() const { return _currentPage; }
	/// 3 before the first page, 0 while one is made, 1 while it shows, 2 while the view fades out.
	int getPageState() const { return _pageState; }
	engine::Node* getPageNode() const { return _pageNode; }
	bool isSkipEnabled() const { return _skipEnabled; }
	void setFileName(const std::string& name) { _fileName = name; }
	/// Keeps the pages to a part of the parent (in its space): each page is centred across it and
	/// shrunk to its width. Scrolling pages still run the area's full height.
	void setReadingArea(const engine::Rect& area);

private:
	explicit AuthorsView(bool handlesKeys) : _handlesKeys(handlesKeys) {}

	void showPage();
	void buildPageNode(AuthorsPageResource* page);
	void runViewPage(AuthorsPageResource* page);
	void runScrollPage(AuthorsPageResource* page);
	void onPageEnd();
	void onFinishStep();

	std::vector<AuthorsPageResource*> _pages;
	std::string _fileName = "authors.xml";
	int _currentPage = 0;
	int _pageState = 3;
	engine::Node* _pageNode = nullptr;
	int _keyCallbackId = 0;
	bool _skipEnabled = false;
	bool _handlesKeys;
};
