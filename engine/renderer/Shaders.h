#pragma once

// The engine's standard shader sources. The program prepends the built-in uniforms
// (CC_PMatrix, CC_MVMatrix, CC_MVPMatrix, CC_Time, CC_SinTime, CC_CosTime, CC_Random01,
// CC_Texture0..3) to every shader, so these and the game's own shaders use them undeclared.

namespace engine {

extern const char* ccPositionTextureColor_vert;
extern const char* ccPositionTextureColor_frag;
extern const char* ccPositionTextureColor_noMVP_vert;
extern const char* ccPositionTextureColor_noMVP_frag;
extern const char* ccPositionColor_vert;
extern const char* ccPositionColor_noMVP_vert;
extern const char* ccPositionColor_frag;
extern const char* ccPosition_uColor_vert;
extern const char* ccPosition_uColor_frag;
extern const char* ccPositionTexture_uColor_vert;
extern const char* ccPositionTexture_uColor_frag;

} // namespace engine
