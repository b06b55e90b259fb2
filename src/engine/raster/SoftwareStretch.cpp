#include "engine/raster/SoftwareStretch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/os/ParallelSplit.h"
#include "engine/raster/PixelBlend.h"
#include "engine/raster/Texture.h"
#include "engine/raster/VectorBlend.h"

namespace Engine {
namespace {
// SDL's nearest-neighbour scaler refuses sides above this; the copy then draws nothing.
constexpr int kMaxScaledSide = 65535;

// Renderers are never destroyed while the process runs (see Display), so entries stay valid.
struct RendererEntry {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    SDL_Texture* scratch = nullptr;
    int width = 0, height = 0;
    SDL_Surface* target = nullptr;
    bool targetAlpha = true;  // ARGB8888; else XRGB8888, whose top byte SDL's blitters leave 0
};

RendererEntry& EntryFor(SDL_Renderer* renderer) {
    static std::vector<RendererEntry> entries;
    for (RendererEntry& e : entries)
        if (e.renderer == renderer) return e;
    SDL_RendererInfo info{};
    RendererEntry e;
    e.renderer = renderer;
    e.software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    entries.push_back(e);
    return entries.back();
}

SDL_Texture* Scratch(RendererEntry& e, int width, int height) {
    if (e.scratch && e.width == width && e.height == height) return e.scratch;
    if (e.scratch) SDL_DestroyTexture(e.scratch);
    e.scratch = SDL_CreateTexture(e.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    e.width = e.scratch ? width : 0;
    e.height = e.scratch ? height : 0;
    return e.scratch;
}

// Whether the renderer draws 1:1 into its whole output, as the engine sets it up.
bool PlainViewport(SDL_Renderer* renderer, int width, int height) {
    SDL_Rect viewport{};
    float sx = 0, sy = 0;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &sx, &sy);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == width && viewport.h == height && sx == 1.f && sy == 1.f;
}

// The source offset of every step of SDL's scaler (16.16 fixed point, starting half a step
// in) for destination steps `from` .. `from + count - 1` of a side scaled from `src` to `dst`.
void Steps(int src, int dst, int from, int count, int offset, std::vector<int>& out) {
    const uint32_t inc = static_cast<uint32_t>((src << 16) / dst);
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto pos = static_cast<uint32_t>(inc / 2 + static_cast<uint64_t>(from + i) * inc);
        out[static_cast<size_t>(i)] = offset + static_cast<int>(pos >> 16);
    }
}

// Samples columns [i0, i1) x rows [j0, j1) of the visible part into `pixels` (its top left,
// rows `pitch` bytes apart); `columns` and `rows` hold the source texel of each.
void Sample(const Bitmap& b, const std::vector<int>& columns, const std::vector<int>& rows, int i0, int i1, int j0,
            int j1, uint8_t* pixels, int pitch) {
    const size_t rowBytes = static_cast<size_t>(i1 - i0) * 4;
    for (int j = j0; j < j1; ++j) {
        uint8_t* out = pixels + static_cast<ptrdiff_t>(j) * pitch + i0 * 4;
        if (j > j0 && rows[static_cast<size_t>(j)] == rows[static_cast<size_t>(j) - 1]) {
            std::memcpy(out, out - pitch, rowBytes);  // magnified: the same source row again
            continue;
        }
        const uint8_t* in = b.pixels.data() + static_cast<size_t>(rows[static_cast<size_t>(j)]) * b.stride();
        for (int i = i0; i < i1; ++i) std::memcpy(out + (i - i0) * 4, in + columns[static_cast<size_t>(i)] * 4, 4);
    }
}

// The colour and alpha modulation of a texture that blends ("source over"); false otherwise.
bool BlendModulation(SDL_Texture* texture, Modulation& m) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    if (blend != SDL_BLENDMODE_BLEND) return false;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    m = Modulation{r, g, b, a, (r & g & b) != 255, a != 255};
    return true;
}

using BlendFn = uint32_t (*)(const uint8_t*, uint32_t, const Modulation&);

// Steps [first, first + count) that all sample source column `column`: a magnified copy repeats
// each texel over several pixels of a row.
struct ColumnRun {
    int first, count, column;
};
void ColumnRuns(const std::vector<int>& columns, int i0, int i1, std::vector<ColumnRun>& out) {
    out.clear();
    for (int i = i0; i < i1; ++i) {
        const int column = columns[static_cast<size_t>(i)];
        if (!out.empty() && out.back().column == column)
            ++out.back().count;
        else
            out.push_back({i, 1, column});
    }
}

// What one row of a copy does, pixel run by pixel run, so that the rows after it which sample
// the same source row (a magnified copy repeats each) need not look at the texels again.
struct RowOp {
    int first, count;
    int column;  // the texel blended over the run; kRowAbove: the opaque pixels just drawn above
};
constexpr int kRowAbove = -1;

