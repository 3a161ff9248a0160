/*
 * Shows a help page of the controls as two pictures, one for the game pad and one for the
 * keyboard, and switches to the one for the device that last sent a key. init() builds both from
 * posed skeletons, whose bones place the texts, key letters and caps, then fits the texts and lays
 * a backdrop behind them. The page starts transparent and ignores keys until refreshKeyHints()
 * fills in the key names, shows the caps of the current keyboard scheme and fades it in. Both
 * pictures stay built, so a switch changes only opacity.
 */
#include "input/hints/ControllsAdviceView.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/hints/KeyLabelTable.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SlotData.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/ResourceItemText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
const char* const kSmallKey = "textures/keyboardAdvice/smallKey.png";
const char* const kBigKey = "textures/keyboardAdvice/bigKey.png";
const float kPictureScale = 0.6f;

const engine::Vec2 kBottomRight(1.0f, 0.0f);
const engine::Vec2 kBottomLeft(0.0f, 0.0f);
const engine::Vec2 kMiddleTop(0.5f, 1.0f);
const engine::Vec2 kMiddleBottom(0.5f, 0.0f);
// The card behind the pictures, so they read over whatever the level showed.
const engine::Color4B kBackdrop(22, 32, 46, 225);
const float kBackdropMargin = 30.0f;
// Between two texts moved apart.
const float kTextGap = 2.0f;
// A text too long for its room shrinks in these steps, never below the smallest scale.
const float kShrinkStep = 0.95f;
const float kMinTextScale = 0.6f;
// The inventory choices' text sits over the middle cluster as the action's does over Enter: a
// little right of the up key's letter and clear of its cap.
const engine::Vec2 kOverUpKey(12.0f, 33.0f);
// The second action's text hangs under its cap as the attacks' texts do under theirs.
const engine::Vec2 kUnderCap(0.0f, -6.0f);

// The key-label id each letter shows.
const std::vector<std::pair<const char*, int>>& letterIds()
{
	// Small and big variants of a letter share one id, so both get the same text and only their
	// visibility differs.
	static const std::vector<std::pair<const char*, int>> ids = {
		{"k_action_1", 7}, {"k_inventory", 10}, {"k_left1", 11}, {"k_up1", 12}, {"k_right1", 13}, {"k_jump", 4},
		{"k_left", 0}, {"k_up", 2}, {"k_down", 3}, {"k_right", 1}, {"k_walk", 6}, {"k_dash_small", 18},
		{"k_light_small", 17}, {"k_attack_strong_small", 15}, {"k_attack_weak_small", 16},
		{"k_attack_strong_big", 15}, {"k_attack_weak_big", 16}, {"k_action_2_small", 8}, {"k_action_2_big", 8},
	};
	return ids;
}

// The scheme-dependent letters, in the order of the view's letter array.
const char* const kSchemeLetters[6] = {"k_attack_strong_small", "k_attack_weak_small", "k_attack_strong_big",
	"k_attack_weak_big", "k_action_2_small", "k_action_2_big"};

std::string animationOf(int kind)
{
	if (kind == 1)
		return "Act2";
	if (kind == 2)
		return "Act3";
	return "Act1";
}

void setShown(engine::Node* node, bool shown)
{
	if (node)
		node->setVisible(shown);
}
} // namespace

ControllsAdviceView* ControllsAdviceView::create(engine::Node* parent, int kind)
{
	// The caller owns the returned view: the parent takes only the root node, and deleting the
	// view removes that node again.
	auto* view = new ControllsAdviceView(kind);
	if (!view->init())
	{
		delete view;
		return nullptr;
	}
	if (parent)
	{
		const engine::Size size = parent->getContentSize();
		view->_root->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
		parent->addChild(view->_root);
	}
	return view;
}

ControllsAdviceView::ControllsAdviceView(int kind)
	: _kind(kind)
{
}

