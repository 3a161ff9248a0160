// Portal: the picture swirls around its middle.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float swirl;
void main()
{
    vec2 d = v_texCoord - vec2(0.5);
    float r = length(d);
    float a = atan(d.y, d.x) + (1.0 - clamp(r * 2.0, 0.0, 1.0)) * (swirl + CC_Time.y);
    vec2 uv = vec2(0.5) + vec2(cos(a), sin(a)) * r;
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, uv);
}
