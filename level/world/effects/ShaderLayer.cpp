/*
 * Draws a layer's children through a chain of effect pictures. Helpers join through
 * addEffectHelper(), which gives each a render texture and a sprite to show it; visit() then
 * passes the picture from one active entry to the next, and update() advances the helpers. The
 * switch that preset changes and renderNow() work on is _effectsEnabled.
 */
#include "level/world/effects/ShaderLayer.h"

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/effects/Effect.h"
#include "level/world/EffectHelper.h"
#include "level/world/effects/EffectSprite.h"

#include <GL/glew.h>

#include <algorithm>

ShaderLayer* ShaderLayer::create()
{
	auto* layer = new ShaderLayer();
	if (!layer->init())
	{
		delete layer;
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

ShaderLayer::~ShaderLayer()
{
	// The entry owns its helper outright but only shares the sprite and texture, hence delete for
	// one and release for the others.
	for (Entry& entry : _entries)
	{
		if (entry.sprite)
			entry.sprite->release();
		if (entry.renderTexture)
			entry.renderTexture->release();
		delete entry.helper;
	}
	_entries.clear();
	// Another level's layer may have become the live one meanwhile: that one stays.
	GameSettings* settings = GameSettings::getInstance();
	if (settings->getCurrentShaderLayer() == this)
		settings->setCurrentShaderLayer(nullptr);
}

bool ShaderLayer::init()
{
	if (!engine::Layer::init())
		return false;
	GameSettings::getInstance()->setCurrentShaderLayer(this);
	scheduleUpdate();
	setContentSize(getContentSize());
	// Both functions run when the renderer reaches the queued commands, not during visit(), so the
	// scissor state is read at drawing time. The test is off in between because a scissor box
	// would also crop what is drawn into the texture.
	_beginCommand.func = [this]() {
		_savedScissorTest = glIsEnabled(GL_SCISSOR_TEST) ? 1 : 0;
		glDisable(GL_SCISSOR_TEST);
	};
	_endCommand.func = [this]() {
		if (_savedScissorTest)
			glEnable(GL_SCISSOR_TEST);
	};
	return true;
}

void ShaderLayer::setContentSize(const engine::Size& size)
{
	engine::Layer::setContentSize(size);
}

void ShaderLayer::applyGraphicsPreset()
{
	GameSettings* settings = GameSettings::getInstance();
	// The cast gives null when no layer is live, and the new preset then changes nothing here.
	if (auto* layer = dynamic_cast<ShaderLayer*>(settings->getCurrentShaderLayer()))
		layer->setEffectsEnabled(settings->useShaderEffects());
}

void ShaderLayer::addEffectHelper(EffectHelper* helper)
{
	if (!helper)
		return;
	Entry entry;
	entry.helper = helper;
	entry.order = helper->getOrder();
	Effect* effect = helper->getEffect();
	const engine::Size size = getContentSize();
	const int width = static_cast<int>(size.width);
	const int height = static_cast<int>(size.height);
	// A layer with no area gets no picture. The texture's size is fixed here, so the content size
	// must be set before helpers are added.
	if (effect && width > 0 && height > 0)
	{
		EffectSprite* sprite = EffectSprite::create();
		engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
		if (sprite && texture && texture->getSprite())
		{
			sprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
			// Both come autoreleased; these references are the ones the destructor gives back.
			sprite->retain();
			texture->retain();
			sprite->setTexture(texture->getSprite()->getTexture());
			// After the texture, which picks a blend of its own.
			sprite->setBlendFunc({GL_ONE_MINUS_SRC_ALPHA, GL_ONE});
			sprite->setTextureRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
			if (engine::Texture2D* picture = sprite->getTexture())
				picture->setAntiAliasTexParameters();
			// The picture comes out of a framebuffer bottom row first.
			sprite->setFlippedY(true);
			sprite->setEffect(effect);
			entry.sprite = sprite;
			entry.renderTexture = texture;
		}
	}
	_entries.push_back(entry);
	// Helpers of equal order may end up in either sequence, since std::sort is not stable.
	std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

// The pointers lead into _entries, so the result must not be kept across addEffectHelper().
std::vector<const ShaderLayer::Entry*> ShaderLayer::activeEntries() const
{
	std::vector<const Entry*> active;
	for (const Entry& entry : _entries)
		if (entry.helper->isEnabled() && entry.sprite && entry.renderTexture)
			active.push_back(&entry);
	return active;
}

void ShaderLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
	const std::vector<const Entry*> active = _effectsEnabled ? activeEntries() : std::vector<const Entry*>();
	if (active.empty() || !isVisible())
	{
		engine::Layer::visit(renderer, parentTransform, parentFlags);
		return;
	}
	// With entries A, B and C the children are drawn into A's texture, A's sprite into B's, B's
	// sprite into C's, and only C's sprite reaches the screen. With A alone, the children go into
	// A's texture and its sprite is shown directly.
	for (size_t i = 0; i < active.size(); ++i)
	{
		const Entry* entry = active[i];
		_beginCommand.init(_globalZOrder);
		renderer->addCommand(&_beginCommand);
		entry->renderTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
		if (i == 0)
		{
			// The children go into the picture in the layer's own frame.
			const engine::Mat4 toParent = getNodeToParentTransform();
			// The base visit applies the layer's own transform again; the inverse passed as parent
			// cancels it.
			engine::Layer::visit(renderer, toParent.getInversed(), engine::FLAGS_TRANSFORM_DIRTY);
		}
		else
		{
			active[i - 1]->sprite->visit();
		}
		entry->renderTexture->end();
		_endCommand.init(_globalZOrder);
		renderer->addCommand(&_endCommand);
		if (i + 1 == active.size())
			entry->sprite->visit(renderer, parentTransform * getNodeToParentTransform(), 0);
	}
}

void ShaderLayer::update(float dt)
{
	engine::Layer::update(dt);
	for (Entry& entry : _entries)
		if (entry.helper->isEnabled())
			entry.helper->update(dt);
}

void ShaderLayer::renderNow()
{
	// The flag is put back afterwards, so a preset without effects stays in force for the next
	// frames.
	const bool enabled = _effectsEnabled;
	_effectsEnabled = true;
	engine::Director* director = engine::Director::getInstance();
	visit(director->getRenderer(), director->getMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW), 1);
	_effectsEnabled = enabled;
}

engine::RenderTexture* ShaderLayer::getLastRenderTexture()
{
	return _entries.empty() ? nullptr : _entries.back().renderTexture;
}

EffectSprite* ShaderLayer::getLastEffectSprite()
{
	return _entries.empty() ? nullptr : _entries.back().sprite;
}
