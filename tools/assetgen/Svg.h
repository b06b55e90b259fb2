#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Vector art as SVG text, in the house style: every shape gets its fill, one soft shade, one soft
// highlight and an outline that is a darker shade of its own fill (never black).
namespace Art {

struct Color {
    float r = 0, g = 0, b = 0;
};
Color Rgb(uint32_t hex);
Color Mix(Color a, Color b, float t);
Color Darker(Color c, float t = 0.45f);  // towards a warm dark brown
Color Lighter(Color c, float t = 0.4f);  // towards white
std::string Hex(Color c);

struct Pt {
    float x = 0, y = 0;
};

// Path text builder: Path().M(0,0).L(10,0).Z().str()
class Path {
public:
    Path& M(float x, float y);
    Path& L(float x, float y);
    Path& Q(float cx, float cy, float x, float y);
    Path& C(float c1x, float c1y, float c2x, float c2y, float x, float y);
    Path& A(float rx, float ry, float rot, int large, int sweep, float x, float y);
    Path& Z();
    const std::string& str() const { return d_; }
    // Smooth closed curve through the points (Catmull-Rom turned into cubic Beziers).
    static std::string Blob(const std::vector<Pt>& pts, float tension = 1.0f);
    static std::string Smooth(const std::vector<Pt>& pts, float tension = 1.0f);  // open curve
    static std::string Poly(const std::vector<Pt>& pts);                          // closed polygon
    static std::string Ellipse(float cx, float cy, float rx, float ry);
    static std::string RoundRect(float x, float y, float w, float h, float r);
    static std::string Star(float cx, float cy, float outer, float inner, int points, float rotDeg = -90);
    static std::string Heart(float cx, float cy, float size);

private:
    std::string d_;
};

struct Style {
    bool shade = true;
    bool highlight = true;
    bool outline = true;
    float opacity = 1.0f;
    float outlineScale = 1.0f;  // relative to the canvas' outline width
    bool hasOutlineColor = false;
    Color outlineColor;
};
Style Flat();       // fill only
Style NoOutline();  // fill, shade and highlight
Style OutlineColor(Color c);

class Svg {
public:
    Svg(float x0, float y0, float w, float h);

    float x0() const { return x0_; }
    float y0() const { return y0_; }
    float width() const { return w_; }
    float height() const { return h_; }

    // Outline width in user units; scaled drawings set it so that outlines stay even.
    float outline = 3.0f;

    Svg& Shape(const std::string& d, Color fill, const Style& s = {});
    Svg& Ellipse(float cx, float cy, float rx, float ry, Color fill, const Style& s = {});
    Svg& Circle(float cx, float cy, float r, Color fill, const Style& s = {});
    Svg& Stroke(const std::string& d, Color c, float width, float opacity = 1.0f);
    // Fill with a gradient defined in the document (see Gradient).
    Svg& GradientFill(const std::string& d, const std::string& gradientId, float opacity = 1.0f);
    std::string LinearGradient(Color a, float aOpacity, Color b, float bOpacity, bool vertical = true);
    std::string RadialGradient(Color a, float aOpacity, Color b, float bOpacity);
    Svg& Raw(const std::string& text);
    Svg& Push(const std::string& transform);
    Svg& Pop();
    Svg& MirrorX(float axis);  // Push a mirror about the vertical line x = axis

    std::string Document(int pixelWidth, int pixelHeight) const;

private:
    float x0_, y0_, w_, h_;
    std::string defs_;
    std::string body_;
    int gradients_ = 0;
};

}  // namespace Art
