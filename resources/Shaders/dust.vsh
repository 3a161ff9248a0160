// Dust motes drift on a slow wave; their life fades them in and out.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying float v_life;
void main()
{
    vec4 position = a_position;
    position.x += sin(CC_Time.y + a_position.y * 0.01) * 4.0;
    gl_Position = CC_PMatrix * position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_life = 0.5 + 0.5 * sin(CC_Time.y * 0.5 + a_position.x * 0.02);
}
