/*
 * Keeps a framebuffer with one colour texture attached, built by the first Bind and built again
 * when the size or the context generation differs.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Faults.h"
#include "engine/render/GlContext.h"

namespace Tolva {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    // After a context change the old numbers may belong to other objects in the new context, so
    // they are forgotten, not deleted.
    if (generation_ == GlContext::Generation()) {
        if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_ != 0) glDeleteTextures(1, &texture_);
    }
    framebuffer_ = texture_ = 0;
}

void RenderTarget::Bind(Vec2i size) {
    if (framebuffer_ != 0 && size == size_ && generation_ == GlContext::Generation()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    Release();
    generation_ = GlContext::Generation();
    size_ = size;
    texture_ = GlContext::NewTexture();
    // Fills whichever texture is bound, so NewTexture must leave its own bound. Without data the
    // contents are undefined until someone clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "Cannot draw into an image of {}x{} pixels", size.x, size.y);
}

}  // namespace Tolva
