// artcook: draws every picture of the game into atlas PNGs plus manifest.json.
//
//   artcook <outdir> [--contact-sheet]
//   artcook --icons <outdir>
//
// Run by the build (target cf_art). --contact-sheet also writes
// <outdir>/contact_sheet.png for judging the art by eye. --icons writes only
// the web game's home-screen icons (the web build asks for them).

#include "AppIcons.h"
#include "AtlasPacker.h"
#include "ContactSheet.h"
#include "Family.h"
#include "ManifestWriter.h"
#include "PngWriter.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace artcook;

namespace {

struct Options {
    fs::path outDir;
    bool contactSheet = false;
    bool icons = false;
};

int usage() {
    std::fprintf(stderr, "usage: artcook <outdir> [--contact-sheet]\n       artcook --icons <outdir>\n");
    return 2;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--contact-sheet")
            options.contactSheet = true;
        else if (arg == "--icons")
            options.icons = true;
        else if (!arg.empty() && arg[0] == '-')
            return false;
        else if (options.outDir.empty())
            options.outDir = arg;
        else
            return false;
    }
    return !options.outDir.empty() && !(options.icons && options.contactSheet);
}

// Atlases left over from an earlier cook with more pages would otherwise linger.
void removeStaleAtlases(const fs::path& dir, size_t pageCount) {
    static const std::regex atlasName(R"(atlas(\d+)\.png)");
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::smatch m;
        std::string name = entry.path().filename().string();
        if (std::regex_match(name, m, atlasName) && std::stoul(m[1].str()) >= pageCount) fs::remove(entry.path());
    }
}

void cook(const Options& options) {
    fs::create_directories(options.outDir);

    SpriteBook book;
    for (const Family& family : registeredFamilies()) family.draw(book);

    PackedAtlases packed = packAtlases(book.sprites());
    for (size_t i = 0; i < packed.pages.size(); ++i) {
        const AtlasPage& page = packed.pages[i];
        writePng(options.outDir / atlasFileName(static_cast<int>(i)), page.width, page.height, page.rgba);
    }
    removeStaleAtlases(options.outDir, packed.pages.size());
    // Last, so the build's output stamp only appears once the atlases are complete.
    writeManifest(options.outDir / "manifest.json", buildManifest(book.sprites(), packed, book.rigs()));
    if (options.contactSheet) writeContactSheet(book, options.outDir / "contact_sheet.png");

    std::printf("artcook: %zu sprites and %zu rigs in %zu atlas(es) -> %s\n", book.sprites().size(), book.rigs().size(),
                packed.pages.size(), options.outDir.string().c_str());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return usage();
    try {
        if (options.icons)
            writeAppIcons(options.outDir);
        else
            cook(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artcook: %s\n", e.what());
        return 1;
    }
    return 0;
}