ControllsAdviceView::~ControllsAdviceView()
{
	if (_root)
	{
		// hide() leaves a fade on the root whose last step captures this, so it is stopped before
		// the view goes away.
		_root->stopAllActions();
		_root->removeFromParent();
		_root->release();
	}
	// The registered callback captures this too, so it must not outlive the view; -1 means none
	// was registered.
	if (ControllersManager* controllers = ControllersManager::getInstance())
		if (_keyCallbackId != -1)
			controllers->removeKeyCallback(_keyCallbackId);
	delete _texts;
}

bool ControllsAdviceView::init()
{
	_texts = new DialogResourcesManager("controls.xml");
	_texts->loadDialogResources();
	_texts->loadItemResources();
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKeyEvent(event); });

	_root = engine::Layer::create();
	_root->retain();
	_root->setCascadeOpacityEnabled(true);
	_root->setOpacity(0);
	// The order matters from here: fitting needs the texts, letters and caps of a built picture,
	// and the backdrop measures the fitted result.
	buildGamepadPicture();
	buildKeyboardPicture();
	fitTexts(_gamepadSkeleton, _gamepadLayer);
	fitTexts(_keyboardSkeleton, _keyboardLayer);
	addBackdrop();

	// showPicture() does nothing while _ready is false, so the flag is raised for this one call.
	// It drops again to keep keys from closing or switching a page that is still transparent.
	_ready = true;
	showPicture(GameSettings::getInstance()->getControllerType() == 0 ? PictureKeyboard : PictureGamepad);
	_ready = false;
	return true;
}

skeleton::SkeletonAnimation* ControllsAdviceView::makeSkeleton(const std::string& folder, engine::Layer* layer)
{
	const std::string base = "world/animations/" + folder + "/skeleton";
	skeleton::SkeletonAnimation* node =
		skeleton::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.0f);
	if (!node || !node->isLoaded())
	{
		// A missing skeleton is only logged: the builder gets null and adds no labels, and the
		// other picture is built as usual.
		Logger::getInstance()->log("Controls - no skeleton " + base);
		return nullptr;
	}
	node->setScale(kPictureScale);
	node->setAnimation(0, animationOf(_kind), true);
	// Posed once, so the bones are where the labels go.
	node->update(0.0f);
	layer->addChild(node);
	return node;
}

void ControllsAdviceView::buildGamepadPicture()
{
	_gamepadLayer = engine::Layer::create();
	_gamepadLayer->setCascadeOpacityEnabled(true);
	_gamepadSkeleton = makeSkeleton("AdviceGamepad", _gamepadLayer);
	// Kinds 1 and 2 name the attacks and only kind 2 the light, on both pictures.
	const bool attacks = _kind == 1 || _kind == 2;
	if (_gamepadSkeleton)
	{
		// The anchor decides which way a text grows from its bone: bottom right puts it to the
		// left of the bone, bottom left to the right.
		for (const char* name : {"inventory", "run", "walk"})
			addTextLabel(_gamepadSkeleton, _gamepadLayer, name, kBottomRight);
		addTextLabel(_gamepadSkeleton, _gamepadLayer, "action", kBottomLeft);
		if (attacks)
		{
			addTextLabel(_gamepadSkeleton, _gamepadLayer, "attack_fast", kBottomLeft);
			addTextLabel(_gamepadSkeleton, _gamepadLayer, "attack_slow", kBottomLeft);
		}
		for (const char* name : {"dash", "jump", "pause"})
			addTextLabel(_gamepadSkeleton, _gamepadLayer, name, kBottomLeft);
		if (_kind == 2)
			addTextLabel(_gamepadSkeleton, _gamepadLayer, "light", kBottomLeft);
	}
	_root->addChild(_gamepadLayer);
}

