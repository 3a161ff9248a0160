// A blink over the picture: u_ctime runs from 0 to u_gtime, the picture lifts toward u_color
// at the start of each period.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float u_ctime;
uniform float u_gtime;
uniform vec4 u_color;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float phase = clamp(u_ctime / max(u_gtime, 0.001), 0.0, 1.0);
    float glow = 0.5 * (1.0 - phase) * (1.0 - phase);
    vec3 rgb = mix(c.rgb, u_color.rgb * c.a, glow * u_color.a);
    gl_FragColor = v_fragmentColor * vec4(rgb, c.a);
}
