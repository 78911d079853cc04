uniform sampler2D clouds;
uniform vec4 zenith;
uniform vec4 horizon;
uniform vec4 cloudLight;
uniform vec4 cloudShade;
uniform vec4 cloudDepths;
uniform vec2 cloudOrigin;    // in tiles
uniform float cloudDistance; // in tiles

in vec3 vRay;
out vec4 pixel;

void main()
{
    vec3 ray = normalize(vRay);
    float low = 1.0 - max(ray.y, 0.0);
    low *= low;
    vec3 sky = mix(zenith.rgb, horizon.rgb, low * low * low);

    // The sea curves up a little with distance, which keeps far billows round.
    float light = textureLod(clouds, cloudOrigin + ray.xz * cloudDistance / (abs(ray.y) * 0.9 + 0.1), 0.0).r * 2.0;
    vec3 sea = mix(mix(cloudDepths.rgb, cloudShade.rgb, min(light, 1.0)), cloudLight.rgb, max(light - 1.0, 0.0));
    pixel = vec4(mix(sky, sea, smoothstep(0.0, 0.26, -ray.y)), 1.0);
}
