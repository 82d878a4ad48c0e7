#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_Texture0;
uniform sampler2D u_alphaTexture;
// GrayModeEtc: grey for pictures whose alpha comes in a texture of its own.
void main() {
    vec4 c = texture2D(u_Texture0, v_texCoord);
    c.a = texture2D(u_alphaTexture, v_texCoord).r;
    c *= v_fragmentColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), c.a);
}
