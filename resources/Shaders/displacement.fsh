// Heat shimmer: the picture is pushed around by a second texture's red and green.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float strength;
void main()
{
    vec2 offset = (texture2D(CC_Texture1, v_texCoord + vec2(CC_Time.x, 0.0)).rg - 0.5) * strength;
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord + offset);
}
