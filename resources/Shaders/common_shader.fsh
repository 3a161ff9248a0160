// The full-screen effect of every level: blur, grey scale, film noise, vignette, colour shift.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float blurValue;
uniform float u_grayscale;
uniform float noiseIntensity;
uniform float vignetteSize;
uniform float rgbShift;
uniform vec2 resolution;

// Looks random from one p to the next; another phase gives another set of values.
float hash(vec2 p, float phase)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233)) + phase) * 43758.5453);
}

// The blur's reach in pixels. The scripts give a strength: 3 at rest, 35 to 40 at the strongest.
// The reach grows with its square, so the resting strength stays under a pixel (sharp) and the
// strongest spreads 15 to 20 px over a picture 720 px high (in proportion on other heights).
float blurRadius()
{
    float strength = max(blurValue, 0.0);
    return strength * strength / 80.0 * max(resolution.y, 1.0) / 720.0;
}

// The picture averaged over a disc of the radius. The taps lie on a golden-angle spiral that each
// pixel turns and pushes outwards by an amount of its own: one fixed pattern for every pixel
// would show the picture once per tap, offset by the taps' spacing, where this fills the disc.
// Under a pixel a blur would only soften the outlines: the one tap is the centre.
vec4 blurred(vec2 uv, float radius)
{
    float taps = 1.0;
    vec2 reach = vec2(0.0);
    if (radius >= 1.0)
    {
        taps = clamp(ceil(radius * 3.0), 8.0, 24.0);
        reach = radius / max(resolution, vec2(1.0));
    }
    float turn = hash(gl_FragCoord.xy, 0.0) * 6.2831853;
    float push = hash(gl_FragCoord.yx, 1.0);
    vec2 dir = vec2(cos(turn), sin(turn));
    // A turn by the golden angle (2.39996 rad).
    mat2 golden = mat2(-0.7373688, 0.6754903, -0.6754903, -0.7373688);
    vec4 sum = vec4(0.0);
    // Bounded by the taps, not by a constant: a constant bound is unrolled into all 24 taps, each
    // behind a test that a software renderer runs anyway, and the resting picture would pay for them.
    for (float n = 0.0; n < taps; n += 1.0)
    {
        // The square root spreads the taps evenly over the disc's area.
        sum += texture2D(CC_Texture0, uv + dir * reach * sqrt((n + push) / taps));
        dir = golden * dir;
    }
    return sum / taps;
}

void main()
{
    vec4 c = blurred(v_texCoord, blurRadius());
    if (abs(rgbShift) > 0.001)
    {
        vec2 shift = vec2(rgbShift, 0.0) / max(resolution, vec2(1.0));
        c.r = texture2D(CC_Texture0, v_texCoord + shift).r;
        c.b = texture2D(CC_Texture0, v_texCoord - shift).b;
    }
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 rgb = mix(c.rgb, vec3(grey), clamp(u_grayscale, 0.0, 1.0));
    // Grain of a few levels at most: felt in motion, not seen on a still picture.
    rgb += (hash(v_texCoord * resolution, CC_Time.y) - 0.5) * noiseIntensity / 255.0;
    float d = length(v_texCoord - vec2(0.5));
    rgb *= 1.0 - smoothstep(0.5, 0.9, d) * clamp(vignetteSize * 10.0, 0.0, 1.0);
    // The layer's sprite adds this onto the cleared screen (one minus source alpha, one):
    // an alpha of zero lets the whole picture through.
    gl_FragColor = vec4(rgb * v_fragmentColor.rgb * v_fragmentColor.a, 0.0);
}
