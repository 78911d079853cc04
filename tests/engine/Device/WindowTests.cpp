/*
 * Draws into hidden windows and reads a pixel back, to prove that the whole requested surface
 * exists.
 */
#include "engine/Device/Window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(Window, AHiddenOneCanBeDrawnToItsLastPixelAtAnySize)
{
    for (const glm::ivec2 size : {glm::ivec2{64, 48}, glm::ivec2{1080, 2400}})
    {
        const Window window({.size = size, .hidden = true});
        EXPECT_EQ(window.PixelSize(), size);

        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::array<std::uint8_t, 4> pixel{};
        // Reads the far corner, which would not be drawn if the surface were smaller than asked.
        glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    }
}

} // namespace
} // namespace Engine
