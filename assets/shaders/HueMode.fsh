#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
// HueMode: the hue turned by a third of a circle.
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(c.b, c.r, c.g, c.a);
}
