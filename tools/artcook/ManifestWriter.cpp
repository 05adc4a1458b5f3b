/*
 * Turns the packed sprites and the rigs into the JSON manifest and puts it on disk. buildManifest
 * only assembles the JSON in memory, joining each sprite to its atlas position by index;
 * writeManifest then saves whatever JSON it is given and throws if it cannot. Page names come from
 * atlasFileName, so the image files must be saved under the same names.
 */
#include "ManifestWriter.h"

#include "ArtStyle.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace artcook {

namespace {
// Pivots are fractions; four decimals keep the file readable and exact to a tenth of a pixel.
double tidy(double v) { return std::round(v * 10000.0) / 10000.0; }

// Whole densities are written as integers ("ppu": 128), as the format shows them.
nlohmann::json density(double ppu) {
    if (ppu == std::floor(ppu)) return static_cast<int64_t>(ppu);
    return ppu;
}
} // namespace

std::string atlasFileName(int index) { return "atlas" + std::to_string(index) + ".png"; }

nlohmann::json buildManifest(const std::vector<Sprite>& sprites, const PackedAtlases& packed,
                             const std::vector<RigRecord>& rigs) {
    // Made an array explicitly because a default json value is null, so a run without pages still
    // writes [].
    nlohmann::json atlases = nlohmann::json::array();
    for (size_t i = 0; i < packed.pages.size(); ++i)
        atlases.push_back({{"file", atlasFileName(static_cast<int>(i))},
                           {"width", packed.pages[i].width},
                           {"height", packed.pages[i].height}});

    nlohmann::json entries = nlohmann::json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteInfo& info = sprites[i].info;
        // The two lists run in parallel: placements[i] must belong to sprites[i], so neither may
        // be sorted or filtered alone.
        const Placement& at = packed.placements[i];
        nlohmann::json e = {{"atlas", at.atlas},
                            {"x", at.x},
                            {"y", at.y},
                            {"w", info.width},
                            {"h", info.height},
                            {"pivotX", tidy(info.pivotX)},
                            {"pivotY", tidy(info.pivotY)},
                            {"ppu", density(info.ppu)}};
        if (info.border) e["border"] = *info.border;
        // Keyed by name, so a second sprite of the same name would replace the first.
        entries[info.name] = std::move(e);
    }
    nlohmann::json rigEntries = nlohmann::json::object();
    for (const RigRecord& rig : rigs) {
        nlohmann::json parts = nlohmann::json::array();
        for (size_t i = 0; i < rig.parts.size(); ++i) {
            const RigRecord::Part& part = rig.parts[i];
            // Pixels become world units: a joint 30 px up at ppu 128 is 0.234375, written as
            // 0.2344.
            parts.push_back({{"name", part.sprite},
                             {"sprite", part.sprite},
                             {"x", tidy(part.joint.x / part.ppu)},
                             {"y", tidy(part.joint.y / part.ppu)},
                             {"order", static_cast<int64_t>(i)}});
        }
        rigEntries[rig.name] = {{"parts", std::move(parts)},
                                {"size", {tidy(rig.size.x / kWorldPpu), tidy(rig.size.y / kWorldPpu)}}};
    }
    return {{"atlases", std::move(atlases)}, {"sprites", std::move(entries)}, {"rigs", std::move(rigEntries)}};
}

void writeManifest(const std::filesystem::path& path, const nlohmann::json& manifest) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the file before the rename. Flushing first brings a late write
        // error, such as a full disk, into the stream state while it can still be checked.
        std::ofstream out(temp, std::ios::trunc);
        out << manifest.dump(1) << '\n';
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) throw std::runtime_error("cannot replace " + path.string() + ": " + ec.message());
}

} // namespace artcook
