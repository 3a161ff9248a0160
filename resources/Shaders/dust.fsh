// Dust and mist: two noise pictures drift over the sprite at their own speeds and thin it out.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D noiseTexture1;
uniform sampler2D noiseTexture2;
uniform float u_cloud1SpeedX;
uniform float u_cloud1SpeedY;
uniform float u_cloud2SpeedX;
uniform float u_cloud2SpeedY;
uniform float u_layer1Speed;
uniform float u_layer2Speed;
void main()
{
    float t = CC_Time.y;
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    vec2 uv1 = v_texCoord + vec2(u_cloud1SpeedX, u_cloud1SpeedY) * t * u_layer1Speed;
    vec2 uv2 = v_texCoord + vec2(u_cloud2SpeedX, u_cloud2SpeedY) * t * u_layer2Speed;
    float n = texture2D(noiseTexture1, uv1).r * 0.6 + texture2D(noiseTexture2, uv2).r * 0.6;
    gl_FragColor = v_fragmentColor * c * clamp(n, 0.0, 1.0);
}