// Blends `runs` of row `j` (its texels from `in`) into `out`, noting what it did in `ops`. A
// texel that stays opaque after modulation gives the same pixel whatever is under it, so its run
// is filled with that one pixel, and the row below may copy it.
template <BlendFn blend>
void FirstRow(uint32_t* out, const uint8_t* in, const std::vector<ColumnRun>& runs, const Modulation& m, uint32_t keep,
              std::vector<RowOp>& ops) {
    ops.clear();
    for (const ColumnRun& run : runs) {
        const uint8_t* texel = in + run.column * 4;
        if (texel[3] == 0) continue;  // clear: the blend keeps what is there
        uint32_t* pixel = out + run.first;
        if (texel[3] == 255 && !m.alpha) {
            std::fill_n(pixel, run.count, blend(texel, 0, m) & keep);
            if (!ops.empty() && ops.back().column == kRowAbove && ops.back().first + ops.back().count == run.first)
                ops.back().count += run.count;
            else
                ops.push_back({run.first, run.count, kRowAbove});
            continue;
        }
        for (int k = 0; k < run.count; ++k) pixel[k] = blend(texel, pixel[k], m) & keep;
        ops.push_back({run.first, run.count, run.column});
    }
}

// A row that samples the same source row as the one just drawn above it.
template <BlendFn blend>
void RepeatedRow(uint32_t* out, int pitch, const uint8_t* in, const std::vector<RowOp>& ops, const Modulation& m,
                 uint32_t keep) {
    for (const RowOp& op : ops) {
        uint32_t* pixel = out + op.first;
        if (op.column == kRowAbove) {
            std::memcpy(pixel, reinterpret_cast<const uint8_t*>(pixel) - pitch, static_cast<size_t>(op.count) * 4);
            continue;
        }
        const uint8_t* texel = in + op.column * 4;
        for (int k = 0; k < op.count; ++k) pixel[k] = blend(texel, pixel[k], m) & keep;
    }
}

// Steps columns [i0, i1) x rows [j0, j1) of a copy: a part of it that is not clear.
struct StepBox {
    int i0, i1, j0, j1;
};

// Asks for texels [x0, x1] of source row `row` to be brought into the cache. The blend waits on
// the texels of each new source row far more than on its arithmetic; asked for a row ahead, they
// come while the row before is blended.
void Prefetch(const Bitmap& b, int row, int x0, int x1) {
    const uint8_t* texels = b.pixels.data() + static_cast<size_t>(row) * b.stride();
    constexpr int kLine = 64;
    for (int at = x0 * 4 & ~(kLine - 1); at <= x1 * 4; at += kLine) __builtin_prefetch(texels + at);
}

// Blends `box` of a copy placed at `at`, one row at a time, eight pixels at a time where the
// processor can. A row that samples the same source row as the one above, all of whose pixels
// came out the same whatever was under them, is a copy of it.
template <BlendFn blend>
void BlendRowsVector(SDL_Surface* surface, SDL_Point at, const Bitmap& b, const std::vector<int>& columns,
                     const std::vector<int>& rows, const StepBox& box, const Modulation& m, uint32_t keep) {
    const int count = box.i1 - box.i0;
    const int* steps = columns.data() + box.i0;
    bool copyable = false;
    for (int j = box.j0; j < box.j1; ++j) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(at.y + j) * surface->pitch) +
                    at.x + box.i0;
        const int row = rows[static_cast<size_t>(j)];
        if (static_cast<size_t>(j) + 1 < rows.size() && rows[static_cast<size_t>(j) + 1] != row)
            Prefetch(b, rows[static_cast<size_t>(j) + 1], steps[0], steps[count - 1]);
        if (copyable && row == rows[static_cast<size_t>(j) - 1]) {
            std::memcpy(out, reinterpret_cast<const uint8_t*>(out) - surface->pitch, static_cast<size_t>(count) * 4);
            continue;
        }
        const uint8_t* in = b.pixels.data() + static_cast<size_t>(row) * b.stride();
        if (blend == &PixelBlend::OverPlain)
            copyable = VectorBlend::PlainRow(out, in, b.width, steps, count);
        else
            copyable = VectorBlend::OverRow(out, in, b.width, steps, count, m, keep);
    }
}

// Blends `runs` of `box` of a copy placed at `at` into an ARGB8888 surface, or (`keep`
// 0x00ffffff) an XRGB8888 one.
template <BlendFn blend>
void BlendRows(SDL_Surface* surface, SDL_Point at, const Bitmap& b, const std::vector<int>& columns,
               const std::vector<ColumnRun>& runs, const std::vector<int>& rows, const StepBox& box,
               const Modulation& m, uint32_t keep) {
    if (VectorBlend::Available()) return BlendRowsVector<blend>(surface, at, b, columns, rows, box, m, keep);
    thread_local std::vector<RowOp> ops;
    for (int j = box.j0; j < box.j1; ++j) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(at.y + j) * surface->pitch) +
                    at.x;
        const int row = rows[static_cast<size_t>(j)];
        const uint8_t* in = b.pixels.data() + static_cast<size_t>(row) * b.stride();
        if (j > box.j0 && row == rows[static_cast<size_t>(j) - 1])
            RepeatedRow<blend>(out, surface->pitch, in, ops, m, keep);
        else
            FirstRow<blend>(out, in, runs, m, keep, ops);
    }
}

// About the work of a few tens of microseconds: less is not worth waking another thread for.
constexpr int kPixelsPerPiece = 32768;

// How SDL turns a copy: it scales the source to the destination's size first (the steps
// `columns` and `rows` of the copy), then walks each row of the box that holds the turned picture
// in 16.16 fixed point, about the destination's centre.
struct TurnSteps {
    int boxX = 0, boxY = 0;  // the box's corner, from the destination's
    double centreX = 0, centreY = 0;
    int sin = 0, cos = 0;       // 16.16
    int width = 0, height = 0;  // of the scaled picture
};

