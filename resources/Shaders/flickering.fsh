// Flickering light: alpha follows an uneven wave.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float flickerSpeed;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float t = CC_Time.y * max(flickerSpeed, 1.0);
    float f = 0.8 + 0.1 * sin(t * 7.0) + 0.1 * sin(t * 13.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb, c.a * f);
}
