in vec4 vLit;
in vec4 vShade;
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
    // Ground beyond the map needs no lookup, which is most of a pixel's cost.
    if (fade == 1.0)
        return 1.0;

    // The lookup blends the four texels round the point, which softens the edge over a texel.
    return mix(texture(shadowMap, vShadowPoint), 1.0, fade);
}
#else
float sunlight() { return 1.0; }
#endif

#ifdef PATTERNED
in vec4 vPatternLit;
in vec4 vPatternShade;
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
    vec4 lit = vLit, shade = vShade;
#ifdef PATTERNED
    float print = pattern();
    lit = mix(lit, vPatternLit, print);
    shade = mix(shade, vPatternShade, print);
#endif
    float sunlit = sunlight();
    pixel = mix(shade, lit, sunlit);
    pixel.rgb += smoothstep(0.88, 1.0, vShine.x) * vShine.y * sunlit;
}