struct QueuedCopy;
using RowsFn = void (*)(const QueuedCopy&, size_t box, SDL_Surface*, const StepBox&);

// A copy whose blend waits to be drawn with the copies after it.
struct QueuedCopy {
    RowsFn blendRows = nullptr;
    SDL_Point at{};
    const Bitmap* bitmap = nullptr;
    std::vector<int> columns, rows;
    TurnSteps turn;  // for a turned copy
    std::vector<StepBox> boxes;
    std::vector<std::vector<ColumnRun>> runs;
    // Where it gives the same pixels whatever was under them (opaque texels, no alpha
    // modulation), on the surface: what it covers there, copies before it need not draw.
    std::vector<SDL_Rect> covers;
    Modulation m{};
    uint32_t keep = 0;
    int top = 0, bottom = 0;  // the surface rows it touches
};

template <BlendFn blend>
void BlendCopyRows(const QueuedCopy& c, size_t box, SDL_Surface* surface, const StepBox& piece) {
    BlendRows<blend>(surface, c.at, *c.bitmap, c.columns, c.runs[box], c.rows, piece, c.m, c.keep);
}

// Narrows [x0, x1] to the steps x at which `start + x * step` (16.16) lands in [0, size).
void KeepInside(int64_t start, int64_t step, int size, int& x0, int& x1) {
    auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const int64_t last = (static_cast<int64_t>(size) << 16) - 1;
    if (step == 0) {
        if (start < 0 || start > last) x1 = x0 - 1;
        return;
    }
    // start + x * step >= 0 and <= last; dividing by a negative step turns both round.
    const int64_t low = step > 0 ? -start : last - start, high = step > 0 ? last - start : -start;
    x0 = static_cast<int>(std::max<int64_t>(x0, -floorDiv(-low, step)));
    x1 = static_cast<int>(std::min<int64_t>(x1, floorDiv(high, step)));
}

// The texels of `count` steps of a walk in 16.16 that stays inside the scaled picture: step k
// takes texel (columns[x >> 16], rows[y >> 16]) with x = x0 + k * stepX, y = y0 + k * stepY.
void GatherWalk(uint32_t* out, int count, const Bitmap& b, const std::vector<int>& columns,
                const std::vector<int>& rows, int x, int stepX, int y, int stepY) {
    const uint8_t* pixels = b.pixels.data();
    const ptrdiff_t stride = b.stride();
    for (int k = 0; k < count; ++k, x += stepX, y += stepY)
        std::memcpy(out + k,
                    pixels + rows[static_cast<size_t>(y >> 16)] * stride + columns[static_cast<size_t>(x >> 16)] * 4,
                    4);
}

// Rows `box` of a turned copy: each pixel takes the texel its step lands on, as SDL's turn does
// (outside the scaled picture it is clear), and the row is then blended as a copy at its own size.
template <BlendFn blend>
void BlendTurnedRows(const QueuedCopy& c, size_t, SDL_Surface* surface, const StepBox& box) {
    constexpr int kHalf = 1 << 15;
    thread_local std::vector<uint32_t> texels;
    thread_local std::vector<int> own;
    const TurnSteps& t = c.turn;
    const Bitmap& b = *c.bitmap;
    const int fixedX = static_cast<int>(t.centreX * 65536.0), fixedY = static_cast<int>(t.centreY * 65536.0);
    for (int j = box.j0; j < box.j1; ++j) {
        const double sx = t.boxX + 0.5 - t.centreX, sy = t.boxY + j + 0.5 - t.centreY;
        const int startX = static_cast<int>((t.cos * sx - t.sin * sy) + fixedX - kHalf);
        const int startY = static_cast<int>((t.sin * sx + t.cos * sy) + fixedY - kHalf);
        int i0 = box.i0, i1 = box.i1 - 1;
        KeepInside(startX, t.cos, t.width, i0, i1);
        KeepInside(startY, t.sin, t.height, i0, i1);
        if (i0 > i1) continue;
        const int count = i1 - i0 + 1;
        texels.resize(static_cast<size_t>(count));
        GatherWalk(texels.data(), count, b, c.columns, c.rows, startX + i0 * t.cos, t.cos, startY + i0 * t.sin, t.sin);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(c.at.y + j) * surface->pitch) +
                    c.at.x + i0;
        for (int k = static_cast<int>(own.size()); k < count; ++k) own.push_back(k);
        if (blend == &PixelBlend::OverSameOrder)
            VectorBlend::SameOrderRow(out, reinterpret_cast<const uint8_t*>(texels.data()), count, own.data(), count);
        else
            VectorBlend::OverRow(out, reinterpret_cast<const uint8_t*>(texels.data()), count, own.data(), count, c.m,
                                 c.keep);
    }
}

// The engine's copies wait here until something else is to draw on the surface or read it.
// They are then drawn together, a band of rows at a time through every copy, the bands shared
// out among the cores: a band stays in the cache through all the layers drawn over it, where
// copy after copy would take the whole screen through memory each time. Each band is drawn by
// one thread, in the order of the copies, so the bytes are those of drawing them one by one.
struct CopyQueue {
    SDL_Surface* surface = nullptr;
    std::vector<QueuedCopy> copies;
    size_t count = 0;
    int top = 0, bottom = 0;
    long long area = 0;
};

