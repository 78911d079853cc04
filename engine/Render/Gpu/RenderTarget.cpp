/*
 * Builds a framebuffer of the asked kind, with textures for what can be sampled later and
 * renderbuffers for the rest. The attaching helpers act on whichever framebuffer is bound, so the
 * constructor binds the new one first and puts the previous one back at the end, which leaves the
 * caller's target as it was.
 */
#include "engine/Render/Gpu/RenderTarget.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

/// Every OpenGL ES 3 device offers this many.
constexpr int Samples = 4;

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : _size(size), _hasDepth(kind != Kind::Color)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    _name = GpuName(name, [](unsigned framebuffer) { glDeleteFramebuffers(1, &framebuffer); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);

    switch (kind)
    {
    case Kind::Color:
        AttachTexture(GL_COLOR_ATTACHMENT0, TextureSettings::Format::Rgba);
        break;
    case Kind::Multisampled:
        AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples);
        AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples);
        break;
    case Kind::ColorAndDepth:
        AttachTexture(GL_COLOR_ATTACHMENT0, TextureSettings::Format::Rgba);
        // Zero samples gives an ordinary store that matches the colour texture; attachments with
        // differing sample counts would leave the framebuffer incomplete.
        AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
        break;
    case Kind::Depth:
        AttachTexture(GL_DEPTH_ATTACHMENT, TextureSettings::Format::Depth);
        break;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTarget::AttachTexture(unsigned attachment, TextureSettings::Format format)
{
    // There is room for one texture, and a second call would destroy the first, so each kind
    // attaches one at most.
    _texture.emplace(_size, TextureSettings{.format = format});
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture->_name.Get(), 0);
}

void RenderTarget::AttachSamples(unsigned attachment, unsigned format, int samples)
{
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    _sampleStores.emplace_back(name, [](unsigned store) { glDeleteRenderbuffers(1, &store); });
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

} // namespace Engine
