// Open water. The mesh shows one cell of a sheet of ripple frames; this repeats that cell across the
// surface at two sizes, and colours the ripples from a palette. The red channel is their brightness.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform mat4 _Palette;  // columns: far, near, crests, glints

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

const float kCell = 0.25;

float Ripples(vec2 corner, vec2 place) {
    return textureLod(_MainTex, corner + (fract(place) * 0.996 + 0.002) * kCell, 0.0).r - 0.5;
}

void main() {
    vec2 corner = _MainTex_ST.zw + vec2(0.0, 1.0 - kCell);
    vec2 place = (v_uv - corner) / kCell;  // y goes from 0 at the horizon to 1 under the boat
    float ripple = Ripples(corner, place * vec2(14.0, 10.0)) + 0.7 * Ripples(corner, place * vec2(-7.3, 4.7) + 0.4);
    ripple *= 0.6 + 0.5 * place.y;

    float near = min(place.y * 1.35, 1.0);
    vec3 color = mix(_Palette[0].rgb, _Palette[1].rgb, near) * (1.0 + 0.3 * ripple);
    color = mix(color, _Palette[2].rgb, _Palette[2].a * smoothstep(0.1, 0.24, ripple));

    // Glints gather in a lane under the sun, which stands a little to the right.
    float lane = max(1.0 - abs(place.x - 0.46 - 0.03 * place.y) * 22.0, 0.0);
    color = mix(color, _Palette[3].rgb, _Palette[3].a * smoothstep(0.0, 0.06, ripple - 0.42 - 0.2 * near + lane * 0.34));
    o_color = vec4(color * (0.5 + 0.5 * v_color.rgb), 1.0);
}
