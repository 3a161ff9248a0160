/*
 * Turns scene images into heap-allocated display records that the caller must delete. Both makers
 * share fillSpriteParams, so the common fields are copied the same way.
 */
#include "world/properties/SpriteParams.h"

#include "content/format/b2dJsonImage.h"
#include "world/properties/AnimationParams.h"

void fillSpriteParams(SpriteParams& params, const b2dJsonImage* image)
{
	// Without an image the record keeps its defaults.
	if (!image)
		return;
	params.imageName = image->name;
	params.imageFile = image->file;
	params.scale = image->scale;
	params.aspectScale = image->aspectScale;
	params.angle = image->angle;
	params.center = image->center;
	params.opacity = image->opacity;
	params.flip = image->flip;
	for (int i = 0; i < 4; ++i)
		params.colorTint[i] = image->colorTint[i];
	// The cast drops any fraction, so 2.7 would become 2.
	params.renderOrder = static_cast<int>(image->renderOrder);
}

SpriteParams* makeSpriteParams(const b2dJsonImage* image)
{
	auto* params = new SpriteParams();
	fillSpriteParams(*params, image);
	return params;
}

AnimationParams* makeAnimationParams(const b2dJsonImage* image, const std::string& animationFile,
                                     const std::string& animationName, const std::string& atlasFile, float scale)
{
	auto* params = new AnimationParams();
	fillSpriteParams(*params, image);
	params->animationFile = animationFile;
	params->animationName = animationName;
	params->atlasFile = atlasFile;
	// Kept apart from the image's own scale, which is already in params->scale. Displacement and
	// properties stay at their defaults for the caller to set.
	params->animationScale = scale;
	return params;
}
