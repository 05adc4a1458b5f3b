#pragma once
// manifest.json: where every sprite lives and how it is placed.
//
// {
//   "atlases": [ {"file": "atlas0.png", "width": 2048, "height": 2048} ],
//   "sprites": {
//     "<name>": {"atlas": 0, "x": 0, "y": 0, "w": 128, "h": 128,   // px; x, y = top-left, y down the image
//                "pivotX": 0.5, "pivotY": 0.5,                    // fractions of w/h, pivotY from the BOTTOM
//                "ppu": 100,                                       // pixels per world unit
//                "border": [l, b, r, t]}                           // nine-slice insets in px, only when set
//   },
//   "rigs": {
//     "<rig>": {"parts": [ {"name": "<rig>_body", "sprite": "<rig>_body",   // back to front
//                           "x": 0.0, "y": 0.23, "order": 0} ],          // joint in world units from the feet, y up
//               "size": [0.8, 0.9]}                                       // composed figure, world units
//   }
// }

#include "AtlasPacker.h"
#include "Sprite.h"
#include "SpriteBook.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artcook {

std::string atlasFileName(int index);

nlohmann::json buildManifest(const std::vector<Sprite>& sprites, const PackedAtlases& packed,
                             const std::vector<RigRecord>& rigs);

// Writes through a temporary file and a rename, so a reader never sees half a manifest.
void writeManifest(const std::filesystem::path& path, const nlohmann::json& manifest);

} // namespace artcook
