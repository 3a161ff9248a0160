// Lens flare sprite: the picture brightened towards its middle.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float intensity;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float glow = 1.0 - clamp(length(v_texCoord - vec2(0.5)) * 2.0, 0.0, 1.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb * (1.0 + glow * intensity), c.a);
}
