// Blur over a cross of samples each side; blurRadius is the reach in pixels.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float blurRadius;
uniform float sampleNum;
uniform vec2 resolution;
void main()
{
    vec2 texel = 1.0 / max(resolution, vec2(1.0));
    float samples = clamp(sampleNum, 1.0, 8.0);
    vec4 sum = texture2D(CC_Texture0, v_texCoord);
    float weight = 1.0;
    for (float i = 1.0; i <= 8.0; i += 1.0)
    {
        if (i > samples)
            break;
        vec2 step = texel * blurRadius * (i / samples);
        sum += texture2D(CC_Texture0, v_texCoord + vec2(step.x, 0.0));
        sum += texture2D(CC_Texture0, v_texCoord - vec2(step.x, 0.0));
        sum += texture2D(CC_Texture0, v_texCoord + vec2(0.0, step.y));
        sum += texture2D(CC_Texture0, v_texCoord - vec2(0.0, step.y));
        weight += 4.0;
    }
    gl_FragColor = v_fragmentColor * sum / weight;
}
