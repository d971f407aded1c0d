#include "engine/render/TexturePage.h"

#include <malloc.h>

#include "engine/base/Faults.h"
#include "engine/render/GlContext.h"
#include "engine/render/Screen.h"

namespace Tolva {

int TexturePage::DetailHalvings() {
    constexpr int MostHalvings = 2;
    int halvings = 0;
    while (halvings < MostHalvings && Screen::Height() << (halvings + 1) <= ArtScreenHeight) ++halvings;
    return halvings;
}

TexturePage::TexturePage(Vec2i size, std::string packed, std::string name, Reread reread)
    : size_(size), packed_(std::move(packed)), name_(std::move(name)), reread_(std::move(reread)) {}

TexturePage::TexturePage(Bitmap pixels) : size_(pixels.size), pixels_(std::move(pixels)) {}

TexturePage::~TexturePage() {
    if (texture_ != 0 && generation_ == GlContext::Generation()) glDeleteTextures(1, &texture_);
}

void TexturePage::SetPixels(Bitmap pixels) {
    size_ = pixels.size;
    pixels_ = std::move(pixels);
    std::string().swap(packed_);
    reread_ = {};
    stale_ = true;
}

unsigned TexturePage::Bind() {
    if (generation_ != GlContext::Generation()) {
        texture_ = 0;
        generation_ = GlContext::Generation();
        stale_ = true;
    }
    if (texture_ == 0) {
        texture_ = GlContext::NewTexture();
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    // Pages from files follow the screen's detail; pixels made in the game are drawn at the screen's own size.
    const int halvings = pixels_ ? 0 : DetailHalvings();
    if (halvings != halvings_) stale_ = true;
    if (stale_) {
        stale_ = false;
        halvings_ = halvings;
        // A page is decoded for its upload only. The packed form stays for a later context, unless it can be
        // read again from its file.
        std::optional<Bitmap> unpacked;
        if (!pixels_) {
            try {
                if (packed_.empty() && reread_) packed_ = reread_();
                unpacked = Bitmap::Unpack(packed_);
            } catch (const Fault& fault) {
                Fail("{}: {}", name_, fault.what());
            }
            size_ = unpacked->size;
            for (int i = 0; i < halvings; ++i) unpacked = unpacked->Halved();
        } else {
            size_ = pixels_->size;
        }
        const Bitmap& bitmap = pixels_ ? *pixels_ : *unpacked;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        if (reread_) std::string().swap(packed_);
        // The decoded pixels were a big block in the heap's middle, which the allocator would keep otherwise.
        malloc_trim(0);
    }
    return texture_;
}

}  // namespace Tolva