CopyQueue& Queue() {
    static CopyQueue queue;
    return queue;
}

// About 130 KB of a 1080-wide surface: with the texels it samples, at home in a core's cache.
constexpr int kBandRows = 32;

// Rows drawn through every copy in turn: a column of them is hidden from a copy where later
// copies cover it on all of them.
constexpr int kHideRows = 8;

// Columns [x0, x1) of the surface.
struct Span {
    int x0, x1;
};

// Adds [x0, x1) to `spans`, which stay sorted and apart.
void AddSpan(std::vector<Span>& spans, int x0, int x1) {
    auto at = std::lower_bound(spans.begin(), spans.end(), x0, [](const Span& s, int x) { return s.x1 < x; });
    auto end = at;
    while (end != spans.end() && end->x0 <= x1) x0 = std::min(x0, end->x0), x1 = std::max(x1, end->x1), ++end;
    at = spans.erase(at, end);
    spans.insert(at, {x0, x1});
}

// Blends rows [g0, g1) of box `b` of copy `c`, leaving out the columns in `hidden`.
void DrawBoxRows(const CopyQueue& q, const QueuedCopy& c, size_t b, int g0, int g1, const std::vector<Span>& hidden) {
    StepBox part = c.boxes[b];
    part.j0 = std::max(part.j0, g0 - c.at.y), part.j1 = std::min(part.j1, g1 - c.at.y);
    if (part.j0 >= part.j1) return;
    int x = c.at.x + part.i0;
    const int end = c.at.x + part.i1;
    auto draw = [&](int x0, int x1) {
        StepBox piece = part;
        piece.i0 = x0 - c.at.x, piece.i1 = x1 - c.at.x;
        c.blendRows(c, b, q.surface, piece);
    };
    for (const Span& s : hidden) {
        if (s.x1 <= x) continue;
        if (s.x0 >= end) break;
        if (s.x0 > x) draw(x, s.x0);
        x = s.x1;
        if (x >= end) return;
    }
    draw(x, end);
}

// The spans in both `a` and `b`, to `out`.
void IntersectSpans(const std::vector<Span>& a, const std::vector<Span>& b, std::vector<Span>& out) {
    out.clear();
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const int x0 = std::max(a[i].x0, b[j].x0), x1 = std::min(a[i].x1, b[j].x1);
        if (x0 < x1) out.push_back({x0, x1});
        (a[i].x1 < b[j].x1) ? ++i : ++j;
    }
}

// Rows [g0, g1) through every copy. What later copies cover on every one of these rows (their
// opaque texels give the same pixels whatever is under them) is left out of the copies before.
// The rows are cut where a cover starts or ends among them; a column is hidden when each piece
// has a cover over it.
void DrawRowGroup(const CopyQueue& q, int g0, int g1) {
    thread_local std::vector<std::vector<Span>> hidden, covered;
    thread_local std::vector<int> cuts;
    thread_local std::vector<Span> all, scratch;  // all: what every piece has covered so far
    if (hidden.size() < q.count) hidden.resize(q.count);
    auto touches = [&](const QueuedCopy& c) { return c.bottom > g0 && c.top < g1; };
    cuts.assign({g0, g1});
    for (size_t k = 0; k < q.count; ++k)
        if (touches(q.copies[k]))
            for (const SDL_Rect& r : q.copies[k].covers)
                for (const int y : {r.y, r.y + r.h})
                    if (y > g0 && y < g1) cuts.push_back(y);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    const size_t pieces = cuts.size() - 1;
    if (covered.size() < pieces) covered.resize(pieces);
    for (size_t p = 0; p < pieces; ++p) covered[p].clear();
    all.clear();
    for (size_t k = q.count; k-- > 0;) {
        const QueuedCopy& c = q.copies[k];
        hidden[k] = all;
        if (!touches(c) || c.covers.empty()) continue;
        bool grew = false;
        for (const SDL_Rect& r : c.covers) {
            if (r.y >= g1 || r.y + r.h <= g0) continue;
            for (size_t p = 0; p < pieces; ++p)
                if (r.y <= cuts[p] && r.y + r.h >= cuts[p + 1]) AddSpan(covered[p], r.x, r.x + r.w), grew = true;
        }
        if (!grew) continue;
        all = covered[0];
        for (size_t p = 1; p < pieces && !all.empty(); ++p) {
            IntersectSpans(all, covered[p], scratch);
            all.swap(scratch);
        }
    }
    for (size_t k = 0; k < q.count; ++k) {
        const QueuedCopy& c = q.copies[k];
        if (!touches(c)) continue;
        for (size_t b = 0; b < c.boxes.size(); ++b) DrawBoxRows(q, c, b, g0, g1, hidden[k]);
    }
}

void DrawBand(const CopyQueue& q, int band, int bandEnd) {
    for (int g0 = band; g0 < bandEnd; g0 += kHideRows) DrawRowGroup(q, g0, std::min(g0 + kHideRows, bandEnd));
}

void DrawQueue() {
    CopyQueue& q = Queue();
    if (q.count == 0) return;
    const int height = q.bottom - q.top;
    const auto minimumRows = static_cast<int>(std::max<long long>(1, height * kPixelsPerPiece / std::max(1LL, q.area)));
    ParallelSplit::Run(height, minimumRows, [&q](int begin, int end) {
        for (int band = q.top + begin; band < q.top + end; band += kBandRows)
            DrawBand(q, band, std::min(band + kBandRows, q.top + end));
    });
    q.count = 0;
    q.area = 0;
}

