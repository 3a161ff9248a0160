// Blur over a disc; blurRadius is the reach in pixels, sampleNum the taps for each quarter of it.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float blurRadius;
uniform float sampleNum;
uniform vec2 resolution;

// Looks random from one p to the next; another phase gives another set of values.
float hash(vec2 p, float phase)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233)) + phase) * 43758.5453);
}

void main()
{
    // Under a pixel a blur would only soften the outlines: the one tap is the centre.
    float taps = 1.0;
    vec2 reach = vec2(0.0);
    if (blurRadius >= 1.0)
    {
        taps = clamp(sampleNum, 1.0, 8.0) * 4.0 + 1.0;
        reach = blurRadius / max(resolution, vec2(1.0));
    }
    // A golden-angle spiral of taps that each pixel turns and pushes outwards by its own amount:
    // the same taps at every pixel would show the picture once per tap (text turns to smears).
    float turn = hash(gl_FragCoord.xy, 0.0) * 6.2831853;
    float push = hash(gl_FragCoord.yx, 1.0);
    vec2 dir = vec2(cos(turn), sin(turn));
    // A turn by the golden angle (2.39996 rad).
    mat2 golden = mat2(-0.7373688, 0.6754903, -0.6754903, -0.7373688);
    vec4 sum = vec4(0.0);
    // Bounded by the taps, not by a constant, which would be unrolled into every tap at any radius.
    for (float n = 0.0; n < taps; n += 1.0)
    {
        // The square root spreads the taps evenly over the disc's area.
        sum += texture2D(CC_Texture0, v_texCoord + dir * reach * sqrt((n + push) / taps));
        dir = golden * dir;
    }
    gl_FragColor = v_fragmentColor * sum / taps;
}
