layout(location = 0) in vec2 corner;

uniform mat4 screenToRay;
uniform float aspect;

out vec3 vRay;

void main()
{
    vRay = (screenToRay * vec4(corner.x * aspect, corner.y, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