void ControllsAdviceView::buildKeyboardPicture()
{
	_keyboardLayer = engine::Layer::create();
	_keyboardLayer->setCascadeOpacityEnabled(true);
	_keyboardSkeleton = makeSkeleton("AdviceCustom", _keyboardLayer);
	const bool attacks = _kind == 1 || _kind == 2;
	if (_keyboardSkeleton)
	{
		for (const char* name : {"run", "walk", "inventory_mouse", "action_mouse"})
			addTextLabel(_keyboardSkeleton, _keyboardLayer, name, kBottomRight);
		addTextLabel(_keyboardSkeleton, _keyboardLayer, "jump", kBottomLeft);
		if (attacks)
			for (const char* name : {"attack_fast", "attack_slow", "attack_slow_mouse", "attack_fast_mouse"})
				addTextLabel(_keyboardSkeleton, _keyboardLayer, name, kMiddleTop);
		addTextLabel(_keyboardSkeleton, _keyboardLayer, "dash", kMiddleTop);
		if (_kind == 2)
			addTextLabel(_keyboardSkeleton, _keyboardLayer, "light", kMiddleTop);
		for (const char* name : {"inventory", "action"})
			addTextLabel(_keyboardSkeleton, _keyboardLayer, name, kMiddleBottom);
		const engine::Vec2 upKey = spineBoneScaledWorldPosition(_keyboardSkeleton, _keyboardLayer, "k_up1");
		addText(_keyboardLayer, "inventory_choice", "inventory_choice", upKey + kOverUpKey, kMiddleBottom);
		const engine::Vec2 secondAction =
			spineBoneScaledWorldPosition(_keyboardSkeleton, _keyboardLayer, "bone_action_2");
		// The second action reuses the text of "action" under a label name of its own, as the page
		// shows it at more than one key.
		addText(_keyboardLayer, "action", "action_2", secondAction + kUnderCap, kMiddleTop);

		for (const char* name : {"k_action_1", "k_inventory", "k_left1", "k_up1", "k_right1", "k_jump", "k_left",
				 "k_up", "k_down", "k_right", "k_walk"})
			addKeyLetter(name);

		addKeyCap(kSmallKey, "bone_dash", "k_dash_small");
		_lightCap = addKeyCap(kSmallKey, "bone_light", "k_light_small");
		// These slots are not in the order of the letters: slots 2 and 3 hold weak then strong, 4
		// and 5 big then small, while the letters run strong, weak and small, big.
		// refreshKeyHints() relies on this.
		_keyImages[0] = addKeyCap(kSmallKey, "bone_attack_strong", "k_attack_strong_small");
		_keyImages[1] = addKeyCap(kSmallKey, "bone_attack_weak", "k_attack_weak_small");
		_keyImages[2] = addKeyCap(kBigKey, "bone_attack_weak", "k_attack_weak_big");
		_keyImages[3] = addKeyCap(kBigKey, "bone_attack_strong", "k_attack_strong_big");
		_keyImages[4] = addKeyCap(kBigKey, "bone_action_2", "k_action_2_big");
		_keyImages[5] = addKeyCap(kSmallKey, "bone_action_2", "k_action_2_small");
		for (engine::Sprite* cap : _keyImages)
			setShown(cap, false);
	}
	updateKeyLetters();
	_root->addChild(_keyboardLayer);
}

void ControllsAdviceView::addTextLabel(skeleton::SkeletonAnimation* skeleton, engine::Layer* layer,
	const std::string& name, const engine::Vec2& anchor)
{
	// One name serves as the dialog to read, the label's name and the bone to sit on.
	addText(layer, name, name, spineBoneScaledWorldPosition(skeleton, layer, name), anchor);
}