// Queues the blend of `boxes` of a copy placed at `at`, row by row with `blendRows`.
void QueueCopy(SDL_Surface* surface, RowsFn blendRows, SDL_Point at, const Bitmap& b, const std::vector<int>& columns,
               const std::vector<int>& rows, const std::vector<StepBox>& boxes, const std::vector<StepBox>& covers,
               const Modulation& m, uint32_t keep, const TurnSteps& turn = {}) {
    if (boxes.empty()) return;
    CopyQueue& q = Queue();
    if (q.surface != surface) DrawQueue(), q.surface = surface;
    if (q.copies.size() <= q.count) q.copies.resize(q.count + 1);
    QueuedCopy& c = q.copies[q.count];
    c.blendRows = blendRows;
    c.at = at, c.bitmap = &b, c.m = m, c.keep = keep, c.turn = turn;
    c.columns = columns, c.rows = rows, c.boxes = boxes;
    c.covers.clear();
    for (const StepBox& box : covers)
        c.covers.push_back({at.x + box.i0, at.y + box.j0, box.i1 - box.i0, box.j1 - box.j0});
    if (c.runs.size() < boxes.size()) c.runs.resize(boxes.size());
    c.top = at.y + boxes[0].j0, c.bottom = at.y + boxes[0].j1;
    for (size_t k = 0; k < boxes.size(); ++k) {
        const StepBox& box = boxes[k];
        // The one-pixel rows of a plain copy blend runs of columns (a turned copy has none).
        if (!VectorBlend::Available() && turn.width == 0) ColumnRuns(columns, box.i0, box.i1, c.runs[k]);
        c.top = std::min(c.top, at.y + box.j0), c.bottom = std::max(c.bottom, at.y + box.j1);
        q.area += static_cast<long long>(box.i1 - box.i0) * (box.j1 - box.j0);
    }
    q.top = q.count == 0 ? c.top : std::min(q.top, c.top);
    q.bottom = q.count == 0 ? c.bottom : std::max(q.bottom, c.bottom);
    ++q.count;
}

template <BlendFn blend>
void BlendBoxes(SDL_Surface* surface, SDL_Point at, const Bitmap& b, const std::vector<int>& columns,
                const std::vector<int>& rows, const std::vector<StepBox>& boxes, const std::vector<StepBox>& covers,
                const Modulation& m, uint32_t keep) {
    QueueCopy(surface, &BlendCopyRows<blend>, at, b, columns, rows, boxes, covers, m, keep);
}

uint32_t KeptBits(const RendererEntry& e) { return e.targetAlpha ? 0xffffffffu : 0x00ffffffu; }

// The steps whose source texel lies in [from, to): steps run in source order.
std::pair<int, int> StepRange(const std::vector<int>& steps, int from, int to) {
    auto first = std::lower_bound(steps.begin(), steps.end(), from);
    auto last = std::lower_bound(first, steps.end(), to);
    return {static_cast<int>(first - steps.begin()), static_cast<int>(last - steps.begin())};
}

// Which tiles of a picture a copy's boxes of steps sample.
enum class Tiles { Shown, Opaque };

// The boxes of steps that sample the tiles of `src` that are not wholly clear (clear texels blend
// to nothing), or those that are wholly opaque, cut to the steps `within`. Each kind has a box
// list of its own, valid until the next call for that kind.
const std::vector<StepBox>& TileBoxes(Tiles kind, const Texture& texture, const SDL_Rect& src,
                                      const std::vector<int>& columns, const std::vector<int>& rows,
                                      const StepBox& within) {
    static std::vector<AlphaCoverage::Area> areas;
    static std::vector<StepBox> lists[2];
    std::vector<StepBox>& boxes = lists[kind == Tiles::Opaque];
    const AlphaCoverage::Area texels{src.x, src.y, src.x + src.w, src.y + src.h};
    if (kind == Tiles::Opaque)
        texture.coverage().CoverOpaque(texels, areas);
    else
        texture.coverage().Cover(texels, areas);
    boxes.clear();
    for (const AlphaCoverage::Area& area : areas) {
        auto [i0, i1] = StepRange(columns, area.x0, area.x1);
        auto [j0, j1] = StepRange(rows, area.y0, area.y1);
        i0 = std::max(i0, within.i0), i1 = std::min(i1, within.i1);
        j0 = std::max(j0, within.j0), j1 = std::min(j1, within.j1);
        if (i0 < i1 && j0 < j1) boxes.push_back({i0, i1, j0, j1});
    }
    return boxes;
}

// The boxes of steps over the wholly opaque tiles, where a copy modulated by `m` gives the same
// pixels whatever is under them: none when it is see-through, or when the one-pixel rows draw
// it (they blend runs of whole boxes, so they cannot leave columns out).
const std::vector<StepBox>& CoverBoxes(const Modulation& m, const Texture& texture, const SDL_Rect& src,
                                       const std::vector<int>& columns, const std::vector<int>& rows,
                                       const StepBox& within) {
    static const std::vector<StepBox> none;
    if (m.alpha || !VectorBlend::Available()) return none;
    return TileBoxes(Tiles::Opaque, texture, src, columns, rows, within);
}

