/*
 * Holds a caption label and the layer that carries an option's nodes, leaving their arrangement to
 * the derived class's layout. The constructor creates and retains both, but the label joins the
 * layer only in getNode, so until then it lives on that reference alone. addOnce lets getNode run
 * repeatedly, since a node that already has a parent is not added again.
 */
#include "ui/options/OptionsItem.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "ui/menu/MenuCaption.h"

namespace
{
constexpr int kEntryZ = 99;
constexpr unsigned char kRestingOpacity = 150;
}

OptionsItem::OptionsItem(DialogResource* caption) : _captionDialog(caption)
{
	_entryLayer = engine::Layer::create();
	_entryLayer->retain();
	_entryLayer->setCascadeOpacityEnabled(true);
	_entryLayer->setOpacity(kRestingOpacity);
	const CaptionStyle style = captionStyleOf(caption);
	_captionText = style.text;
	// A null dialog or an element without text gives an empty font name, so the default font is
	// used with an empty text at size 24.
	_captionLabel = engine::Label::createWithTTF(style.text, style.font.empty() ? GameSettings::getDefaultFont() : style.font,
	                                             style.size);
	_captionLabel->retain();
}

OptionsItem::~OptionsItem()
{
	if (_captionLabel)
		_captionLabel->release();
	if (_entryLayer)
		_entryLayer->release();
}

void OptionsItem::updateCaption(DialogResource* caption)
{
	const CaptionStyle style = captionStyleOf(caption);
	if (!style.valid)
		return;
	_captionText = style.text;
	_captionLabel->setTTFConfig(engine::TTFConfig(style.font, style.size));
	_captionLabel->setString(style.text);
}

void OptionsItem::addOnce(engine::Node* node)
{
	if (node && node->getParent() == nullptr)
		_entryLayer->addChild(node, kEntryZ);
}

engine::Layer* OptionsItem::getNode()
{
	if (!_entryLayer)
		return nullptr;
	addOnce(_captionLabel);
	layout();
	return _entryLayer;
}

void OptionsItem::fitHeight()
{
	_entryLayer->setContentSize(_captionLabel->getContentSize());
}
