uniform vec4 horizon;
#ifdef SEA
uniform sampler2D clouds;
uniform vec4 cloudLight;
uniform vec4 cloudShade;
uniform vec4 cloudDepths;
uniform vec2 cloudOrigin;    // in tiles
uniform float cloudDistance; // in tiles
#else
uniform vec4 zenith;
#endif

in vec3 vRay;
out vec4 pixel;

void main()
{
    vec3 ray = normalize(vRay);
#ifdef SEA
    // The sea curves up a little with distance, which keeps far billows round.
    float light = textureLod(clouds, cloudOrigin + ray.xz * cloudDistance / (0.16 - ray.y * 0.84), 0.0).r * 2.0;
    vec3 sea = mix(mix(cloudDepths.rgb, cloudShade.rgb, min(light, 1.0)), cloudLight.rgb, max(light - 1.0, 0.0));
    pixel = vec4(mix(horizon.rgb, sea, smoothstep(0.0, 0.22, -ray.y)), 1.0);
#else
    float low = (1.0 - max(ray.y, 0.0)) * (1.0 - max(ray.y, 0.0));
    pixel = mix(zenith, horizon, low * low * low);
#endif
}
