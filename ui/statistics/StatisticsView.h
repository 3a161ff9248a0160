#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class ControllerKeyEvent;
class StatisticsRow;

namespace engine
{
class Node;
class Sprite;
}

// The main menu's statistics board: deaths by kind, their total and the blood drops collected.
class StatisticsView final
{
public:
	/// Built hidden at the centre of parent; null when the board cannot be made.
	static StatisticsView* create(engine::Node* parent);
	~StatisticsView();
	StatisticsView(const StatisticsView&) = delete;
	StatisticsView& operator=(const StatisticsView&) = delete;

	/// Escape or pad B while shown runs the close callback; never consumes.
	bool onKeyEvent(ControllerKeyEvent* event);
	/// Titles and counts again in the current language font.
	void refreshTexts();

	std::function<void()> onClose;
	/// Set by the menu while the board is faded in.
	bool shown = false;

	engine::Sprite* getPanel() const { return _panel; }
	const std::vector<std::unique_ptr<StatisticsRow>>& getRows() const { return _rows; }

private:
	StatisticsView() = default;
	bool init();
	void addRow(std::unique_ptr<StatisticsRow> row);
	/// Puts a row's labels on its rule, shrunk to the room between the board's edges.
	void placeRow(size_t index);

	engine::Sprite* _panel = nullptr;
	std::vector<std::unique_ptr<StatisticsRow>> _rows;
	int _keyCallbackId = 0;
};
