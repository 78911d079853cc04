layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 patternPoint;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 patternColor;
layout(location = 5) in vec4 finish; // pattern, gloss, glow, bone

layout(location = 6) in vec4 rowX;
layout(location = 7) in vec4 rowY;
layout(location = 8) in vec4 rowZ;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 paint;
layout(location = 11) in vec4 materialPatternColor;
layout(location = 12) in vec4 materialFinish;
layout(location = 13) in vec2 materialPattern; // repeats a metre, scroll

uniform mat4 viewProjection;
#ifdef SKINNED
uniform mat4 bones[16];
#endif

#ifndef CASTER
uniform vec3 eye;
uniform vec3 toSun;
uniform vec4 sun;
uniform vec4 fromAbove;
uniform vec4 fromBelow;
uniform vec4 rim;
uniform vec4 fogColor;
uniform float fogDensity;

// Light is worked out here, once a vertex, which a software renderer can afford and round toys bear well. Each
// colour is given as it shows in the sun and in shadow, premultiplied, and a pixel blends the two by its sunlight.
out vec4 vLit;
out vec4 vShade;
out vec2 vShine; // nearness to the highlight's middle, and the highlight's strength

#ifdef SHADOWED
uniform mat4 sunProjection;
uniform float texelSize;
out vec3 vShadowPoint;
#endif

#ifdef PATTERNED
out vec4 vPatternLit;
out vec4 vPatternShade;
out vec4 vPattern; // place, kind, scroll

const float Dots = 2.0, Stripes = 5.0, Bands = 6.0;

/// The print's colour, and how much of the surface it covers where it lies.
vec4 setPattern(vec3 scale)
{
    bool own = materialFinish.x == 0.0;
    float kind = own ? finish.x : materialFinish.x;
    vec4 point = own ? patternPoint : vec4(position * scale * materialPattern.x, normal.y);

    vec2 place = point.xz;
    if (kind == Dots) place = vec2(point.x + point.z, point.z - point.x);
    if (kind == Stripes) place = vec2(0.0, point.x + point.y + point.z);
    if (kind == Bands) place = vec2(0.0, point.y);
    vPattern = vec4(place, kind, materialPattern.y);

    vec4 print = own ? patternColor : materialPatternColor;
    print.a *= kind >= Stripes ? 1.0 : min(kind, 1.0) * smoothstep(0.75, 0.98, point.w);
    return print;
}
#endif

vec4 ambient; // and the share of the sun
vec4 haze;    // and the share of the surface that shows through it

vec4 shown(vec3 color, float alpha, float lit)
{
    // Shade deepens a colour instead of greying it.
    color *= mix(0.86 + 0.14 * color, vec3(1.0), clamp(max(lit, ambient.r * 4.0 - 2.9), 0.0, 1.0));
    color *= ambient.rgb + sun.rgb * lit;
    return vec4(color * haze.a + haze.rgb, 1.0) * alpha;
}

void setLight(vec3 point, vec3 facing, vec4 color, vec3 scaleSquared)
{
    float gloss = max(finish.y, materialFinish.y) / 255.0;
    float glow = max(finish.z, materialFinish.z) / 255.0;
    float away = distance(eye, point);
    vec3 toEye = (eye - point) / away;

    float sunlit = smoothstep(-0.15, 0.95, dot(facing, toSun));
    vec3 light = mix(fromBelow.rgb, fromAbove.rgb, facing.y * 0.5 + 0.5);
    // A soft light from the viewer keeps a face that is turned from the sun bright and round. It dies away
    // with distance, where the sides of platforms must stand out from their tops.
    light += sun.rgb * max(dot(facing, toEye), 0.0) * (1.0 - sunlit) * mix(0.66, 0.15, smoothstep(4.0, 10.0, away));
    ambient = mix(vec4(light, sunlit), vec4(1.0, 1.0, 1.0, 0.0), glow);

    // Floors are always seen at a glance, so the rim spares them.
    float edge = pow(1.0 - clamp(dot(facing, toEye), 0.0, 0.999), 3.0) * (1.0 - facing.y * facing.y) * (1.0 - glow);
    float clear = exp(-away * away * fogDensity * fogDensity);
    haze = vec4(mix(fogColor.rgb, rim.rgb * edge * (1.0 + gloss), clear), clear);

    vLit = shown(color.rgb, color.a, ambient.a);
    vShade = shown(color.rgb, color.a, 0.0);
    vShine = vec2(dot(facing, normalize(toEye + toSun)), gloss * ambient.a * 0.5 * clear * color.a);
#ifdef PATTERNED
    vec4 print = setPattern(sqrt(scaleSquared));
    vPatternLit = mix(vLit, shown(print.rgb, color.a, ambient.a), print.a);
    vPatternShade = mix(vShade, shown(print.rgb, color.a, 0.0), print.a);
#endif
}
#endif

void main()
{
    vec4 point = vec4(position, 1.0);
    vec3 facing = normal;
#ifdef SKINNED
    mat4 bone = bones[int(finish.w)];
    point = bone * point;
    facing = mat3(bone) * facing;
#endif
    vec3 world = vec3(dot(rowX, point), dot(rowY, point), dot(rowZ, point));
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef CASTER
    vec3 scaleSquared = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
    facing = normalize((facing / scaleSquared) * mat3(rowX.xyz, rowY.xyz, rowZ.xyz));

    setLight(world, facing, vec4(mix(color.rgb, paint.rgb, paint.a), color.a) * tint, scaleSquared);
#ifdef SHADOWED
    vShadowPoint = (sunProjection * vec4(world + (facing * 1.6 + toSun) * texelSize, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}
