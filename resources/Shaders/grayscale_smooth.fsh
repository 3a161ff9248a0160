// Fades the colours towards grey by u_grayscale (0 colour, 1 grey).
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float u_grayscale;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_fragmentColor * vec4(mix(c.rgb, vec3(grey), clamp(u_grayscale, 0.0, 1.0)), c.a);
}
