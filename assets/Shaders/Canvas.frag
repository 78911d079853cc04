const float Tiles = 1.0;
const float Glyph = 2.0;
const float Box = 3.0;

uniform sampler2D uTexture;
uniform vec2 uTexel;

in vec2 vPoint;
in vec4 vMask;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vStyle;
flat in vec4 vOutlineColor;
flat in vec4 vLipColor;

out vec4 fragColor;

// Negative inside the box.
float boxDistance(vec2 point, vec2 halfSize, float radius)
{
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float coverage(float away, float edgeWidth)
{
    return clamp(0.5 - away / edgeWidth, 0.0, 1.0);
}

vec4 box(float pixel)
{
    float outline = vShape.w;
    float away = boxDistance(vPoint, vShape.xy, vShape.z);
    vec4 color = vColor;
    if (vStyle.y > 0.0)
    {
        // The face is the box with its bottom edge lifted, and the lip is what that lays bare.
        vec2 lowered = vec2(vPoint.x, min(vPoint.y - vStyle.y, 0.0));
        color = mix(vLipColor, color, coverage(boxDistance(lowered, vShape.xy, vShape.z) + outline, pixel));
    }
    if (outline > 0.0)
        color = mix(vOutlineColor, color, coverage(away + outline, pixel));
    return color * coverage(away, max(pixel, vStyle.z));
}

// A picture, a tile of one, or a letter from its distance field.
vec4 inked(float kind, float pixel)
{
    vec2 texel = kind == Tiles ? vShape.xy + fract(vPoint) * vShape.zw : vPoint;
    vec4 picture = textureLod(uTexture, texel * uTexel, 0.0);
    // Far away a pixel spans more than the field's range, and the whole quad would take on some ink.
    float ink = coverage((0.5 - picture.a) * vShape.x - vShape.y, pixel) * min(picture.a * 16.0, 1.0);
    return vColor * (kind == Glyph ? vec4(ink) : picture);
}

void main()
{
    float kind = vStyle.x;
    // How much of vPoint one pixel of the screen spans.
    float pixel = max(length(vec2(dFdx(vPoint.x), dFdy(vPoint.x))), 1e-4);

    // A run of boxes alone is drawn by a program that reads no texture.
#ifdef BOXES
    fragColor = box(pixel);
#else
    fragColor = kind == Box ? box(pixel) : inked(kind, pixel);
#endif
    fragColor *= coverage(boxDistance(vMask.xy, vMask.zw, vStyle.w), 1.0);
}
