/*
 * Defines the four shared blend presets; aggregate initialisation fills src first, then dst, so
 * the order inside the braces matters.
 */
#include "engine/renderer/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = {blend::ONE, blend::ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE = {blend::SRC_ALPHA, blend::ONE};

} // namespace engine
