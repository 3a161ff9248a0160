// Twinkling: the picture's brightness pulses with time and position.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float twinkle = 0.75 + 0.25 * sin(CC_Time.y * 3.0 + v_texCoord.x * 40.0 + v_texCoord.y * 23.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb * twinkle, c.a);
}
