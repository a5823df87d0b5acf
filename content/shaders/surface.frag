// Texture times colour, and whatever the switches add. All colours here are premultiplied by alpha.

uniform sampler2D _MainTex;

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

#ifdef TWO_TEXTURES
uniform sampler2D _Texture2;
uniform float _Blend;
in vec2 v_uv2;
#endif

#ifdef GLOSS
in vec3 v_normal;
in vec3 v_toEye;
in vec3 v_halfway;
#endif

#ifdef CLIPPED
uniform vec2 u_clipSharpness;
in vec2 v_clip;
#endif

#ifdef FOG
uniform vec4 u_fog;
in float v_fog;
#endif

#ifdef WATERLINE
in float v_height;
#endif

#ifdef CAUSTICS
uniform sampler2D _CausticsTex;
in vec2 v_caustics;
#endif

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
// Stays with the larger mipmap until it would begin to shimmer.
const float kSharpen = -0.6;

void main() {
    vec4 color = texture(_MainTex, v_uv, kSharpen);
#ifdef TWO_TEXTURES
    color = mix(color, texture(_Texture2, v_uv2, kSharpen), clamp(_Blend, 0.0, 1.0));
#endif
#ifdef OPAQUE
    color = vec4(color.rgb / max(color.a, 0.004), 1.0);
#endif
    color *= v_color;

#ifdef GLOSS
    vec3 normal = normalize(v_normal);
    float facing = max(dot(normal, v_halfway), 0.0);
    float highlight = facing / (48.0 - 47.0 * facing);  // close to the 48th power, and cheaper
    float rim = 1.0 - abs(dot(normal, v_toEye));
    // Black does not shine, so that a silhouette stays one.
    float shine = min(dot(color.rgb, kLuma) * 6.0, color.a);
    color.rgb += shine * (0.3 * highlight + vec3(0.2, 0.28, 0.34) * rim * rim * rim);
#endif

#ifdef CAUSTICS
    color.rgb += textureLod(_CausticsTex, fract(v_caustics), 0.0).rgb * 0.3 * clamp(normal.y + 0.6, 0.0, 1.0);
#endif
#ifdef WATERLINE
    // Below y = 0 it is a shadow in the water, and fainter the deeper it is.
    vec4 sunk = vec4(color.rgb * vec3(0.3, 0.46, 0.56), color.a) * 0.72 * exp(min(v_height, 0.0) * 0.9);
    color = mix(sunk, color, smoothstep(-0.03, 0.01, v_height));
#endif
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, kLuma));
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, u_fog.rgb * color.a, v_fog);
#endif
#ifdef CLIPPED
    vec2 inside = (1.0 - abs(v_clip)) * u_clipSharpness;
    color *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
    o_color = color;
}