void ControllsAdviceView::addText(engine::Layer* layer, const std::string& dialogName, const std::string& name,
	const engine::Vec2& position, const engine::Vec2& anchor)
{
	DialogResource* dialog = _texts->getDialog(dialogName);
	// Only the first item of the dialog is used. A missing dialog, an empty one or another item
	// type is reported, and the page goes without that text.
	auto* text = dialog && dialog->getCount() > 0 ? dynamic_cast<ResourceItemText*>(dialog->getItem(0)) : nullptr;
	if (!text)
	{
		ContentMiss::report("ControllsAdviceView", ContentMiss::kDialog, dialogName);
		return;
	}
	engine::Label* label = engine::Label::createWithTTF(text->getText(), GameSettings::getInstance()->getLanguageFont(),
		text->getFontSize(), engine::Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	if (!label)
		return;
	label->setName(name);
	label->setAnchorPoint(anchor);
	label->setPosition(position);
	layer->addChild(label);
}

void ControllsAdviceView::fitTexts(skeleton::SkeletonAnimation* picture, engine::Layer* layer)
{
	if (!picture || !layer)
		return;
	// What a text must not cover: the key caps, drawn by the picture or laid on the page, and
	// their letters.
	std::vector<engine::Rect> keys;
	if (const skeleton::Skeleton* drawn = picture->getSkeleton())
		for (const auto& slot : drawn->getSlots())
			if (slot->getData().name.rfind("cap_", 0) == 0)
				keys.push_back(slotArea(picture, layer, slot.get()));
	// The caps laid on the page hang on the root, which shares the pictures' space.
	if (layer == _keyboardLayer)
		for (engine::Node* child : _root->getChildren())
			if (auto* cap = dynamic_cast<engine::Sprite*>(child))
				keys.push_back(cap->getBoundingBox());
	// The k_ prefix tells key letters, which are obstacles, from texts. Hidden letters and caps
	// count too, so the texts are fitted against the keys of both keyboard schemes.
	std::vector<engine::Label*> texts;
	for (engine::Node* child : layer->getChildren())
		if (auto* label = dynamic_cast<engine::Label*>(child))
		{
			if (label->getName().rfind("k_", 0) == 0)
				keys.push_back(label->getBoundingBox());
			else
				texts.push_back(label);
		}
	auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
		// Strict, so boxes that merely touch do not overlap, and neither does the empty box
		// slotArea() may return.
		return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.origin.x, b.origin.x) > 0.0f &&
			std::min(a.getMaxY(), b.getMaxY()) - std::max(a.origin.y, b.origin.y) > 0.0f;
	};
	auto shrink = [](engine::Label* label) {
		// False at the floor, which ends the loop that clears the keys. From scale 1 the steps run
		// 0.95, 0.9025 and so on; the tenth would be about 0.599 and is held at 0.6.
		if (label->getScale() <= kMinTextScale)
			return false;
		label->setScale(std::max(kMinTextScale, label->getScale() * kShrinkStep));
		return true;
	};
	// A longer word than the picture left room for shrinks until it clears the keys.
	for (engine::Label* text : texts)
		for (const engine::Rect& key : keys)
			while (overlaps(text->getBoundingBox(), key) && shrink(text))
			{
			}
	// Texts of keys close together: side by side they shrink, one over the other they move
	// apart, each half the way, so they stay by their keys.
	for (int pass = 0; pass < 40; ++pass)
	{
		// Moving one pair can make another overlap, so the pairs are gone over again, at most 40
		// times.
		bool moved = false;
		for (size_t i = 0; i < texts.size(); ++i)
			for (size_t j = i + 1; j < texts.size(); ++j)
			{
				const engine::Rect a = texts[i]->getBoundingBox();
				const engine::Rect b = texts[j]->getBoundingBox();
				if (!overlaps(a, b))
					continue;
				moved = true;
				// Centres closer than half the smaller height count as side by side: with heights
				// 20 and 16 that is less than 8 apart.
				if (std::abs(a.getMidY() - b.getMidY()) < 0.5f * std::min(a.size.height, b.size.height))
				{
					const bool shrunk = shrink(texts[i]);
					// shrink() for the second text comes first in the test, so it runs even when
					// the first one shrank. A pair in which neither can shrink further does not
					// ask for another pass.
					if (!shrink(texts[j]) && !shrunk)
						moved = false;
					continue;
				}
				const float depth = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.origin.y, b.origin.y);
				// An overlap of 6 gives half of 8, so each text moves 4 and a gap of 2 is left.
				const float half = 0.5f * (depth + kTextGap);
				engine::Label* upper = a.getMidY() >= b.getMidY() ? texts[i] : texts[j];
				engine::Label* lower = upper == texts[i] ? texts[j] : texts[i];
				upper->setPositionY(upper->getPositionY() + half);
				lower->setPositionY(lower->getPositionY() - half);
			}
		if (!moved)
			break;
	}
}

