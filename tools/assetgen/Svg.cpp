/*
 * Builds SVG documents as plain text. Path methods append drawing commands to one string, which
 * Svg methods wrap into elements: gradients collect in defs_, painted elements in body_, and
 * Document joins both under the root element. Elements paint in call order, so later ones cover
 * earlier ones. A gradient must be created before its id can be used, and each Push or MirrorX
 * needs a matching Pop before Document is called.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Art {

namespace {
std::string N(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A value such as -0.001 prints as -0.00 and is stripped down to -0.
    if (s == "-0") s = "0";
    return s;
}
const Color kWarmDark = {58, 28, 22};
}  // namespace

Color Rgb(uint32_t hex) { return {float((hex >> 16) & 255), float((hex >> 8) & 255), float(hex & 255)}; }
// t is not limited: outside 0 to 1 the result runs past a or b, and Hex clamps it later.
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Color Darker(Color c, float t) { return Mix(c, kWarmDark, t); }
Color Lighter(Color c, float t) { return Mix(c, {255, 255, 255}, t); }
std::string Hex(Color c) {
    // Clamping first keeps each channel at two digits: 255 becomes int(255.5) = 255. The buffer
    // fits exactly the # sign, six digits and the terminator.
    auto clamp = [](float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", clamp(c.r), clamp(c.g), clamp(c.b));
    return buf;
}

Path& Path::M(float x, float y) {
    d_ += "M" + N(x) + " " + N(y) + " ";
    return *this;
}
Path& Path::L(float x, float y) {
    d_ += "L" + N(x) + " " + N(y) + " ";
    return *this;
}
Path& Path::Q(float cx, float cy, float x, float y) {
    d_ += "Q" + N(cx) + " " + N(cy) + " " + N(x) + " " + N(y) + " ";
    return *this;
}
Path& Path::C(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    d_ += "C" + N(c1x) + " " + N(c1y) + " " + N(c2x) + " " + N(c2y) + " " + N(x) + " " + N(y) + " ";
    return *this;
}
Path& Path::A(float rx, float ry, float rot, int large, int sweep, float x, float y) {
    d_ += "A" + N(rx) + " " + N(ry) + " " + N(rot) + " " + std::to_string(large) + " " + std::to_string(sweep) + " " +
          N(x) + " " + N(y) + " ";
    return *this;
}
Path& Path::Z() {
    d_ += "Z ";
    return *this;
}

// Turns each segment p1 to p2 into one cubic whose handles follow the neighbouring points: the one
// at p1 is offset by (p2 - p0) * t / 6. Tension 0 puts the handles on the points and gives
// straight lines. Fewer than two points give an empty string.
static std::string CatmullRom(const std::vector<Pt>& p, bool closed, float t) {
    const size_t n = p.size();
    if (n < 2) return "";
    Path path;
    path.M(p[0].x, p[0].y);
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        auto at = [&](long k) {
            // Wraps around: with 5 points, k = -1 gives (-1 + 5) % 5 = 4. Adding n is needed
            // because % keeps the minus sign.
            if (closed) return p[(k % long(n) + long(n)) % long(n)];
            // An open curve has no neighbour beyond its ends, so the end point stands in for it.
            return p[std::clamp<long>(k, 0, long(n) - 1)];
        };
        Pt p0 = at(long(i) - 1), p1 = at(long(i)), p2 = at(long(i) + 1), p3 = at(long(i) + 2);
        float k = t / 6.0f;
        path.C(p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k,
               p2.x, p2.y);
    }
    if (closed) path.Z();
    return path.str();
}
std::string Path::Blob(const std::vector<Pt>& pts, float tension) { return CatmullRom(pts, true, tension); }
std::string Path::Smooth(const std::vector<Pt>& pts, float tension) { return CatmullRom(pts, false, tension); }
std::string Path::Poly(const std::vector<Pt>& pts) {
    Path p;
    for (size_t i = 0; i < pts.size(); ++i) i == 0 ? p.M(pts[i].x, pts[i].y) : p.L(pts[i].x, pts[i].y);
    return p.Z().str();
}
std::string Path::Ellipse(float cx, float cy, float rx, float ry) {
    Path p;
    // Two half arcs, because SVG draws nothing for an arc that ends where it starts.
    p.M(cx - rx, cy).A(rx, ry, 0, 1, 0, cx + rx, cy).A(rx, ry, 0, 1, 0, cx - rx, cy).Z();
    return p.str();
}
std::string Path::RoundRect(float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would make the edges run backwards: for 76 by 58, a
    // radius of 40 becomes 29.
    r = std::min({r, w / 2, h / 2});
    Path p;
    p.M(x + r, y).L(x + w - r, y).Q(x + w, y, x + w, y + r).L(x + w, y + h - r).Q(x + w, y + h, x + w - r, y + h);
    p.L(x + r, y + h).Q(x, y + h, x, y + h - r).L(x, y + r).Q(x, y, x + r, y).Z();
    return p.str();
}
std::string Path::Star(float cx, float cy, float outer, float inner, int points, float rotDeg) {
    std::vector<Pt> v;
    // Outer and inner corners alternate, 180 / points degrees apart, so 36 for five points. The
    // default rotation of -90 puts the first tip at the top, as y grows downward.
    for (int i = 0; i < points * 2; ++i) {
        float a = (rotDeg + i * 180.0f / points) * float(M_PI) / 180.0f;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Poly(v);
}
// s scales the whole heart: the lower tip lies 0.35 s below cy, the notch 0.25 s above it and the
// sides 0.5 s out. The left half runs up to the notch, the right half mirrors it back down.
std::string Path::Heart(float cx, float cy, float s) {
    Path p;
    p.M(cx, cy + 0.35f * s);
    p.C(cx - 0.1f * s, cy + 0.25f * s, cx - 0.5f * s, cy + 0.05f * s, cx - 0.5f * s, cy - 0.18f * s);
    p.C(cx - 0.5f * s, cy - 0.45f * s, cx - 0.12f * s, cy - 0.5f * s, cx, cy - 0.25f * s);
    p.C(cx + 0.12f * s, cy - 0.5f * s, cx + 0.5f * s, cy - 0.45f * s, cx + 0.5f * s, cy - 0.18f * s);
    p.C(cx + 0.5f * s, cy + 0.05f * s, cx + 0.1f * s, cy + 0.25f * s, cx, cy + 0.35f * s);
    return p.Z().str();
}

Style Flat() {
    Style s;
    s.shade = s.highlight = s.outline = false;
    return s;
}
Style NoOutline() {
    Style s;
    s.outline = false;
    return s;
}
Style OutlineColor(Color c) {
    Style s;
    s.hasOutlineColor = true;
    s.outlineColor = c;
    return s;
}

// Shape refers to these gradients by the ids shade and hilite, so every document defines them.
Svg::Svg(float x0, float y0, float w, float h) : x0_(x0), y0_(y0), w_(w), h_(h) {
    // Shared overlays in each shape's own bounding box: shade low, highlight upper left.
    defs_ +=
        "<linearGradient id=\"shade\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
        "<stop offset=\"45%\" stop-color=\"#3a1c16\" stop-opacity=\"0\"/>"
        "<stop offset=\"100%\" stop-color=\"#3a1c16\" stop-opacity=\"0.22\"/></linearGradient>";
    defs_ +=
        "<radialGradient id=\"hilite\" cx=\"34%\" cy=\"28%\" r=\"38%\">"
        "<stop offset=\"0%\" stop-color=\"#ffffff\" stop-opacity=\"0.5\"/>"
        "<stop offset=\"100%\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>";
}

// Paints the same path up to four times, with the outline last so that the overlays do not tint
// it. Opacity applies to each layer separately, so the layers of a translucent shape show through
// one another.
Svg& Svg::Shape(const std::string& d, Color fill, const Style& s) {
    const std::string op = s.opacity < 1.0f ? " opacity=\"" + N(s.opacity) + "\"" : "";
    body_ += "<path d=\"" + d + "\" fill=\"" + Hex(fill) + "\"" + op + "/>";
    if (s.shade) body_ += "<path d=\"" + d + "\" fill=\"url(#shade)\"" + op + "/>";
    if (s.highlight) body_ += "<path d=\"" + d + "\" fill=\"url(#hilite)\"" + op + "/>";
    if (s.outline) {
        Color oc = s.hasOutlineColor ? s.outlineColor : Darker(fill, 0.55f);
        body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Hex(oc) + "\" stroke-width=\"" +
                 N(outline * s.outlineScale) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" + op + "/>";
    }
    return *this;
}
Svg& Svg::Ellipse(float cx, float cy, float rx, float ry, Color fill, const Style& s) {
    return Shape(Path::Ellipse(cx, cy, rx, ry), fill, s);
}
Svg& Svg::Circle(float cx, float cy, float r, Color fill, const Style& s) { return Ellipse(cx, cy, r, r, fill, s); }
Svg& Svg::Stroke(const std::string& d, Color c, float width, float opacity) {
    body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Hex(c) + "\" stroke-width=\"" + N(width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" +
             (opacity < 1.0f ? " opacity=\"" + N(opacity) + "\"" : std::string()) + "/>";
    return *this;
}
Svg& Svg::GradientFill(const std::string& d, const std::string& id, float opacity) {
    body_ += "<path d=\"" + d + "\" fill=\"url(#" + id + ")\"" +
             (opacity < 1.0f ? " opacity=\"" + N(opacity) + "\"" : std::string()) + "/>";
    return *this;
}
// The counter is shared with RadialGradient, so ids stay unique within one Svg: g0, g1 and so on.
std::string Svg::LinearGradient(Color a, float ao, Color b, float bo, bool vertical) {
    std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<linearGradient id=\"" + id + "\" x1=\"0%\" y1=\"0%\" x2=\"" + (vertical ? "0%" : "100%") + "\" y2=\"" +
             (vertical ? "100%" : "0%") + "\"><stop offset=\"0%\" stop-color=\"" + Hex(a) + "\" stop-opacity=\"" +
             N(ao) + "\"/><stop offset=\"100%\" stop-color=\"" + Hex(b) + "\" stop-opacity=\"" + N(bo) +
             "\"/></linearGradient>";
    return id;
}
std::string Svg::RadialGradient(Color a, float ao, Color b, float bo) {
    std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<radialGradient id=\"" + id + "\" cx=\"50%\" cy=\"50%\" r=\"50%\"><stop offset=\"0%\" stop-color=\"" +
             Hex(a) + "\" stop-opacity=\"" + N(ao) + "\"/><stop offset=\"100%\" stop-color=\"" + Hex(b) +
             "\" stop-opacity=\"" + N(bo) + "\"/></radialGradient>";
    return id;
}
Svg& Svg::Raw(const std::string& text) {
    body_ += text;
    return *this;
}
Svg& Svg::Push(const std::string& transform) {
    body_ += "<g transform=\"" + transform + "\">";
    return *this;
}
Svg& Svg::Pop() {
    body_ += "</g>";
    return *this;
}
// Maps x to 2 * axis - x: with an axis of 80, 44 lands on 116.
Svg& Svg::MirrorX(float axis) { return Push("matrix(-1 0 0 1 " + N(2 * axis) + " 0)"); }

// The viewBox is in user units and pw and ph are pixels, so one drawing can be written at several
// resolutions.
std::string Svg::Document(int pw, int ph) const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pw) + "\" height=\"" +
           std::to_string(ph) + "\" viewBox=\"" + N(x0_) + " " + N(y0_) + " " + N(w_) + " " + N(h_) + "\"><defs>" +
           defs_ + "</defs>" + body_ + "</svg>";
}

}  // namespace Art
