#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Svg.h"

// Writes the packaged asset tree: sprites (PNG + optional sidecar), atlases, texts and clips.
namespace Art {

struct Pivot {
    float x = 0.5f, y = 0.5f;
};

// Renders an SVG canvas at the pixel size its units give at `ppu` pixels per 100 units.
SDL_Surface* Render(const Svg& svg, int ppu);
int PixelsFor(float units, int ppu);

class Atlas;

class Output {
public:
    explicit Output(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    void Sprite(const std::string& path, const Svg& svg, int ppu = 100, Pivot pivot = {});
    void SpriteSurface(const std::string& path, SDL_Surface* surface, int ppu = 100, Pivot pivot = {});
    // A picture drawn sliced: `border` pixels from each edge (left, bottom, right, top) keep
    // their size when it is stretched.
    void SlicedSprite(const std::string& path, const Svg& svg, const std::vector<int>& border);
    void Text(const std::string& pathWithExtension, const std::string& content);
    void Wav(const std::string& path, const std::vector<float>& samples, int rate = 44100);
    std::filesystem::path File(const std::string& relative);  // creates the parent folders
    int written() const { return written_; }

private:
    friend class Atlas;
    std::filesystem::path root_;
    int written_ = 0;
};

// Collects the sprites of one atlas; Finish writes index.json in insertion order. A packed
// atlas keeps its pictures in one file, "sprites.pack" (the PNGs one after the other, each
// entry naming its offset and size), so the game reads the whole atlas at once.
class Atlas {
public:
    enum class Storage { Files, Packed };
    Atlas(Output& out, const std::string& path, Storage storage = Storage::Files);
    ~Atlas();
    void Add(const std::string& name, const Svg& svg, int ppu = 100, Pivot pivot = {});
    void AddSurface(const std::string& name, SDL_Surface* surface, int ppu = 100, Pivot pivot = {});
    void Finish();

private:
    struct Entry {
        std::string name;
        int ppu;
        Pivot pivot;
        size_t offset = 0, size = 0;  // in the pack
    };
    Output& out_;
    std::string path_;
    Storage storage_;
    std::vector<char> pack_;
    std::vector<Entry> entries_;
    bool finished_ = false;
};

void SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace Art