engine::Rect ControllsAdviceView::slotArea(skeleton::SkeletonAnimation* picture, engine::Layer* layer,
	const skeleton::Slot* slot)
{
	// The box is centred on the bone's origin and uses only the attachment's size and scale. A
	// slot with no attachment, or with another type, gives an empty box.
	auto* region = dynamic_cast<const skeleton::RegionAttachment*>(slot->getAttachment());
	if (!region)
		return engine::Rect();
	float x = 0.0f;
	float y = 0.0f;
	slot->getBone().localToWorld(0.0f, 0.0f, x, y);
	const float w = region->getWidth() * region->getScaleX() * 0.5f;
	const float h = region->getHeight() * region->getScaleY() * 0.5f;
	float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
	bool first = true;
	for (const engine::Vec2& corner : {engine::Vec2(x - w, y - h), engine::Vec2(x + w, y + h), engine::Vec2(x - w, y + h),
			 engine::Vec2(x + w, y - h)})
	{
		// The picture's scale is applied on the way through world space. Any corner may end up
		// leftmost or lowest, so all four are compared, and the first one seeds the limits to keep
		// (0, 0) out of them.
		const engine::Vec2 point = layer->convertToNodeSpace(picture->convertToWorldSpace(corner));
		left = first ? point.x : std::min(left, point.x);
		right = first ? point.x : std::max(right, point.x);
		bottom = first ? point.y : std::min(bottom, point.y);
		top = first ? point.y : std::max(top, point.y);
		first = false;
	}
	return engine::Rect(left, bottom, right - left, top - bottom);
}

void ControllsAdviceView::addBackdrop()
{
	// Every picture, text and cap of either device, with a margin round them.
	engine::Rect bounds;
	bool first = true;
	auto take = [&bounds, &first](engine::Node* node) {
		// The first box replaces the default one, as a union with that could stretch the card to
		// the origin. Only boxes with neither width nor height are left out.
		const engine::Rect box = node->getBoundingBox();
		if (box.size.width <= 0.0f && box.size.height <= 0.0f)
			return;
		bounds = first ? box : bounds.unionWithRect(box);
		first = false;
	};
	// Both layers are measured, shown or not, so the card needs no change when the picture
	// switches.
	for (engine::Layer* layer : {_gamepadLayer, _keyboardLayer})
		for (engine::Node* child : layer->getChildren())
			take(child);
	for (engine::Sprite* cap : _keyImages)
		if (cap)
			take(cap);
	if (_lightCap)
		take(_lightCap);
	if (first)
		return;
	// The margin goes on both sides: bounds 400 wide starting at 100 give a card 460 wide starting
	// at 70.
	_backdrop = engine::LayerColor::create(kBackdrop, bounds.size.width + 2.0f * kBackdropMargin,
		bounds.size.height + 2.0f * kBackdropMargin);
	if (!_backdrop)
		return;
	_backdrop->setName("backdrop");
	_backdrop->setPosition(bounds.origin.x - kBackdropMargin, bounds.origin.y - kBackdropMargin);
	_root->addChild(_backdrop, -1);
}

