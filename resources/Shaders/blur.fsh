// Box blur over a cross of samples; blurValue is the radius in pixels.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float blurValue;
uniform vec2 resolution;
void main()
{
    vec2 texel = blurValue / max(resolution, vec2(1.0));
    vec4 sum = texture2D(CC_Texture0, v_texCoord) * 2.0;
    sum += texture2D(CC_Texture0, v_texCoord + vec2(texel.x, 0.0));
    sum += texture2D(CC_Texture0, v_texCoord - vec2(texel.x, 0.0));
    sum += texture2D(CC_Texture0, v_texCoord + vec2(0.0, texel.y));
    sum += texture2D(CC_Texture0, v_texCoord - vec2(0.0, texel.y));
    gl_FragColor = v_fragmentColor * sum / 6.0;
}