// Scales `src` to `d` in one pass as SDL's scaling blitter does (steps counted from the corner of
// `d`), blending only the pixels inside `reach`, over the tiles that are not clear. `unscaled`:
// a copy at its own size, which SDL blits with its plain blitter when it is not modulated.
bool BlendScaled(RendererEntry& entry, const Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& src,
                 const SDL_Rect& d, const SDL_Rect& reach, bool unscaled = false) {
    Modulation m;
    if (!entry.target || !BlendModulation(sdlTexture, m)) return false;
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&d, &reach, &shown)) return true;
    static std::vector<int> columns, rows;
    Steps(src.w, d.w, 0, d.w, src.x, columns);
    Steps(src.h, d.h, 0, d.h, src.y, rows);
    const int si0 = shown.x - d.x, sj0 = shown.y - d.y;
    const StepBox within{si0, si0 + shown.w, sj0, sj0 + shown.h};
    const std::vector<StepBox>& boxes = TileBoxes(Tiles::Shown, texture, src, columns, rows, within);
    const std::vector<StepBox>& covers = CoverBoxes(m, texture, src, columns, rows, within);
    SDL_RenderFlush(entry.renderer);  // what was queued before lands first
    // SDL's plain blitter blends the top byte of an XRGB8888 surface as alpha too.
    if (unscaled && !m.colour && !m.alpha)
        BlendBoxes<PixelBlend::OverPlain>(entry.target, {d.x, d.y}, texture.bitmap(), columns, rows, boxes, covers, m,
                                          0xffffffffu);
    else
        BlendBoxes<PixelBlend::Over>(entry.target, {d.x, d.y}, texture.bitmap(), columns, rows, boxes, covers, m,
                                     KeptBits(entry));
    return true;
}

// A scaled copy wholly on the surface and inside the clip: SDL would scale and blend it in one
// pass; this does the same, pixel for pixel, inside `reach`.
bool DrawInside(RendererEntry& entry, const Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& src,
                const SDL_Rect& d, const SDL_Rect& bounds, const SDL_Rect& reach) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&d, &bounds, &inside) || !SDL_RectEquals(&inside, &d)) return false;
    return BlendScaled(entry, texture, sdlTexture, src, d, reach);
}

