#pragma once

#include "ui/options/OptionsItem.h"

#include <functional>
#include <string>

class BaseSound;
class ControllerKeyEvent;

namespace skeleton
{
class SkeletonAnimation;
}

// An option whose value sits between a left and a right arrow, stepped with Left and Right while
// focused, repeating every frame after a second of holding; marked changed until applied.
class OptionsValueItem : public OptionsItem
{
public:
	using ValueSource = std::function<int()>;
	using ApplyAction = std::function<void(OptionsValueItem*)>;

	/// Held direction values.
	static constexpr int kHeldLeft = 0;
	static constexpr int kHeldRight = 1;
	static constexpr int kHeldNone = 4;

	OptionsValueItem(DialogResource* caption, bool withValueLabel, ValueSource source, ApplyAction apply);
	/// Removes the key callback and releases the select sound.
	~OptionsValueItem() override;

	/// Takes the keys and the select sound, brightens, then done (no focused mark, no onFocus).
	void focus(std::function<void()> done) override;
	/// Gives the keys back, drops the sound and any hold, dims.
	void unfocus() override;
	void updateCaption(DialogResource* caption) override;
	engine::Layer* getNode() override;
	void layout() override;
	void fitHeight() override;

	virtual int getValue() const = 0;
	virtual void setValue(int value) = 0;
	virtual bool increase() = 0;
	virtual bool decrease() = 0;
	virtual std::string widestText() const = 0;
	virtual bool canIncrease() const = 0;
	virtual bool canDecrease() const = 0;
	virtual void stepLeft();
	virtual void stepRight();

	/// Always false: the section menu and other listeners still see the key.
	bool onKey(ControllerKeyEvent* event);
	/// The per-frame repeat of one arrow's direction.
	void onArrowFrame(int direction, float dt);
	void updateArrows();

	const std::string& getValueText() const { return _valueText; }
	engine::Label* getValueLabel() const { return _valueLabel; }
	skeleton::SkeletonAnimation* getLeftArrow() const { return _leftArrow; }
	skeleton::SkeletonAnimation* getRightArrow() const { return _rightArrow; }
	bool hasKeyCallback() const { return _keyCallbackId != 0; }

	std::function<void(int)> onValueChanged;
	int heldDirection = kHeldNone;
	bool changed = false;
	float holdTime = 0.0f;
	float repeatDelay = 1.0f;
	ApplyAction onApply;
	ValueSource valueSource;

protected:
	/// Whether the stored value differs from the shown one, when there is a store.
	void markChanged(int shown);
	/// The value label's font and size from the caption element.
	void styleValueLabel();

	skeleton::SkeletonAnimation* _leftArrow = nullptr;
	skeleton::SkeletonAnimation* _rightArrow = nullptr;
	engine::Label* _valueLabel = nullptr;
	std::string _valueText;
	BaseSound* _selectSound = nullptr;
	int _keyCallbackId = 0;

private:
	void step(bool right);
	void releaseSelectSound();
	void removeKeyCallback();
};
