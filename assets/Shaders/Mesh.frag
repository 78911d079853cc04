uniform vec4 sun;

in vec4 vColor;
in vec4 vAmbient;
in vec4 vHaze;
in vec2 vShine;

out vec4 pixel;

#ifdef SHADOWED
uniform sampler2DShadow shadowMap;
in vec3 vShadowPoint;

float sunlight()
{
    // Shadows fade out towards the edge of the map.
    vec3 edge = abs(vShadowPoint - 0.5);
    float fade = clamp(max(edge.x, max(edge.y, edge.z)) * 10.0 - 4.0, 0.0, 1.0);
    // Faces turned from the sun and ground beyond the map need no lookups, which are most of a pixel's cost.
    if (vAmbient.a == 0.0 || fade == 1.0)
        return 1.0;

    // The lookup blends the four texels round the point, which softens the edge over a texel.
    return mix(texture(shadowMap, vShadowPoint), 1.0, fade);
}
#else
float sunlight() { return 1.0; }
#endif

#ifdef PATTERNED
in vec4 vPatternColor;
in vec4 vPattern;

// How much of this pixel the pattern covers. Each kind gives its distance inside the print, in repeats.
float pattern()
{
    vec2 place = vPattern.xy;
    float kind = vPattern.z;
    float along = kind < 2.5 ? place.y : kind < 3.5 ? place.y + abs(place.x) * 0.8 : kind < 4.5 ? length(place) : place.y;
    vec2 cell = abs(fract(vec2(place.x, along - vPattern.w) + (kind < 1.5 ? 0.25 : 0.5)) - 0.5);

    vec2 check = cell - 0.25;
    float inside = kind < 1.5 ? min(abs(check.x), abs(check.y)) * sign(check.x * check.y)
                 : kind < 2.5 ? 0.24 - length(cell) : -check.y;
    vec2 blur = fwidth(place);
    return clamp(inside / (max(blur.x, blur.y) + 0.004) + 0.5, 0.0, 1.0);
}
#endif

void main()
{
    vec3 color = vColor.rgb;
#ifdef PATTERNED
    color = mix(color, vPatternColor.rgb, vPatternColor.a * pattern());
#endif
    float lit = vAmbient.a * sunlight();

    // Shade deepens a colour instead of greying it.
    color *= mix(0.86 + 0.14 * color, vec3(1.0), clamp(max(lit, vAmbient.r * 4.0 - 2.9), 0.0, 1.0));
    color *= vAmbient.rgb + sun.rgb * lit;
    color += smoothstep(0.88, 1.0, vShine.x) * vShine.y * lit * 0.5;
    pixel = vec4(color * vHaze.a + vHaze.rgb, 1.0) * vColor.a;
}
