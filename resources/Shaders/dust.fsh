// Dust motes: the picture faded by the vertex stage's life value.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying float v_life;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(c.rgb, c.a * v_life);
}
