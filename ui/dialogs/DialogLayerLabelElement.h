#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "level/dialogs/DialogLayerElement.h"

#include <cstddef>

class ResourceItemText;

// A dialog line on the layer: typed out letter by letter, read once its bytes times its char time
// have passed. The text's top-left corner stays where the whole text's would be while it types.
class DialogLayerLabelElement final : public DialogLayerElement
{
public:
	explicit DialogLayerLabelElement(ResourceItemText* text);

	/// Restarts the reading time (the fade-in does not count) with nothing typed yet.
	void start() override;
	/// Puts the whole text back on the label for the next time it is shown.
	void stop() override;
	void update(float dt) override;
	engine::Node* getNode() override;
	DialogLayerElementKind getKind() const override { return DialogLayerElementKind::Label; }

	/// Types the rest of the text at once; the line then counts as read.
	void revealAll();
	bool isTyping() const { return _state == State::Running; }
	/// Bytes of the text on the label now.
	size_t getTypedBytes() const { return _typed; }
	ResourceItemText* getText() const { return _text; }

private:
	void showTyped(size_t bytes);

	ResourceItemText* _text;
	float _timer = 0.0f;
	size_t _typed = 0;
	/// Where the layer put the whole text, taken at the first typing step.
	engine::Vec2 _home;
	engine::Size _wholeSize;
	bool _homeTaken = false;
};
