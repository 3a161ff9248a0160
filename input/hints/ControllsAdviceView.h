#pragma once

#include <array>
#include <functional>
#include <string>

namespace engine
{
class Label;
class Layer;
class LayerColor;
class Node;
class Rect;
class Sprite;
class Vec2;
}
namespace skeleton
{
class SkeletonAnimation;
class Slot;
}

class ControllerKeyEvent;
class DialogResourcesManager;

// The "controls" page of the pause menu: a picture of the game pad or of the keyboard and mouse,
// whichever the player last touched, with short texts beside the buttons and key caps lettered
// for the chosen keyboard scheme. Escape or pad B asks the owner to close it.
class ControllsAdviceView
{
public:
	/// The view centred on the parent, or null when it cannot be built. Kind 0, 1 or 2 picks the
	/// chapter's animation and which labels exist.
	static ControllsAdviceView* create(engine::Node* parent, int kind);
	/// Takes the page off its parent and gives back its key callback.
	virtual ~ControllsAdviceView();
	ControllsAdviceView(const ControllsAdviceView&) = delete;
	ControllsAdviceView& operator=(const ControllsAdviceView&) = delete;

	/// Letters the caps for the current scheme and fades the page in; it then reacts to keys.
	void refreshKeyHints();
	/// Fades the page out; it no longer reacts to keys.
	void hide();

	/// Set by the owner; asked for by Escape or pad B while the page is up.
	std::function<void()> closeCallback;
	float fadeInTime = 0.3f;
	float fadeOutTime = 0.3f;

	engine::Layer* getRoot() const { return _root; }
	engine::Layer* getKeyboardLayer() const { return _keyboardLayer; }
	engine::LayerColor* getBackdrop() const { return _backdrop; }
	engine::Layer* getGamepadLayer() const { return _gamepadLayer; }
	/// 0 keyboard, 1 game pad, 2 none yet.
	int getShownPicture() const { return _shownPicture; }
	bool isReady() const { return _ready; }
	int getKind() const { return _kind; }
	/// Always false: the menus behind the page see the same keys.
	bool onKeyEvent(ControllerKeyEvent* event);

private:
	enum Picture
	{
		PictureKeyboard = 0,
		PictureGamepad = 1,
		PictureNone = 2,
	};

	explicit ControllsAdviceView(int kind);
	bool init();
	void buildGamepadPicture();
	void buildKeyboardPicture();
	skeleton::SkeletonAnimation* makeSkeleton(const std::string& folder, engine::Layer* layer);
	void addTextLabel(skeleton::SkeletonAnimation* skeleton, engine::Layer* layer, const std::string& name,
		const engine::Vec2& anchor);
	void addText(engine::Layer* layer, const std::string& dialogName, const std::string& name,
		const engine::Vec2& position, const engine::Vec2& anchor);
	/// Shrinks a picture's texts off its keys and moves or shrinks texts that meet apart.
	void fitTexts(skeleton::SkeletonAnimation* picture, engine::Layer* layer);
	/// A slot's region in the layer's space.
	static engine::Rect slotArea(skeleton::SkeletonAnimation* picture, engine::Layer* layer, const skeleton::Slot* slot);
	/// A card under both pictures, sized to what they show.
	void addBackdrop();
	engine::Label* addKeyLetter(const std::string& name);
	engine::Sprite* addKeyCap(const std::string& texture, const std::string& bone, const std::string& letter);
	void updateKeyLetters();
	void showPicture(int picture);

	int _kind;
	skeleton::SkeletonAnimation* _gamepadSkeleton = nullptr;
	skeleton::SkeletonAnimation* _keyboardSkeleton = nullptr;
	engine::Layer* _root = nullptr;
	engine::Layer* _gamepadLayer = nullptr;
	engine::Layer* _keyboardLayer = nullptr;
	engine::LayerColor* _backdrop = nullptr;
	engine::Sprite* _lightCap = nullptr;
	int _keyCallbackId = -1;
	bool _ready = false;
	DialogResourcesManager* _texts = nullptr;
	int _shownPicture = PictureNone;
	/// Strong and weak attack small, weak and strong attack big, second action big and small.
	std::array<engine::Sprite*, 6> _keyImages{};
	/// The letters on those caps: strong and weak attack small, then big, second action small, big.
	std::array<engine::Label*, 6> _keyLetters{};
};
