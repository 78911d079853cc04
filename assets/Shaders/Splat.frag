in vec2 vPlace;
flat in vec4 vColor;
flat in float vShape;

out vec4 pixel;

const float Glow = 0.0, Disc = 1.0, Ring = 2.0, Star = 3.0, Sparkle = 4.0, Confetti = 5.0, Streak = 6.0, Blob = 7.0;

// Folds the plane into half of one of the five arms, where the outline is a single line.
float insideStar(vec2 place)
{
    const vec2 Left = vec2(0.809, -0.588), Right = vec2(-0.809, -0.588);
    place.x = abs(place.x);
    place -= 2.0 * max(dot(Left, place), 0.0) * Left;
    place -= 2.0 * max(dot(Right, place), 0.0) * Right;
    return dot(vec2(0.0, 1.0) - vec2(abs(place.x), place.y), vec2(0.87, 0.49));
}

void main()
{
    vec2 place = abs(vPlace);
    float inside = 1.0 - length(place);
    vec2 change = fwidth(vPlace);
    float blur = max(change.x, change.y);

    if (vShape == Ring) inside = min(inside, 0.16 - inside);
    if (vShape == Star) inside = insideStar(vPlace);
    if (vShape == Sparkle) inside = (1.0 - sqrt(place.x) - sqrt(place.y)) * 0.6 + 0.04;
    if (vShape == Glow || vShape == Streak) blur = 1.0;
    if (vShape == Blob) blur = 0.4;

    float cover = vShape == Confetti ? 1.0 : smoothstep(0.0, blur * 1.2, inside);
    pixel = vec4(vColor.rgb, 1.0) * vColor.a * cover;
}