engine::Label* ControllsAdviceView::addKeyLetter(const std::string& name)
{
	// The dash is a placeholder until updateKeyLetters() finds the label by its name, which is
	// also the bone it sits on.
	engine::Label* letter = engine::Label::createWithTTF("-", GameSettings::getDefaultFont(), 16.0f,
		engine::Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	if (!letter)
		return nullptr;
	letter->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	letter->setCascadeOpacityEnabled(true);
	letter->setName(name);
	letter->setPosition(spineBoneScaledWorldPosition(_keyboardSkeleton, _keyboardLayer, name));
	_keyboardLayer->addChild(letter);
	return letter;
}

engine::Sprite* ControllsAdviceView::addKeyCap(const std::string& texture, const std::string& bone,
	const std::string& letter)
{
	engine::Sprite* cap = engine::Sprite::create(texture);
	if (cap)
	{
		cap->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
		cap->setScale(kPictureScale);
		// Computed in the keyboard layer's space but used under the root, which holds as long as
		// the layer stays unmoved and unscaled there.
		cap->setPosition(spineBoneScaledWorldPosition(_keyboardSkeleton, _keyboardLayer, bone));
	}
	addKeyLetter(letter);
	// The caps hang on the page itself, so they stay while the game-pad picture shows.
	if (cap)
		_root->addChild(cap);
	return cap;
}

void ControllsAdviceView::updateKeyLetters()
{
	for (const auto& letter : letterIds())
		if (auto* label = dynamic_cast<engine::Label*>(_keyboardLayer->getChildByName(letter.first)))
			label->setString(selectControllerText(letter.second));
	for (size_t i = 0; i < _keyLetters.size(); ++i)
	{
		// Looked up in the order of kSchemeLetters and hidden on each call, so the caller has to
		// show the right ones afterwards.
		_keyLetters[i] = dynamic_cast<engine::Label*>(_keyboardLayer->getChildByName(kSchemeLetters[i]));
		setShown(_keyLetters[i], false);
	}
}

void ControllsAdviceView::refreshKeyHints()
{
	updateKeyLetters();
	const int scheme = GameSettings::getInstance()->getKeyboardControlType();
	if (scheme == 0 || scheme == 1)
	{
		// Scheme 1 puts the attacks on small keys and the second action on a big one; scheme 0
		// the other way round. Attack caps only where the chapter's page names the attacks, so
		// no cap goes without its text.
		const bool arrows = scheme == 1;
		const bool attacks = _kind == 1 || _kind == 2;
		setShown(_keyImages[0], arrows && attacks);
		setShown(_keyImages[1], arrows && attacks);
		setShown(_keyImages[2], !arrows && attacks);
		setShown(_keyImages[3], !arrows && attacks);
		// The tests for slots 4 and 5 are crossed between caps and letters, because the big cap is
		// in slot 4 and the big letter in slot 5: scheme 1 shows cap 4 with letter 5, scheme 0 cap
		// 5 with letter 4.
		setShown(_keyImages[4], arrows);
		setShown(_keyImages[5], !arrows);
		setShown(_keyLetters[0], arrows && attacks);
		setShown(_keyLetters[1], arrows && attacks);
		setShown(_keyLetters[2], !arrows && attacks);
		setShown(_keyLetters[3], !arrows && attacks);
		setShown(_keyLetters[4], !arrows);
		setShown(_keyLetters[5], arrows);
	}
	// The light is the last chapter's: earlier pages show neither its cap nor its letter.
	setShown(_lightCap, _kind == 2);
	setShown(_keyboardLayer->getChildByName("k_light_small"), _kind == 2);
	_root->runAction(engine::FadeIn::create(fadeInTime));
	_ready = true;
}

void ControllsAdviceView::hide()
{
	// Cleared before the fade, so close keys and picture changes are ignored while the page fades
	// out.
	_ready = false;
	_root->runAction(engine::Sequence::create(engine::FadeOut::create(fadeOutTime), engine::CallFunc::create([this]() {
		if (_ready && closeCallback)
			closeCallback();
	}),
		nullptr));
}

bool ControllsAdviceView::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event)
		return false;
	const int key = event->getKeyCode();
	// The two close keys never switch the picture, whichever device they come from, and act only
	// when pressed, not while held or on release.
	if (key == GK_ESCAPE || key == GK_PAD_B)
	{
		if (event->getKeyState() == KEY_STATE_PRESSED && _ready && closeCallback)
			closeCallback();
		return false;
	}
	showPicture(event->getControllerType() == CONTROLLER_TYPE_KEYBOARD ? PictureKeyboard : PictureGamepad);
	return false;
}

void ControllsAdviceView::showPicture(int picture)
{
	if (picture == _shownPicture || !_ready)
		return;
	_shownPicture = picture;
	engine::Layer* shown = picture == PictureKeyboard ? _keyboardLayer : _gamepadLayer;
	engine::Layer* other = picture == PictureKeyboard ? _gamepadLayer : _keyboardLayer;
	// A fade-in still running on this layer would raise its opacity again after it is set to 0.
	other->stopAllActions();
	other->setOpacity(0);
	shown->runAction(engine::FadeIn::create(fadeInTime));
}
