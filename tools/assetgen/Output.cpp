/*
 * Writes the generated art and sound below a root folder. Svg drawings pass through Render to
 * become surfaces, SavePng stores them, and pixel density and pivot go into a JSON file beside the
 * image. Atlas gathers many sprites in one folder, as separate images or joined in a pack, and
 * describes them in an index that Finish writes once they have been added. SpriteSurface and
 * AddSurface take over the surface they receive and free it.
 */
#include "Output.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Art {

namespace fs = std::filesystem;

// 100 units make ppu pixels: 250 units at 200 give 500. Halves round away from zero.
int PixelsFor(float units, int ppu) { return int(std::lround(units * float(ppu) / 100.0f)); }

SDL_Surface* Render(const Svg& svg, int ppu) {
    const int pw = PixelsFor(svg.width(), ppu), ph = PixelsFor(svg.height(), ppu);
    const std::string doc = svg.Document(pw, ph);
    // SDL reads straight from doc's memory without copying, so doc must stay alive until loading
    // is done. The caller owns the returned surface.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(doc.data(), int(doc.size())), pw, ph);
    if (!s) throw std::runtime_error(std::string("SVG rasterising failed: ") + IMG_GetError());
    if (s->w == pw && s->h == ph) return s;
    // Rounding inside the rasteriser can add a pixel; keep the exact size the units promise.
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, s->format->format);
    // Without this the blit would blend with the empty target and change half transparent pixels;
    // now colour and alpha are copied as they are.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    // The smaller size on both axes keeps the copy inside both surfaces. If the source is short,
    // the remainder stays transparent.
    SDL_Rect r{0, 0, std::min(pw, s->w), std::min(ph, s->h)};
    SDL_BlitSurface(s, &r, exact, &r);
    SDL_FreeSurface(s);
    return exact;
}

void SavePng(SDL_Surface* surface, const fs::path& file) {
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

static std::string SidecarJson(int ppu, Pivot p) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "{\"pixelsPerUnit\": %d, \"pivot\": [%.3g, %.3g]}\n", ppu, p.x, p.y);
    return buf;
}

Output::Output(fs::path root) : root_(std::move(root)) {}

// Creates the parent folders as a side effect. The sidecar writes below use root_ directly and
// depend on the image having gone through here first.
fs::path Output::File(const std::string& relative) {
    fs::path f = root_ / relative;
    fs::create_directories(f.parent_path());
    return f;
}

void Output::Sprite(const std::string& path, const Svg& svg, int ppu, Pivot pivot) {
    SpriteSurface(path, Render(svg, ppu), ppu, pivot);
}

void Output::SpriteSurface(const std::string& path, SDL_Surface* surface, int ppu, Pivot pivot) {
    SavePng(surface, File(path + ".png"));
    SDL_FreeSurface(surface);
    fs::path side = root_ / (path + ".sprite.json");
    // A density of 100 with a centred pivot needs no sidecar. One left from an earlier run is
    // removed, as it would give the new image old settings; removing a file that is not there does
    // no harm.
    if (ppu != 100 || pivot.x != 0.5f || pivot.y != 0.5f) {
        std::ofstream(side) << SidecarJson(ppu, pivot);
    } else {
        fs::remove(side);
    }
    ++written_;
}

void Output::SlicedSprite(const std::string& path, const Svg& svg, const std::vector<int>& border) {
    SDL_Surface* surface = Render(svg, 100);
    SavePng(surface, File(path + ".png"));
    SDL_FreeSurface(surface);
    char buf[160];
    // The sidecar is written even for default settings because it carries the border. at() throws
    // if border has fewer than four values, by which time the image has been saved.
    std::snprintf(buf, sizeof buf, "{\"pixelsPerUnit\": 100, \"pivot\": [0.5, 0.5], \"border\": [%d, %d, %d, %d]}\n",
                  border.at(0), border.at(1), border.at(2), border.at(3));
    std::ofstream(root_ / (path + ".sprite.json")) << buf;
    ++written_;
}

void Output::Text(const std::string& rel, const std::string& content) {
    // Binary mode keeps line ends as given on every platform.
    std::ofstream f(File(rel), std::ios::binary);
    f << content;
    if (!f) throw std::runtime_error("cannot write " + rel);
    ++written_;
}

void Output::Wav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> b;
    // Bytes go out lowest first by shifting, as the format demands, whatever the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size excludes the first 8 bytes: 4 for the WAVE tag, 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    u32(36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    // Plain PCM, then one channel. The fields after the rate follow from this: two bytes per
    // sample make the byte rate twice the sample rate and the block size 2.
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : samples) {
        // Clamping first keeps the result within 16 bits: 1.5 becomes 32767 and -1 becomes -32767.
        long v = std::lround(std::max(-1.0f, std::min(1.0f, s)) * 32767.0f);
        u16(uint16_t(int16_t(v)));
    }
    std::ofstream f(File(path + ".wav"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    ++written_;
}

Atlas::Atlas(Output& out, const std::string& path, Storage storage) : out_(out), path_(path), storage_(storage) {}
Atlas::~Atlas() {
    // Covers an atlas nobody finished explicitly; the flag prevents a second write.
    if (!finished_) Finish();
}

void Atlas::Add(const std::string& name, const Svg& svg, int ppu, Pivot pivot) {
    AddSurface(name, Render(svg, ppu), ppu, pivot);
}

void Atlas::AddSurface(const std::string& name, SDL_Surface* surface, int ppu, Pivot pivot) {
    const fs::path file = out_.File(path_ + ".atlas/" + name + ".png");
    SavePng(surface, file);
    SDL_FreeSurface(surface);
    Entry entry{name, ppu, pivot};
    // Packed sprites pass through a temporary PNG file, which is read back and deleted so that
    // just its bytes remain in pack_.
    if (storage_ == Storage::Packed) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed before the removal because some platforms refuse to delete an open file.
        in.close();
        fs::remove(file);
        // Taken before the bytes are appended, so it marks where this image starts: after a first
        // image of 500 bytes the second has offset 500.
        entry.offset = pack_.size();
        entry.size = png.size();
        pack_.insert(pack_.end(), png.begin(), png.end());
    }
    entries_.push_back(entry);
    ++out_.written_;
}

void Atlas::Finish() {
    finished_ = true;
    const bool packed = storage_ == Storage::Packed;
    // The pack name written here has to match the file created below.
    std::string j = packed ? "{\"pack\": \"sprites.pack\", \"sprites\": [\n" : "{\"sprites\": [\n";
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        char place[96];
        if (packed)
            std::snprintf(place, sizeof place, "\"offset\": %zu, \"size\": %zu", e.offset, e.size);
        else
            std::snprintf(place, sizeof place, "\"file\": \"%.80s.png\"", e.name.c_str());
        char buf[384];
        // The last entry gets no comma, since JSON does not allow a trailing one.
        std::snprintf(buf, sizeof buf, "  {\"name\": \"%s\", %s, \"pixelsPerUnit\": %d, \"pivot\": [%.3g, %.3g]}%s\n",
                      e.name.c_str(), place, e.ppu, e.pivot.x, e.pivot.y, i + 1 < entries_.size() ? "," : "");
        j += buf;
    }
    j += "]}\n";
    if (packed) {
        std::ofstream pack(out_.File(path_ + ".atlas/sprites.pack"), std::ios::binary);
        pack.write(pack_.data(), std::streamsize(pack_.size()));
    }
    std::ofstream(out_.File(path_ + ".atlas/index.json")) << j;
}

}  // namespace Art
