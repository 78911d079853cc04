uniform sampler2D picture;
uniform vec2 texel;

in vec2 vPlace;
out vec4 pixel;

// Contrast, in brightness from 0 to 1, below which a pixel is left as it is: a share of the brightest neighbour's,
// but never below the floor, so that dark gradients are not smeared.
const float ContrastShare = 0.125;
const float ContrastFloor = 0.04;
// How far along an edge the blend reaches, in pixels. Longer finds the gentler slopes, and blurs fine detail more.
const float Reach = 6.0;
// Keeps the edge's direction steady where the neighbours differ little.
const float SteadyShare = 1.0 / 8.0;
const float SteadyFloor = 1.0 / 128.0;

float brightness(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 at(vec2 place)
{
    return textureLod(picture, place, 0.0).rgb;
}

// Whole pixels are read unfiltered, which costs a software renderer far less than a blend of four.
vec3 pixelAt(ivec2 offset)
{
    ivec2 last = textureSize(picture, 0) - 1;
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), last), 0).rgb;
}

void main()
{
    vec3 middle = pixelAt(ivec2(0));
    float m = brightness(middle);
    float nw = brightness(pixelAt(ivec2(-1, 1)));
    float ne = brightness(pixelAt(ivec2(1, 1)));
    float sw = brightness(pixelAt(ivec2(-1, -1)));
    float se = brightness(pixelAt(ivec2(1, -1)));

    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(ContrastFloor, brightest * ContrastShare))
    {
        pixel = vec4(middle, 1.0);
        return;
    }

    // Across the edge brightness changes fastest, so along it lies at right angles to that change.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float steady = max((nw + ne + sw + se) * 0.25 * SteadyShare, SteadyFloor);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + steady);
    along = clamp(along, -Reach, Reach) * texel;

    // Two taps near the pixel, and two more further out, which are kept only while they stay within the neighbours'
    // range: beyond it they have crossed onto another edge.
    vec3 near = 0.5 * (at(vPlace - along / 6.0) + at(vPlace + along / 6.0));
    vec3 wide = 0.5 * near + 0.25 * (at(vPlace - along * 0.5) + at(vPlace + along * 0.5));
    float w = brightness(wide);
    pixel = vec4(w < darkest || w > brightest ? near : wide, 1.0);
}
