uniform sampler2D picture;
uniform vec2 texel;
// Pixels of the target across one of the picture's, once it is stretched: a stair shows that many times wider, so that
// fainter ones are worth smoothing too.
uniform float spread;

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

// Colours are premultiplied, so an outline against a clear background shows as a step in alpha, which counts here
// as a whole unit of brightness. Where alpha is everywhere the same it drops out of every difference below.
float weight(vec4 color)
{
    return brightness(color.rgb) + color.a;
}

vec4 at(vec2 place)
{
    return textureLod(picture, place, 0.0);
}

// Whole pixels are read unfiltered, which costs a software renderer far less than a blend of four.
vec4 pixelAt(ivec2 offset)
{
    ivec2 last = textureSize(picture, 0) - 1;
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), last), 0);
}

#ifdef STRETCH
// A picture smaller than the target is blended up to it: a draw costs a software renderer less than a scaled copy.
void main()
{
    pixel = at(vPlace);
}
#else
void main()
{
    vec4 middle = pixelAt(ivec2(0));
    vec4 cnw = pixelAt(ivec2(-1, 1)), cne = pixelAt(ivec2(1, 1));
    vec4 csw = pixelAt(ivec2(-1, -1)), cse = pixelAt(ivec2(1, -1));
    float m = weight(middle), nw = weight(cnw), ne = weight(cne), sw = weight(csw), se = weight(cse);

    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    float lights = brightness(cnw.rgb) + brightness(cne.rgb) + brightness(csw.rgb) + brightness(cse.rgb);
    float light = max(brightness(middle.rgb), max(max(brightness(cnw.rgb), brightness(cne.rgb)),
                                                  max(brightness(csw.rgb), brightness(cse.rgb))));
    bool even = brightest - darkest < max(ContrastFloor, light * ContrastShare) / spread;
#ifdef MARK
    // Edges lie farthest, behind the next pass's triangle.
    pixel = middle;
    gl_FragDepth = even ? 0.0 : 1.0;
}
#else
    if (even)
    {
        pixel = middle;
        return;
    }

    // Across the edge brightness changes fastest, so along it lies at right angles to that change.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    // A stretched picture's faint stairs show as plainly as strong ones, so they are followed as far.
    float steady = max(lights * 0.25 * SteadyShare, SteadyFloor) / spread;
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + steady);
    along = clamp(along, -Reach, Reach) * texel;

    // Two taps near the pixel, and two more further out, which are kept only while they stay within the neighbours'
    // range: beyond it they have crossed onto another edge.
    vec4 near = 0.5 * (at(vPlace - along / 6.0) + at(vPlace + along / 6.0));
    vec4 wide = 0.5 * near + 0.25 * (at(vPlace - along * 0.5) + at(vPlace + along * 0.5));
    float w = weight(wide);
    pixel = w < darkest || w > brightest ? near : wide;
}
#endif
#endif
