#pragma once

#include "ui/menu/GameMenuItem.h"

#include <string>

namespace engine
{
class Label;
class Layer;
class Node;
}

// A captioned line of an options section; the section places its entry layer.
class OptionsItem : public GameMenuItem
{
public:
	explicit OptionsItem(DialogResource* caption);
	/// Releases the entry layer; its nodes go with the scene graph.
	~OptionsItem() override;

	/// The caption from element 0 of the dialog (the kept caption dialog stays).
	void updateCaption(DialogResource* caption) override;
	/// Fills the entry layer with the caption (and the value parts), lays it out and returns it.
	virtual engine::Layer* getNode();
	virtual void layout() = 0;
	/// The entry layer takes the caption's size.
	virtual void fitHeight();

	engine::Label* getCaptionLabel() const { return _captionLabel; }
	DialogResource* getCaptionDialog() const { return _captionDialog; }
	engine::Layer* getEntryLayer() const { return _entryLayer; }
	const std::string& getCaptionText() const { return _captionText; }

protected:
	/// Adds a node once at the entries' z-order.
	void addOnce(engine::Node* node);

	std::string _captionText;
	engine::Layer* _entryLayer = nullptr;
	engine::Label* _captionLabel = nullptr;
	/// Not owned.
	DialogResource* _captionDialog;
};
