layout(location = 0) in vec2 corner;
layout(location = 1) in vec3 center;
layout(location = 2) in vec3 right;
layout(location = 3) in vec3 up;
layout(location = 4) in vec4 color;
layout(location = 5) in float shape;

uniform mat4 viewProjection;

out vec2 vPlace;
flat out vec4 vColor;
flat out float vShape;

void main()
{
    vPlace = corner;
    vColor = color;
    vShape = shape;
    gl_Position = viewProjection * vec4(center + right * corner.x + up * corner.y, 1.0);
}
