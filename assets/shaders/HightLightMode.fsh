#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
// HightLightMode: the picture brightened (a selected item).
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(min(c.rgb * 1.4 + vec3(0.08) * c.a, vec3(c.a)), c.a);
}
