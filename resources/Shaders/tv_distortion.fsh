// Old television: rows shift sideways and scan lines darken.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float distortion;
void main()
{
    vec2 uv = v_texCoord;
    uv.x += sin(uv.y * 60.0 + CC_Time.y * 10.0) * 0.004 * distortion;
    vec4 c = texture2D(CC_Texture0, uv);
    float scan = 0.9 + 0.1 * sin(uv.y * 800.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb * scan, c.a);
}