// Where SDL's scaled blit lands when the clip `clip` cuts a copy of `src` (of a `texture`-sized
// picture) to `d` on the surface: it cuts both in doubles and rounds them again, so the steps
// start afresh at the cut. False when nothing is left to draw.
bool CutToClip(const SDL_Rect& src, const SDL_Rect& d, const SDL_Rect& clip, const SDL_Rect& texture,
               SDL_Rect& finalSrc, SDL_Rect& finalDst) {
    const double scaleW = static_cast<double>(d.w) / src.w, scaleH = static_cast<double>(d.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    double dx0 = d.x - clip.x, dy0 = d.y - clip.y, dx1 = dx0 + d.w, dy1 = dy0 + d.h;
    if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
    if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleW, dx1 = clip.w;
    if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
    if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleH, dy1 = clip.h;
    dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
    const SDL_Rect roundedSrc{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
                              static_cast<int>(std::round(sx1 - sx0)), static_cast<int>(std::round(sy1 - sy0))};
    const SDL_Rect roundedDst{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
                              static_cast<int>(std::round(dx1 - dx0)), static_cast<int>(std::round(dy1 - dy0))};
    finalSrc = finalDst = SDL_Rect{0, 0, 0, 0};
    SDL_IntersectRect(&texture, &roundedSrc, &finalSrc);
    SDL_IntersectRect(&clip, &roundedDst, &finalDst);
    return finalSrc.w > 0 && finalSrc.h > 0 && finalDst.w > 0 && finalDst.h > 0;
}

// A scaled copy that runs past the surface or the clip: its `visible` part blended straight
// into the surface, as SDL's copy of its temporary surface would, over the tiles that are not
// clear. False when there is no surface to draw into or the copy does not blend.
bool DrawVisible(RendererEntry& entry, const Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& src,
                 const SDL_Rect& d, const SDL_Rect& visible) {
    Modulation m;
    if (!entry.target || !BlendModulation(sdlTexture, m)) return false;
    static std::vector<int> columns, rows;
    Steps(src.w, d.w, visible.x - d.x, visible.w, src.x, columns);
    Steps(src.h, d.h, visible.y - d.y, visible.h, src.y, rows);
    const StepBox within{0, visible.w, 0, visible.h};
    const std::vector<StepBox>& boxes = TileBoxes(Tiles::Shown, texture, src, columns, rows, within);
    const std::vector<StepBox>& covers = CoverBoxes(m, texture, src, columns, rows, within);
    // SDL blends its temporary surface with the scaling blitter's arithmetic when it modulates;
    // else with its plain blitter, which blends the top byte of an XRGB8888 surface as alpha too.
    const bool modulated = m.colour || m.alpha;
    auto* blend = modulated ? &BlendBoxes<PixelBlend::Over> : &BlendBoxes<PixelBlend::OverPlain>;
    SDL_RenderFlush(entry.renderer);
    blend(entry.target, {visible.x, visible.y}, texture.bitmap(), columns, rows, boxes, covers, m,
          modulated ? KeptBits(entry) : 0xffffffffu);
    return true;
}

// The box that holds a copy of `width` x `height` pixels turned by `angle` degrees about
// (`cx`, `cy`) from its corner, from that corner, as SDL sizes it: the corner pixels' centres
// turned, then out to whole pixels. `turn` takes the steps SDL walks it with.
SDL_Rect TurnedBox(int width, int height, double angle, double cx, double cy, TurnSteps& turn) {
    constexpr double kPi = 3.14159265358979323846;
    const double radians = angle * (kPi / 180.0), sine = std::sin(radians), cosine = std::cos(radians);
    const double xs[] = {0.5 - cx, width - 0.5 - cx}, ys[] = {0.5 - cy, height - 0.5 - cy};
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    for (const double x : xs)
        for (const double y : ys) {
            const double tx = x * cosine - y * sine, ty = x * sine + y * cosine;
            x0 = first ? tx : std::min(x0, tx), x1 = first ? tx : std::max(x1, tx);
            y0 = first ? ty : std::min(y0, ty), y1 = first ? ty : std::max(y1, ty);
            first = false;
        }
    const int left = static_cast<int>(std::floor(x0 + cx)), right = static_cast<int>(std::ceil(x1 + cx));
    const int top = static_cast<int>(std::floor(y0 + cy)), bottom = static_cast<int>(std::ceil(y1 + cy));
    // Its walk turns the other way: from the box back into the picture.
    turn.sin = static_cast<int>(-sine * 65536.0), turn.cos = static_cast<int>(cosine * 65536.0);
    turn.boxX = left, turn.boxY = top, turn.centreX = cx, turn.centreY = cy;
    turn.width = width, turn.height = height;
    return {left, top, right - left, bottom - top};
}

// Whether SDL would turn this copy as TurnedBox and BlendTurnedRows do: it takes other ways for
// right angles, for a whole picture at its own size (turned without the scaling step), for
// smooth sampling and for sizes that are not sensible.
bool TurnsLikeSdl(SDL_Texture* sdlTexture, const Bitmap& bitmap, const SDL_Rect& src, const SDL_Rect& d, double angle) {
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    if (!std::isfinite(angle) || std::fabs(angle) > 1e6 || static_cast<int>(angle / 90) == angle / 90) return false;
    if (SDL_GetTextureScaleMode(sdlTexture, &mode) != 0 || mode != SDL_ScaleModeNearest) return false;
    constexpr int kMaxSide = 8192;  // keeps SDL's 16.16 walk clear of overflow
    if (d.w <= 0 || d.h <= 0 || d.w > kMaxSide || d.h > kMaxSide || src.w > kMaxSide || src.h > kMaxSide) return false;
    const bool whole = src.x == 0 && src.y == 0 && src.w == bitmap.width && src.h == bitmap.height;
    return !(whole && src.w == d.w && src.h == d.h);
}

// Takes `surface` as the target when its pixels can be written as SDL's blitters write them.
void UseTarget(RendererEntry& e, SDL_Surface* surface) {
    const Uint32 format = surface ? surface->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    const bool usable =
        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(surface);
    e.target = usable ? surface : nullptr;
    e.targetAlpha = format == SDL_PIXELFORMAT_ARGB8888;
}

// A software renderer on a window draws into the window's surface, which SDL makes anew when the
// window changes size: the target follows it.
RendererEntry& Current(RendererEntry& e) {
    if (SDL_Window* window = e.software ? SDL_RenderGetWindow(e.renderer) : nullptr)
        UseTarget(e, SDL_GetWindowSurface(window));
    return e;
}
}  // namespace

void SoftwareStretch::SetTarget(SDL_Renderer* renderer, SDL_Surface* surface) {
    DrawQueue();
    UseTarget(EntryFor(renderer), surface);
}

void SoftwareStretch::DrawQueued() { DrawQueue(); }

bool SoftwareStretch::IsSoftware(SDL_Renderer* renderer) { return renderer && EntryFor(renderer).software; }

bool SoftwareStretch::DrawsDirectly(SDL_Renderer* renderer) {
    return renderer && EntryFor(renderer).software && Current(EntryFor(renderer)).target;
}

bool SoftwareStretch::DrawTurned(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* sdlTexture,
                                 const SDL_Rect& source, const SDL_FRect& dst, double angle, bool mirrored,
                                 const SDL_Rect* clip, const SDL_Rect* limit) {
    RendererEntry& entry = Current(EntryFor(renderer));
    const Bitmap& bitmap = texture.bitmap();
    Modulation m;
    if (!entry.software || !entry.target || bitmap.channels != 4 || bitmap.empty() || !BlendModulation(sdlTexture, m))
        return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || !PlainViewport(renderer, outW, outH)) return false;
    const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    SDL_Rect src{};
    if (!SDL_IntersectRect(&source, &whole, &src)) return true;
    // What SDL hands its software renderer: the destination truncated to whole pixels, the
    // centre of the one asked for.
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    if (!TurnsLikeSdl(sdlTexture, bitmap, src, d, angle)) return false;
    TurnSteps turn;
    const SDL_Rect box = TurnedBox(d.w, d.h, angle, dst.w / 2.0f, dst.h / 2.0f, turn);
    if (box.w <= 0 || box.h <= 0) return false;
    // SDL blits the turned picture at its own size, cut to the clip.
    SDL_Rect reach{0, 0, outW, outH}, shown{};
    const SDL_Rect placed{d.x + box.x, d.y + box.y, box.w, box.h};
    if ((clip && !SDL_IntersectRect(&reach, clip, &reach)) || (limit && !SDL_IntersectRect(&reach, limit, &reach)) ||
        !SDL_IntersectRect(&placed, &reach, &shown))
        return true;
    static std::vector<int> columns, rows;
    Steps(src.w, d.w, 0, d.w, src.x, columns);
    Steps(src.h, d.h, 0, d.h, src.y, rows);
    if (mirrored) std::reverse(columns.begin(), columns.end());
    static std::vector<StepBox> boxes(1);
    static const std::vector<StepBox> noCovers;
    boxes[0] = {shown.x - placed.x, shown.x + shown.w - placed.x, shown.y - placed.y, shown.y + shown.h - placed.y};
    // SDL blits the turned picture (ARGB8888) with the scaling blitter's arithmetic when it
    // modulates, else with the plain one between surfaces of one channel order.
    const bool modulated = m.colour || m.alpha;
    SDL_RenderFlush(entry.renderer);
    QueueCopy(entry.target,
              modulated ? &BlendTurnedRows<PixelBlend::Over> : &BlendTurnedRows<PixelBlend::OverSameOrder>,
              {placed.x, placed.y}, bitmap, columns, rows, boxes, noCovers, m,
              modulated ? KeptBits(entry) : 0xffffffffu, turn);
    return true;
}

