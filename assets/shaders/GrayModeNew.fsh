#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
// The node's opacity / 255, written by the node before it draws.
uniform float SpriteOpacity;
// GrayModeNew: a darker grey that keeps a little of the tint.
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord) * v_fragmentColor;
    float grey = dot(c.rgb, vec3(0.2, 0.4, 0.3));
    gl_FragColor = vec4(mix(vec3(grey), c.rgb, 0.1), c.a * SpriteOpacity);
}
