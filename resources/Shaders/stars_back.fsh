// The star background: gently twinkling, shown only where the mask is opaque.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D maskTexture;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float mask = texture2D(maskTexture, v_texCoord).a;
    float twinkle = 0.85 + 0.15 * sin(CC_Time.y * 2.0 + v_texCoord.x * 31.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb * twinkle, c.a) * mask;
}