bool SoftwareStretch::Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* sdlTexture,
                           const SDL_Rect& source, const SDL_FRect& dst, const SDL_Rect* clip, const SDL_Rect* limit) {
    RendererEntry& entry = Current(EntryFor(renderer));
    const Bitmap& bitmap = texture.bitmap();
    if (!entry.software || bitmap.channels != 4 || bitmap.empty()) return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || !PlainViewport(renderer, outW, outH)) return false;
    // What SDL_RenderCopyF hands the software renderer: the source cut to the texture, the
    // destination truncated to whole pixels.
    const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    const SDL_FRect screen{0, 0, static_cast<float>(outW), static_cast<float>(outH)};
    SDL_Rect src{};
    if (!SDL_IntersectRect(&source, &whole, &src) || !SDL_HasIntersectionF(&dst, &screen)) return true;
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    const bool scaled = src.w != d.w || src.h != d.h;
    const bool pastEdge = d.x < 0 || d.y < 0 || d.x + d.w > outW || d.y + d.h > outH;
    if (d.w <= 0 || d.h <= 0 || src.w >= 32768 || src.h >= 32768) return false;
    if (scaled && (d.w > kMaxScaledSide || d.h > kMaxScaledSide)) return pastEdge;
    SDL_Rect visible{}, bounds{0, 0, outW, outH};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return true;
    // `bounds` decides how SDL would draw the copy; `reach` is what this draw may touch.
    SDL_Rect reach = bounds;
    if (limit && !SDL_IntersectRect(&reach, limit, &reach)) return true;
    // A copy at its own size: SDL blits it cut to the clip, one step a texel.
    if (!scaled) return BlendScaled(entry, texture, sdlTexture, src, d, reach, true);
    if (!pastEdge) {
        if (DrawInside(entry, texture, sdlTexture, src, d, bounds, reach)) return true;
        if (!limit) return false;
        SDL_Rect cutSrc{}, cutDst{}, shown{};
        if (!CutToClip(src, d, bounds, whole, cutSrc, cutDst)) return true;
        // SDL cuts the copy at the clip itself; a limit that cuts it further would move its steps.
        if (SDL_IntersectRect(&cutDst, limit, &shown) && SDL_RectEquals(&shown, &cutDst)) return false;
        return BlendScaled(entry, texture, sdlTexture, cutSrc, cutDst, reach);
    }
    if (!SDL_IntersectRect(&d, &reach, &visible)) return true;
    if (DrawVisible(entry, texture, sdlTexture, src, d, visible)) return true;
    SDL_Texture* scratch = Scratch(entry, outW, outH);
    void* pixels = nullptr;
    int pitch = 0;
    if (!scratch || SDL_LockTexture(scratch, &visible, &pixels, &pitch) != 0) return false;
    static std::vector<int> columns, rows;
    static std::vector<SDL_Rect> parts;
    Steps(src.w, d.w, visible.x - d.x, visible.w, src.x, columns);
    Steps(src.h, d.h, visible.y - d.y, visible.h, src.y, rows);
    // Only the parts that show something are sampled and drawn.
    parts.clear();
    for (const StepBox& box : TileBoxes(Tiles::Shown, texture, src, columns, rows, {0, visible.w, 0, visible.h})) {
        Sample(bitmap, columns, rows, box.i0, box.i1, box.j0, box.j1, static_cast<uint8_t*>(pixels), pitch);
        parts.push_back({visible.x + box.i0, visible.y + box.j0, box.i1 - box.i0, box.j1 - box.j0});
    }
    SDL_UnlockTexture(scratch);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(sdlTexture, &r, &g, &b);
    SDL_GetTextureAlphaMod(sdlTexture, &a);
    SDL_GetTextureBlendMode(sdlTexture, &blend);
    SDL_SetTextureColorMod(scratch, r, g, b);
    SDL_SetTextureAlphaMod(scratch, a);
    SDL_SetTextureBlendMode(scratch, blend);
    DrawQueue();
    for (const SDL_Rect& part : parts) SDL_RenderCopy(renderer, scratch, &part, &part);
    return true;
}

}  // namespace Engine
