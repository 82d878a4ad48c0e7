#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
uniform float SpriteOpacity;
// HightLightMode: the picture brightened by its opacity (a selected item, a glowing building).
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord);
    gl_FragColor = vec4(c.rgb + c.rgb * SpriteOpacity, c.a) * v_fragmentColor;
}
