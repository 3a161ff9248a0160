// The full-screen effect of every level: blur, grey scale, film noise, vignette, colour shift.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float blurValue;
uniform float u_grayscale;
uniform float noiseIntensity;
uniform float vignetteSize;
uniform float rgbShift;
uniform vec2 resolution;
float noise(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233)) + CC_Time.y) * 43758.5453);
}
void main()
{
    vec2 texel = blurValue / max(resolution, vec2(1.0));
    vec2 shift = vec2(rgbShift, 0.0) / max(resolution, vec2(1.0));
    vec4 c = texture2D(CC_Texture0, v_texCoord) * 2.0;
    c += texture2D(CC_Texture0, v_texCoord + vec2(texel.x, 0.0));
    c += texture2D(CC_Texture0, v_texCoord - vec2(texel.x, 0.0));
    c += texture2D(CC_Texture0, v_texCoord + vec2(0.0, texel.y));
    c += texture2D(CC_Texture0, v_texCoord - vec2(0.0, texel.y));
    c /= 6.0;
    c.r = mix(c.r, texture2D(CC_Texture0, v_texCoord + shift).r, step(0.001, abs(rgbShift)));
    c.b = mix(c.b, texture2D(CC_Texture0, v_texCoord - shift).b, step(0.001, abs(rgbShift)));
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 rgb = mix(c.rgb, vec3(grey), clamp(u_grayscale, 0.0, 1.0));
    rgb += (noise(v_texCoord * resolution) - 0.5) * noiseIntensity / 255.0;
    float d = length(v_texCoord - vec2(0.5));
    rgb *= 1.0 - smoothstep(0.5, 0.9, d) * clamp(vignetteSize * 10.0, 0.0, 1.0);
    // The layer's sprite adds this onto the cleared screen (one minus source alpha, one):
    // an alpha of zero lets the whole picture through.
    gl_FragColor = vec4(rgb * v_fragmentColor.rgb * v_fragmentColor.a, 0.0);
}
