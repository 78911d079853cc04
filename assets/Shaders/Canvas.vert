// The inputs are those of CanvasVertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aMask;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aOutlineColor;
layout(location = 7) in vec4 aLipColor;

uniform mat4 uViewProjection;

out vec2 vPoint;
out vec4 vMask;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vStyle;
flat out vec4 vOutlineColor;
flat out vec4 vLipColor;

void main()
{
    vPoint = aPoint;
    vMask = aMask;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    vOutlineColor = aOutlineColor;
    vLipColor = aLipColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
