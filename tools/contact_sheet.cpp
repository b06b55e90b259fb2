// contact_sheet: draws every sprite of an atlas or a folder onto one labelled PNG for review.
//   contact_sheet <atlas dir (…/X.atlas) | folder of PNGs> <out.png> [cell size, default 200]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Fonts.h"

namespace fs = std::filesystem;

// One cell of the sheet. The main loop decodes the packed bytes when there are any and otherwise
// loads the file, so a lister need fill only one of the two.
struct Item {
    std::string label;
    fs::path file;
    std::string packed;  // the PNG's bytes, for a sprite of a packed atlas
};

// A packed atlas names its pack in the index; each sprite names its offset and size in it.
static std::vector<Item> ListAtlas(const fs::path& dir) {
    std::vector<Item> items;
    std::ifstream in(dir / "index.json");
    // With exceptions turned off, a missing or malformed index gives a discarded value, and the
    // empty list returned below makes main report that no sprites were found.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("sprites")) return items;
    std::string pack;
    // The pack is optional. Without it the buffer stays empty, no sprite with a size passes the
    // range check below, and each one falls back to its own file.
    if (j.contains("pack") && j["pack"].is_string()) {
        std::ifstream bytes(dir / j["pack"].get<std::string>(), std::ios::binary);
        pack.assign(std::istreambuf_iterator<char>(bytes), std::istreambuf_iterator<char>());
    }
    for (const auto& s : j["sprites"]) {
        Item item{s.value("name", "?"), dir / s.value("file", ""), {}};
        const size_t offset = s.value("offset", size_t(0)), size = s.value("size", size_t(0));
        // Testing the offset first keeps the subtraction from wrapping below zero, and subtracting
        // avoids an overflow in offset + size. With a pack of 1000 bytes, offset 900 and size 200
        // fail, as only 100 bytes remain.
        if (size > 0 && offset <= pack.size() && size <= pack.size() - offset) item.packed = pack.substr(offset, size);
        items.push_back(std::move(item));
    }
    return items;
}

static std::vector<Item> ListFolder(const fs::path& dir) {
    std::vector<Item> items;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ".png") {
            // The label keeps the subfolder but drops the extension, so hair/a.png shows as hair/a
            // and equal file names in different folders stay distinct.
            items.push_back({fs::relative(e.path(), dir).replace_extension().string(), e.path(), {}});
        }
    }
    // Directory iteration has no fixed order; sorting by label keeps the layout the same from run
    // to run.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.label < b.label; });
    return items;
}

static void Fill(SDL_Surface* s, SDL_Rect r, Uint8 v) { SDL_FillRect(s, &r, SDL_MapRGBA(s->format, v, v, v, 255)); }

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <atlas dir | folder> <out.png> [cell size]\n", argv[0]);
        return 2;
    }
    const fs::path src = argv[1];
    if (!fs::is_directory(src)) {
        std::fprintf(stderr, "%s is not a folder\n", src.string().c_str());
        return 1;
    }
    // Text that isn't a number reads as 0 and so becomes 64. The lower limit also keeps the cell -
    // 8 used for scaling positive.
    const int cell = argc > 3 ? std::max(64, std::atoi(argv[3])) : 200;
    // The presence of index.json alone decides whether the folder is read as an atlas.
    std::vector<Item> items = fs::exists(src / "index.json") ? ListAtlas(src) : ListFolder(src);
    if (items.empty()) {
        std::fprintf(stderr, "no sprites found in %s\n", src.string().c_str());
        return 1;
    }
    const int label = 22, cols = std::min<int>(8, int(items.size()));
    // Rounds up so that a part-filled last row gets its space: 19 items in 8 columns give (19 + 7)
    // / 8 = 3 rows. The list isn't empty here, so cols is at least 1.
    const int rows = (int(items.size()) + cols - 1) / cols;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + label), 32, SDL_PIXELFORMAT_ABGR8888);
    Fill(sheet, {0, 0, sheet->w, sheet->h}, 250);
    TTF_Init();
    Art::FontFile ff = Art::FindFont("Andika");
    TTF_Font* font = TTF_OpenFontIndex(ff.path.c_str(), 14, ff.index);
    for (size_t i = 0; i < items.size(); ++i) {
        // Cells fill row by row, each with a label strip beneath. At cell size 200, item 10 of a
        // full-width sheet lands in column 2, row 1, at (400, 222).
        const int cx = int(i % cols) * cell, cy = int(i / cols) * (cell + label);
        // A checkerboard shows where a sprite is transparent.
        for (int y = 0; y < cell; y += 16)
            for (int x = 0; x < cell; x += 16) Fill(sheet, {cx + x, cy + y, 16, 16}, ((x + y) / 16) % 2 ? 225 : 240);
        // The packed bytes are read in place from the item, which outlives the load; the final 1
        // makes the loader close the stream.
        SDL_Surface* img =
            items[i].packed.empty()
                ? IMG_Load(items[i].file.string().c_str())
                : IMG_Load_RW(SDL_RWFromConstMem(items[i].packed.data(), int(items[i].packed.size())), 1);
        std::string text = items[i].label;
        if (img) {
            // The stretch below needs source and target in the same 32-bit format, whatever the
            // PNG held.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(img);
            // Fits the sprite with a 4 pixel margin and never enlarges it. In a 200 cell, a 384x96
            // sprite gets k = 192 / 384 = 0.5 and is drawn at 96 / 2 = 48 high.
            const float k = std::min(1.0f, std::min(float(cell - 8) / rgba->w, float(cell - 8) / rgba->h));
            // At least one pixel each way, so a very thin sprite doesn't shrink to nothing.
            const int w = std::max(1, int(rgba->w * k)), h = std::max(1, int(rgba->h * k));
            SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
            SDL_SoftStretchLinear(rgba, nullptr, scaled, nullptr);
            // Blending lets the checkerboard show through the transparent parts.
            SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
            SDL_Rect at{cx + (cell - w) / 2, cy + (cell - h) / 2, w, h};
            SDL_BlitSurface(scaled, nullptr, sheet, &at);
            // Gives the sprite's own size, not the size it was scaled to here.
            text += " " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h);
            SDL_FreeSurface(scaled);
            SDL_FreeSurface(rgba);
        } else {
            text += " (broken)";
        }
        // Without a font the sheet is still drawn, just unlabelled.
        if (font) {
            SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{60, 40, 40, 255});
            if (t) {
                // Cuts a long label off at the cell's edge so that it can't run into the next one.
                SDL_Rect src{0, 0, std::min(t->w, cell - 4), t->h};
                SDL_Rect at{cx + 2, cy + cell + 2, src.w, src.h};
                SDL_BlitSurface(t, &src, sheet, &at);
                SDL_FreeSurface(t);
            }
        }
    }
    if (font) TTF_CloseFont(font);
    if (IMG_SavePNG(sheet, argv[2]) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    // The count includes sprites marked as broken, which don't change the exit code.
    std::printf("%s: %zu sprites\n", argv[2], items.size());
    SDL_FreeSurface(sheet);
    return 0;
}
