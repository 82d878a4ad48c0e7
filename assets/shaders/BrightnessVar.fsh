#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
uniform float uf_brightness;
// BrightnessVar: the picture lit by uf_brightness (0 unchanged).
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(min(c.rgb + vec3(uf_brightness) * c.a, vec3(c.a)), c.a);
}
