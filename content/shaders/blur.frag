// A box blur four texels wide: each of the four samples falls between four texels.

uniform sampler2D _MainTex;

in vec2 v_uv;
out vec4 o_color;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(texel.x, -texel.y);
    o_color = 0.25 * (texture(_MainTex, v_uv + texel) + texture(_MainTex, v_uv - texel) +
                      texture(_MainTex, v_uv + across) + texture(_MainTex, v_uv - across));
}
