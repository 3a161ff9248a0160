#pragma once

#include "engine/math/Size.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace engine
{
class Label;
}

// The round panel of the pause screen: a title over a short quote, in the language's font.
class CircleTextLayer final : public engine::Layer
{
public:
	CircleTextLayer(const engine::Size& size, float textFontSize, float textScale, float titleFontSize);

	bool init() override;
	/// Sets both texts and places them from the top of the circle down.
	void setTexts(const std::string& title, const std::string& text);
	/// Only the title, without placing the labels again.
	void setTitle(const std::string& title);

	/// Stores the scale the labels are built with; the layer itself is never scaled by it.
	void setScale(float scale) override { _textScale = scale; }
	float getScale() const override { return _textScale; }

	const std::string& getTitle() const { return _title; }
	const std::string& getText() const { return _text; }
	engine::Label* getTitleLabel() const { return _titleLabel; }
	engine::Label* getTextLabel() const { return _textLabel; }

private:
	/// Wraps and, when still needed, shrinks the quote so it stays inside the medallion.
	void fitText();

	engine::Size _size;
	float _titleFontSize;
	float _textFontSize;
	std::string _title;
	std::string _text;
	engine::Label* _titleLabel = nullptr;
	engine::Label* _textLabel = nullptr;
	float _textScale;
};
