#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
// The node's opacity / 255, written by the node before it draws.
uniform float SpriteOpacity;
// InstanceHightLightMode: an instance on the map, lit with a warm edge.
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord) * v_fragmentColor;
    vec3 warm = vec3(1.0, 0.85, 0.5) * c.a;
    gl_FragColor = vec4(min(mix(c.rgb, warm, 0.35) * 1.2, vec3(c.a)), c.a) * SpriteOpacity;
}
