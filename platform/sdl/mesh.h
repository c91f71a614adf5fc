// Triangle meshes for SDL_RenderGeometry: pictures as bilinear grids (so bent corners and filters deform them
// smoothly), shapes as filled triangles. Vertex colours are premultiplied, like every texture.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/display/display.h"

namespace platform {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

SDL_Color premultiplied(Color c, float opacity = 1);

struct QuadSpec {
    std::array<Point, 4> corners;          // local: 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the part of the texture shown
    Color color;                           // tint; its alpha times the opacity
    float opacity = 1;
    const Filter* filter = nullptr;
    double timeMs = 0;              // for wobble
    Bounds filterArea{0, 0, 1, 1};  // where the quad lies in the filtered picture (a label on a placeholder)
};

// A picture's quad, mapped by toTarget. A plain parallelogram is two triangles; bent corners and filters
// get a grid whose texture coordinates are spread evenly, so a trapezoid shows no kink along its diagonal.
void appendQuad(Mesh& mesh, const QuadSpec& quad, const Affine& toTarget);

// How far a filter may move a picture's pixels outside its quad, in local units.
float filterMargin(const Filter& filter);

// A filled outline (concave allowed), mapped by toTarget.
void appendPolygon(Mesh& mesh, const std::vector<Point>& outline, SDL_Color color, const Affine& toTarget);
// A band of the given width centred on a closed outline, with mitred corners.
void appendStroke(Mesh& mesh, const std::vector<Point>& outline, float width, SDL_Color color,
                  const Affine& toTarget);

// Ear clipping: triangles (index triples into outline) of a simple polygon of either winding.
std::vector<int> triangulate(const std::vector<Point>& outline);

std::vector<Point> roundedRectOutline(Bounds box, float radius, int segmentsPerCorner);
std::vector<Point> circleOutline(float radius, int segments);
// Enough segments for a circle of this on-screen radius to look round.
int circleSegments(float screenRadius);

}  // namespace platform
