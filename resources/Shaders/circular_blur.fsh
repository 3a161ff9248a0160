// Radial blur towards a centre point.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform vec2 center;
uniform float blurAmount;
void main()
{
    vec2 dir = v_texCoord - center;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i)
        sum += texture2D(CC_Texture0, v_texCoord - dir * blurAmount * float(i) / 8.0);
    gl_FragColor = v_fragmentColor * sum / 8.0;
}
