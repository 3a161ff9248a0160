/*
 * Gives sorting a strict order: images of equal renderOrder count as equivalent.
 */
#include "content/format/b2dJsonImage.h"

bool imageRenderOrderLess(const b2dJsonImage* a, const b2dJsonImage* b)
{
	return a->renderOrder < b->renderOrder;
}
