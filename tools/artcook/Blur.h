#pragma once
// Soft edges for shadows and glows: an in-place blur of an A8 Cairo surface.

#include <cairo.h>

namespace artcook {

// Three box passes each way approximate a Gaussian of about `radius` px.
void blurAlpha(cairo_surface_t* a8, double radius);

} // namespace artcook
