// The vertex stage of every shader. Light is worked out here, by the vertex, because pixels are the
// scarce thing. Besides a shader's own switches, the renderer sets SKINNED, CLIPPED and FOG as needed.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;

uniform mat4 u_toWorld;
uniform mat4 u_toClip;
uniform vec4 u_eye;  // a position, or with w = 0 the direction towards a camera without perspective
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

out vec2 v_uv;
out vec4 v_color;  // premultiplied, like the textures

#ifdef SKINNED
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_joints[MAX_JOINTS];
#endif

#ifdef TWO_TEXTURES
uniform vec4 _Texture2_ST;
out vec2 v_uv2;
#endif

#ifdef CLIPPED
uniform vec4 u_clipRect;  // centre and half size
out vec2 v_clip;
#endif

#ifdef FOG
uniform vec4 u_fog;  // colour and density
out float v_fog;
#endif

#ifdef WATERLINE
uniform float u_eyeHeight;
out float v_height;
#endif

#ifdef CAUSTICS
uniform mat4 _matLPT;  // the projector of the pattern
out vec2 v_caustics;
#endif

#ifdef LIT
uniform float u_twoSided;
uniform vec3 u_ambient;
uniform vec3 u_sunDirection;  // towards the light
uniform vec3 u_sunColor;
uniform vec3 u_studioDirection;
uniform vec4 u_pointPlace[MAX_POINT_LIGHTS];  // position and 1 / range squared
uniform vec3 u_pointColor[MAX_POINT_LIGHTS];

#ifdef GLOSS
out vec3 v_normal;
out vec3 v_toEye;
out vec3 v_halfway;
#endif

// By cofactors, which unlike an inverse also serve a model that is scaled flat.
vec3 WorldNormal(mat4 toWorld) {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * a_normal;
    if (dot(cross(x, y), z) < 0.0) normal = -normal;
    return normal * inversesqrt(max(dot(normal, normal), 1e-36));
}

#ifdef STUDIO
vec3 KeyDirection() { return u_studioDirection; }

vec3 LightAt(vec3 position, vec3 normal) {
    float wrapped = dot(normal, u_studioDirection) * 0.5 + 0.5;
    return mix(vec3(0.56, 0.62, 0.72), vec3(1.14, 1.12, 1.08), wrapped);
}
#else
vec3 KeyDirection() { return u_sunDirection; }

vec3 LightAt(vec3 position, vec3 normal) {
    vec3 light = u_ambient + u_sunColor * max(dot(normal, u_sunDirection), 0.0);
    for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
        vec3 toLight = u_pointPlace[i].xyz - position;
        float squared = max(dot(toLight, toLight), 1e-6);
        float reach = squared * u_pointPlace[i].w;
        float falloff = max(1.0 - reach, 0.0) / (1.0 + 25.0 * reach);
        light += u_pointColor[i] * falloff * max(dot(normal, toLight) * inversesqrt(squared), 0.0);
    }
    return light;
}
#endif
#endif

void main() {
#ifdef SKINNED
    mat4 toWorld = u_joints[int(a_joints.x)] * a_weights.x + u_joints[int(a_joints.y)] * a_weights.y +
                   u_joints[int(a_joints.z)] * a_weights.z + u_joints[int(a_joints.w)] * a_weights.w;
#else
    mat4 toWorld = u_toWorld;
#endif
    // World space is centred on the camera here, which keeps far-off scenes precise.
    vec3 position = (toWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_toClip * vec4(position, 1.0);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;

    vec4 color = a_color * _Color;
    color.a = clamp(color.a, 0.0, 1.0);
#ifdef TRANSLUCENT
    color.a *= 0.55;
#endif

#ifdef LIT
    vec3 toEye = normalize(u_eye.xyz - position * u_eye.w);
    vec3 normal = WorldNormal(toWorld);
    if (u_twoSided > 0.5 && dot(normal, toEye) < -0.2) normal = -normal;
    color.rgb *= LightAt(position, normal);
#ifdef GLOSS
    v_normal = normal;
    v_toEye = toEye;
    v_halfway = normalize(toEye * 1.001 + KeyDirection());
#endif
#endif

#ifdef OPAQUE
    v_color = vec4(color.rgb, 1.0);
#else
    v_color = vec4(color.rgb * color.a, color.a);
#endif

#ifdef TWO_TEXTURES
    v_uv2 = a_uv * _Texture2_ST.xy + _Texture2_ST.zw;
#endif
#ifdef CAUSTICS
    v_caustics = (_matLPT * vec4(position, 1.0)).xy * 0.5 + 0.5;
#endif
#ifdef CLIPPED
    v_clip = (a_position.xy - u_clipRect.xy) / u_clipRect.zw;
#endif
#ifdef WATERLINE
    v_height = position.y + u_eyeHeight;
#endif
#ifdef FOG
    v_fog = 1.0 - exp(-u_fog.a * length(position));
#endif
}
